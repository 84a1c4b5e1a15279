#pragma once
// Writes a crossword as ipuz version 2, the open JSON format that other
// crossword tools read, with this project's settings under extensionPrefix.
//
// The output is canonical: one crossword always gives the same bytes (fields
// in a fixed order, one grid row per line), and what readIpuz reads from a
// written file writes back byte for byte. Other tools meet plain Across and
// Down clue lists, the solution, the clue numbers, blocks, the keyword as
// highlighted cells, and bars wherever two open squares side by side belong
// to no common answer, so that they see exactly the crossword's words.

#include "quizfile/crossword.h"

#include <QByteArray>

namespace quiz::quizfile {

QByteArray writeIpuz(const Crossword &crossword);

}  // namespace quiz::quizfile
