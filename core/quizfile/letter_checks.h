#pragma once
// Letters that no pupil can type right: a Latin «o» or «c» that slipped into
// a Russian answer (they look the same, and a Russian keyboard cannot type
// them), or the other way round. Such a file would pass every other check
// and then mark a pupil who answers everything right as wrong.

#include "quizfile/crossword.h"
#include "quizfile/file_fault.h"

namespace quiz::quizfile {

// Where the word mixes Latin and Cyrillic letters: which letter is of the
// other script, e.g. "2-я буква — латинская «o», а не русская «о»"; empty
// where it keeps to one script (a word wholly in Latin letters is fine).
QString mixedScriptFault(const QString &word);

// The same for every word of a grid, each named by its clue (or, without a
// number, by its first square).
void checkWordScripts(const Crossword &crossword, FileFaults &faults);

}  // namespace quiz::quizfile
