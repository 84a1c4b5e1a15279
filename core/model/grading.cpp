#include "model/grading.h"

namespace quiz {

int scoreAnswers(std::span<const KeyedCell> key, const AnswerSheet &answers, const Scoring &scoring)
{
    const auto right = [&](const KeyedCell &check) {
        return answers.matches(check.cell, check.expected, scoring.comparison);
    };
    int score = 0;
    if (scoring.words.empty()) {
        for (const KeyedCell &check : key)
            score += right(check) ? 1 : 0;
        return score;
    }
    std::size_t next = 0;
    for (int length : scoring.words) {
        bool whole = length > 0;
        // Every cell of the word is passed, right or wrong, so that the
        // next word starts at its own first cell.
        for (int i = 0; i < length && next < key.size(); ++i)
            whole = right(key[next++]) && whole;
        score += whole ? 1 : 0;
    }
    return score;
}

GradingResult gradeAnswers(std::span<const KeyedCell> key, const GradeScale &scale, const AnswerSheet &answers,
                           const Scoring &scoring)
{
    const int score = scoreAnswers(key, answers, scoring);
    return {score, gradeFor(scale, score)};
}

}  // namespace quiz
