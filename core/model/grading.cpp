#include "model/grading.h"

namespace quiz {

int scoreAnswers(std::span<const KeyedCell> key, const AnswerSheet &answers, Comparison rule)
{
    int score = 0;
    for (const KeyedCell &check : key)
        score += answers.matches(check.cell, check.expected, rule) ? 1 : 0;
    return score;
}

GradingResult gradeAnswers(std::span<const KeyedCell> key, const GradeScale &scale, const AnswerSheet &answers,
                           Comparison rule)
{
    const int score = scoreAnswers(key, answers, rule);
    return {score, gradeFor(scale, score)};
}

}  // namespace quiz
