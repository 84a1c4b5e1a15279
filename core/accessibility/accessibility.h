#pragma once
// What a screen reader hears of the window: Russian names for the cells and
// for the controls that grade, exit and show the mark, and an announcement
// of every new mark. Nothing of this changes what the window shows.

#include "form_spec.h"

class QString;
class QWidget;

namespace quiz {

// Lets Qt use our interfaces for crossword cells and pictures; safe to call
// more than once.
void installAccessibleInterfaces();
// Names the grading control, and lets a grading picture be activated as a
// screen reader user would.
void nameGradeTrigger(QWidget &trigger, const ControlSpec &spec);
void nameExitButton(QWidget &exit, const ControlSpec &spec);
// Names the mark display for what it shows.
void nameMarkDisplay(QWidget &mark, const QString &shown);
// Tells assistive tools the mark the display now shows, even when it is the
// same as before: the pupil hears it without moving the focus.
void announceMark(QWidget &mark, const QString &shown);

}  // namespace quiz
