#pragma once
// The space-flight crossword whose mark depends on its vertical keyword alone.

#include "model/quiz_program.h"

namespace space_keyword {

extern const quiz::QuizProgram program;

}  // namespace space_keyword
