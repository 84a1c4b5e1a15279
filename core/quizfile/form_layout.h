#pragma once
// The window of a quiz file, laid out from its grid: the grid with its clue
// numbers, the numbered clues beside it (scrolling where there are more than
// fit), the pictures above the clues, and a bottom row with the exit button,
// the grading button and the mark display. The window fits a 1024 x 768
// screen whatever the grid, up to the largest one read.
//
// Each control has a name a test or a script finds it by (what a screen
// reader says comes from its place and caption instead): the bottom row's
// gradeButton, exitButton, restartButton and markDisplay, the clueList, the
// grid's cell_ROW_COLUMN, block_ROW_COLUMN and number_N_across or
// number_N_down (rows and columns counted from 1), and picture_N with its
// picture_N_caption.

#include "quizfile/crossword.h"
#include "quizfile/picture_check.h"
#include "quizfile/program_parts.h"

namespace quiz::quizfile {

struct ShownPicture {
    CheckedPicture picture;
    QString caption;  // under it, e.g. "К вопросу 3"; empty: none
};

// The crossword's program: its controls, answer key and bands are kept in
// the parts, which the program's views point into.
QuizProgram layOutForm(const Crossword &crossword, const std::vector<ShownPicture> &pictures, ProgramParts &parts);

// The largest client area laid out, in twips: 1000 x 660 pixels at 96 dpi,
// which leaves room for the frame and a task bar on a 1024 x 768 screen.
inline constexpr int largestClientWidth = 15000;
inline constexpr int largestClientHeight = 9900;

}  // namespace quiz::quizfile
