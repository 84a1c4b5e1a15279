#pragma once
// Printing from a window: Qt's print preview of the pupil's sheet or the
// teacher's key, whose printer button opens the print dialog. Qt's print
// support is loaded only here, at the first print (preview_dialog.h).

#include "print/printed_quiz.h"

#include <functional>

class QAction;
class QWidget;

namespace quiz::print {

// Shows the preview, modal over parent, until it is printed or closed; or,
// where the preview's module cannot be loaded, a message that says why, and
// the window goes on.
void showPrintPreview(const PrintedQuiz &quiz, QWidget *parent);

// Gives the window the print command «Печать…»: Ctrl+P, and its context
// menu for the mouse (a window with a menu bar may put the returned action
// there too). The quiz is made when first printed and kept, for a quiz
// that does not change while it is shown; an editor rather calls
// showPrintPreview with the crossword as it stands (crossword_sheet.h).
QAction *addPrintCommand(QWidget &window, std::function<PrintedQuiz()> makeQuiz);

}  // namespace quiz::print
