#include "grading.h"

namespace quiz {

namespace {

bool isRight(const KeyedCell &check, const TextAccess &window)
{
    if (window.holds(check.cell, check.expected))
        return true;
    for (std::u16string_view other : check.alsoRight)
        if (window.holds(check.cell, other))
            return true;
    return false;
}

}  // namespace

int scoreAnswers(std::span<const KeyedCell> key, const TextAccess &window, WordRuns words)
{
    int score = 0;
    if (words.empty()) {
        for (const KeyedCell &check : key)
            score += isRight(check, window) ? 1 : 0;
        return score;
    }
    std::size_t next = 0;
    for (int length : words) {
        bool whole = length > 0;
        for (int i = 0; i < length && next < key.size(); ++i)
            whole = isRight(key[next++], window) && whole;
        score += whole ? 1 : 0;
    }
    return score;
}

void showGrade(TextAccess &window, ControlIndex target, std::u16string_view grade)
{
    window.setText(target, grade);
}

void runGrading(std::span<const KeyedCell> key, const GradeScale &scale, ControlIndex target,
                TextAccess &window, WordRuns words)
{
    if (const auto grade = gradeFor(scale, scoreAnswers(key, window, words)))
        showGrade(window, target, *grade);
}

}  // namespace quiz
