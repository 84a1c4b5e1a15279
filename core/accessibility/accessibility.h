#pragma once
// What a screen reader hears of the window: Russian names for the cells and
// for the controls that grade, exit and show the mark, and an announcement
// of every new mark. Nothing of this changes what the window shows.

#include "model/form_spec.h"

#include <string_view>

class QString;
class QWidget;
struct QMetaObject;

namespace quiz {

// Lets Qt use our interfaces for crossword cells, pictures and the quiz's
// window, which is of the class given; safe to call more than once.
void installAccessibleInterfaces(const QMetaObject &windowClass);
// Names the window by the quiz's title, or else its caption.
void nameWindow(QWidget &window, std::u16string_view title, std::u16string_view caption);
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
