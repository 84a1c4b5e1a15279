#include "model/grading.h"

namespace quiz {

int scoreAnswers(std::span<const KeyedCell> key, const TextAccess &window)
{
    int score = 0;
    for (const KeyedCell &check : key)
        score += window.holds(check.cell, check.expected) ? 1 : 0;
    return score;
}

void showGrade(TextAccess &window, ControlIndex target, std::u16string_view grade)
{
    window.setText(target, grade);
}

void runGrading(std::span<const KeyedCell> key, const GradeScale &scale, ControlIndex target,
                TextAccess &window)
{
    if (const auto grade = gradeFor(scale, scoreAnswers(key, window)))
        showGrade(window, target, *grade);
}

}  // namespace quiz
