#pragma once
// A free-form crossword made from the teacher's answers: laid out by the
// free-form layout engine, then numbered as crosswords are.

#include "quizfile/free_layout.h"
#include "quizfile/placed_answers.h"

namespace quiz::quizfile {

// Lays out the answers (their words, clues and pictures; their places are
// what this finds) by the crossword's ё/е setting and fills the crossword in.
// Where some answers cannot join the others, the crossword is left as it was
// and the layout names them.
FreeLayout layOutFreeCrossword(Crossword &crossword, std::vector<PlacedAnswer> answers, int variant);

}  // namespace quiz::quizfile
