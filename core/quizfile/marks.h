#pragma once
// The teacher's mark bands as a file writes them ("5" from "90%", "4" from
// 22 points) and as the grading engine takes them (least points per mark).

#include "quizfile/crossword.h"

#include <optional>

namespace quiz::quizfile {

// One band from its mark and its least score ("90%", "90 %", "22"); a fault
// in Russian when the score is no number of points or share from 0 % to 100 %.
std::optional<MarkBand> readMarkBand(const QString &mark, const QString &least, QString &fault);

// Least points of each band for a quiz of `most` points; a share rounds up,
// so that "90 %" of 27 asks for 25 points (24.3 are not enough).
int leastPoints(const MarkBand &band, int most);

// Bands sorted highest first, as the grading tries them.
void sortBands(std::vector<MarkBand> &bands, int most);
// Sorted, and without the bands that no score reaches: for the default
// bands of a quiz too small to tell all four marks apart.
void dropUnreachableBands(std::vector<MarkBand> &bands, int most);

}  // namespace quiz::quizfile
