#pragma once
// The words of a grid whose file gives only the grid: what a crossword
// reader sees in it.

#include "quizfile/crossword.h"

namespace quiz::quizfile {

// Every run of two or more open squares, across then down, each ended by the
// grid's edge, a square that is not open, or a bar; numbered by the number
// of its first square.
std::vector<Word> gridWords(const Crossword &crossword);

}  // namespace quiz::quizfile
