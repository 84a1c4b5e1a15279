#pragma once
// What a sound quiz file will grade, said to the teacher who checks it
// before the lesson: what earns a point, how many there are, and from how
// many points each mark starts, so that a slip in the marks shows at once.

#include "model/quiz_program.h"
#include "quizfile/crossword.h"

#include <QStringList>

namespace quiz::quizfile {

// E.g. "Баллы: по одному за каждую верную клетку, всего 27" and
// "Оценки: «5» — от 25 баллов, «4» — от 19 баллов, …".
QStringList gradingSummary(const QuizProgram &program, Counting counting);

}  // namespace quiz::quizfile
