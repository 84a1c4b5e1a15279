#pragma once
// The space-flight crossword with portrait clues, whose mark depends on its
// horizontal keyword row alone.

#include "model/quiz_program.h"

namespace space_portraits {

extern const quiz::QuizProgram program;

}  // namespace space_portraits
