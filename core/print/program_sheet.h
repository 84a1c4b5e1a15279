#pragma once
// The printed quiz of a built-in program, read from its description: the
// grid from its cells' places, the clues from the labels that number them,
// the pictures that a number label lies on, the answers from the answer key
// and the letters written in from the start.

#include "model/quiz_program.h"
#include "print/printed_quiz.h"

namespace quiz::print {

PrintedQuiz printedQuiz(const QuizProgram &program);

}  // namespace quiz::print
