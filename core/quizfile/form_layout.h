#pragma once
// The window of a quiz file, laid out from its grid: the grid with its clue
// numbers, the numbered clues beside it (scrolling where there are more than
// fit), the pictures above the clues, and a bottom row with the exit button,
// the grading button and the mark display. The window fits a 1024 x 768
// screen whatever the grid, up to the largest one read.

#include "quizfile/crossword.h"
#include "quizfile/picture_check.h"
#include "quizfile/quiz_document.h"

namespace quiz::quizfile {

struct ShownPicture {
    CheckedPicture picture;
    QString caption;  // under it, e.g. "К вопросу 3"; empty: none
};

// Fills the document's controls, answer key, bands and program.
void layOutForm(const Crossword &crossword, const std::vector<ShownPicture> &pictures, QuizDocument &document);

// The largest client area laid out, in twips: 1000 x 660 pixels at 96 dpi,
// which leaves room for the frame and a task bar on a 1024 x 768 screen.
inline constexpr int largestClientWidth = 15000;
inline constexpr int largestClientHeight = 9900;

}  // namespace quiz::quizfile
