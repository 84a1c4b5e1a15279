#pragma once
// What a screen reader hears of the window: Russian names for the cells and
// for the controls that grade, exit and show the mark, and an announcement
// of every new mark. Nothing of this changes what the window shows.

#include "grading.h"
#include "quiz_program.h"

namespace quiz {

class QuizWindow;

// Lets Qt use our interfaces for crossword cells and pictures; safe to call
// more than once.
void installAccessibleInterfaces();
// Names the grading control, the exit button and the mark display, and lets
// a grading picture be activated as a screen reader user would.
void nameProgramControls(QuizWindow &window, const QuizProgram &program);
// Tells assistive tools the mark the display now shows, even when it is the
// same as before: the pupil hears it without moving the focus.
void announceMark(QuizWindow &window, ResultTarget target);

}  // namespace quiz
