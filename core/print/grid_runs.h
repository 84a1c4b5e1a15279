#pragma once
// Words read off a printed grid: the runs of open squares that built-in
// quizzes leave implicit, and the keyword's runs that every quiz has.

#include "print/printed_quiz.h"

namespace quiz::print {

// The squares of the word that starts at (row, column) in that direction, up
// to the grid's edge, a square that is not open, or a bar; nothing when the
// run there is shorter than two squares or starts before that square.
std::vector<int> runFrom(const PrintedGrid &grid, int row, int column, bool across);

// The letters of those squares, or empty when any of them is unknown.
QString answerOf(const PrintedGrid &grid, const std::vector<int> &squares);

// Adds the keyword's group to the quiz where it has a keyword clue or
// keyword squares: its answer is each run of two or more keyword squares,
// in reading order (a run left out where a letter is unknown).
void addKeywordGroup(PrintedQuiz &quiz, const QString &clue);

}  // namespace quiz::print
