#pragma once
// How marks are counted, as the sheet tells the pupil: one line a mark, from
// the grading bands and the most points, "5 — от 26 верных клеток из 27".

#include "model/quiz_program.h"

#include <QStringList>

namespace quiz::print {

// The scores each band really gives (the grading tries the bands in order,
// so a score goes to the first that holds it), best mark first; a band that
// no score reaches is left out.
QStringList marksTable(const QuizProgram &program);

}  // namespace quiz::print
