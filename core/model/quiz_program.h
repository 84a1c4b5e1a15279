#pragma once
// Everything one quiz program hands to the host: its window, its grading data
// and which controls grade and exit. The fields are views: a built-in
// program's constant data lives for the whole run, and a program read from
// a file refers into the document that read it (quizfile/quiz_document.h).

#include "model/form_spec.h"
#include "model/grading.h"

#include <optional>
#include <string_view>

namespace quiz {

// Start-up move of the window: centred horizontally, and the free height
// divided by verticalDivisor above it.
struct PlacementRule {
    float verticalDivisor = 2.0f;
};

struct QuizProgram {
    FormSpec form;
    std::optional<PlacementRule> placement;
    AnswerKey answerKey;
    GradeScale gradeScale;
    std::string_view markDisplay;   // Label or TextBox
    std::string_view gradeTrigger;  // CommandButton or Image
    std::string_view exitControl;   // CommandButton, or empty for none
    // The quiz's name for people, as its menu entry shows it; screen readers
    // say it for the window, whose caption may be empty.
    std::u16string_view title;
    // How the answer key earns points: the built-in quizzes compare
    // exactly, and each cell is a point.
    Scoring scoring = {};
};

// The most points a pupil can earn: one a cell, or one a word.
constexpr int mostPoints(const QuizProgram &program)
{
    return int(program.scoring.words.empty() ? program.answerKey.size() : program.scoring.words.size());
}

}  // namespace quiz
