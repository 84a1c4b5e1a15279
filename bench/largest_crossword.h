#pragma once
// The largest grid a quiz file may have (25 x 25), for the benchmarks.

#include "quizfile/crossword.h"

inline constexpr int largestClueCount = 60;

// Long across and down words on every other row and column, cut by blocks
// into 66 words, of which 60 get clues a line or two long.
quiz::quizfile::Crossword largestCrossword();
