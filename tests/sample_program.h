#pragma once
// A small quiz with one control of every kind and every field the host
// knows, for the core's tests. It is no classroom puzzle.

#include "model/quiz_program.h"

namespace sample {

extern const quiz::QuizProgram program;

}  // namespace sample
