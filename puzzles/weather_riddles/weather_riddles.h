#pragma once
// The crossword of six folk riddles about weather around the keyword column
// "осадки"; every cell is graded and the window has an Exit button.

#include "model/quiz_program.h"

namespace weather_riddles {

extern const quiz::QuizProgram program;

}  // namespace weather_riddles
