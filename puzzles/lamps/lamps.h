#pragma once
// The electric-lighting physics crossword: ten answers around two pre-filled
// keywords, graded by a click on the picture of the word "оценочка".

#include "model/quiz_program.h"

namespace lamps {

extern const quiz::QuizProgram program;

}  // namespace lamps
