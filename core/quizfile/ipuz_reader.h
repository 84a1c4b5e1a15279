#pragma once
// Reads a crossword in ipuz, the open JSON format for crosswords (kind
// http://ipuz.org/crossword#1, versions 1 and 2), with this project's own
// fields under extensionPrefix for what the format does not say.

#include "quizfile/crossword.h"
#include "quizfile/file_fault.h"

namespace quiz::quizfile {

inline constexpr auto extensionPrefix = "org.example.crossword_quizzes:";

// The crossword, or faults (then the crossword is not to be used).
Crossword readIpuz(const QString &text, FileFaults &faults);

}  // namespace quiz::quizfile
