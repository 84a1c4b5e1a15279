#include "grading.h"

namespace quiz {

int scoreAnswers(const AnswerKey &key, const TextAccess &window)
{
    int score = 0;
    for (const CellCheck &check : key)
        score += window.text(check.cell) == check.expected ? 1 : 0;
    return score;
}

std::optional<std::u16string_view> gradeFor(const GradeScale &scale, int score)
{
    for (const GradeBand &band : scale) {
        const bool aboveLow = !band.low || *band.low <= score;
        const bool belowHigh = !band.high || score <= *band.high;
        if (aboveLow && belowHigh)
            return band.grade;
    }
    return std::nullopt;
}

void showGrade(TextAccess &window, ResultTarget target, std::u16string_view grade)
{
    window.setText(target, grade);
}

void runGrading(const AnswerKey &key, const GradeScale &scale, ResultTarget target,
                TextAccess &window)
{
    if (const auto grade = gradeFor(scale, scoreAnswers(key, window)))
        showGrade(window, target, *grade);
}

}  // namespace quiz
