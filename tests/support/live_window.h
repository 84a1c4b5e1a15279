#pragma once
// Drives a live quiz window the way a pupil does, for tests: open it, type
// into cells, click, press keys, read the mark.

#include "host/host.h"
#include "widgets/qt_text.h"

#include <QLineEdit>
#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quiz::testing {

// The program's window, built, wired, shown and active, with the initial
// focus where the program puts it.
std::unique_ptr<QuizWindow> openWindow(const QuizProgram &program);

QLineEdit *cell(const QuizWindow &window, std::string_view name);
// Where the control is drawn in the window: its widget's place, or a quiz
// file's cell's square in the grid.
QRect placeOf(const QuizWindow &window, std::string_view name);
// The cell of a quiz file's grid that the cursor is on, as its control's
// name; empty where there is no grid.
QString currentCellName(const QuizWindow &window);
// Sends key presses carrying the text, one character at a time, as a
// keyboard does; works for any script, unlike QTest::keyClicks.
void typeText(QWidget *widget, const QString &text);
// Replaces a cell's text by typing it, as from the keyboard.
void typeInto(const QuizWindow &window, std::string_view name, const QString &text);
// A left click in the middle of the control.
void click(const QuizWindow &window, std::string_view name);
// Space on a focused button.
void pressSpace(const QuizWindow &window, std::string_view name);
// How many of the program's graded cells hold their answer now.
int scoreOf(const QuizProgram &program, const QuizWindow &window);
// Text of the TextBox or caption of the Label that shows the mark.
QString shownText(const QuizWindow &window, std::string_view name);
// Names of the controls that hold the focus after each of count presses of
// Tab (or Shift+Tab), starting from the current focus.
QStringList focusWalk(const QuizWindow &window, int count, bool backwards = false);
QString focusedName();

// The TextBox controls inside a frame, in the description's order: the
// cells of a grid.
std::vector<const ControlSpec *> textBoxesIn(const FormSpec &form, std::string_view frame);

// The clue numbers the grid's cells start words with, ascending and
// separated by spaces: "1 2 3" for three words numbered once each.
QString clueNumbers(const FormSpec &form);

// The focusable controls' names by ascending tab index: the keyboard order
// the description gives.
QStringList tabOrder(const FormSpec &form);

}  // namespace quiz::testing
