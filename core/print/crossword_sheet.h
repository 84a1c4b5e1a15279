#pragma once
// The printed quiz of a quiz file, from the crossword as its reader made it
// and the program laid out of it (whose grading data the marks come from).
// Pictures are read from the quiz file's folder, where loading found them.

#include "model/quiz_program.h"
#include "print/printed_quiz.h"

namespace quiz::quizfile {
struct Crossword;
struct LoadedQuiz;
}

namespace quiz::print {

PrintedQuiz printedQuiz(const quizfile::Crossword &crossword, const QuizProgram &program, const QString &folder);
// The same for a crossword being edited, its marks as the quiz file would
// grade it: what the editor's «Печать…» shows (showPrintPreview).
PrintedQuiz printedQuiz(const quizfile::Crossword &crossword, const QString &folder);
// The same for a quiz file as loading left it, when it loaded (without its
// pictures where its document has been handed on).
PrintedQuiz printedQuiz(const quizfile::LoadedQuiz &loaded);

}  // namespace quiz::print
