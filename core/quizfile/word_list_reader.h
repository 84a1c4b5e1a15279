#pragma once
// Reads a keyword crossword written as a plain word list, as a teacher types
// it in Notepad:
//
//   # a comment
//   Название: Загадки о погоде
//   Ключевое слово: осадки
//   роса — Утром бусы засверкали…
//   снег — Он слетает белой стаей…
//
// one answer per letter of the keyword, in its order, each with its clue
// after a dash. Optional lines set the keyword's direction, what counts, the
// marks, the letter comparison, the grading button and pictures. The answers
// are laid out by keyword_layout. Without a keyword line the answers may be
// any words, laid out free-form (free_crossword), in the variant a
// "Вариант: N" line asks for.

#include "quizfile/crossword.h"
#include "quizfile/file_fault.h"

namespace quiz::quizfile {

Crossword readWordList(const QString &text, FileFaults &faults);

}  // namespace quiz::quizfile
