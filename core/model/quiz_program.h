#pragma once
// Everything one quiz program hands to the host: its window, its grading data
// and which controls grade and exit. The fields are views: a built-in
// program's constant data lives for the whole run, and a program read from
// a file refers into the document that read it (quizfile/quiz_document.h).

#include "model/form_spec.h"
#include "model/grading.h"

#include <optional>
#include <span>
#include <string_view>

namespace quiz {

// Start-up move of the window: centred horizontally, and the free height
// divided by verticalDivisor above it.
struct PlacementRule {
    float verticalDivisor = 2.0f;
};

// One answer of a crossword as the pupil fills it: its cells in order (their
// positions in the form's controls), its clue and where the clue list shows it.
struct GridWord {
    int number = 0;
    bool across = true;
    std::span<const ControlIndex> cells;
    std::u16string_view clue;
    int clueLine = -1;  // line of the clue list's caption; -1: not listed
};

struct Wiring;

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
    // The crossword's words, across ones first. Where they are given, the
    // cells take one letter each and the cursor follows the word; where not
    // (the built-in quizzes), every cell takes any text and Tab walks the
    // tab order.
    std::span<const GridWord> words;
    std::string_view clueList;        // the Label that lists the clues; empty for none
    std::string_view restartControl;  // CommandButton that clears the grid, or empty for none
    bool showMistakes = false;        // a grading marks the wrong cells
    // The wiring resolved already against this very form, where the program
    // was checked when it was made (a quiz file, model/wiring.h), so that
    // the window is wired without looking every name up again; null: the
    // host resolves it. Whoever changes a copy's form clears it.
    const Wiring *wiring = nullptr;
};

// The most points a pupil can earn: one a cell, or one a word.
constexpr int mostPoints(const QuizProgram &program)
{
    return int(program.scoring.words.empty() ? program.answerKey.size() : program.scoring.words.size());
}

}  // namespace quiz
