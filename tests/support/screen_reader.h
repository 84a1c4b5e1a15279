#pragma once
// Stands in for a screen reader in tests: switches Qt's accessibility on,
// reads what assistive tools are told about a widget, presses through
// accessible actions and records the events the window raises.

#include "host/host.h"

#include <QAccessible>
#include <QObject>
#include <QString>
#include <QStringList>

namespace quiz::testing {

class ScreenReader {
public:
    ScreenReader();
    ~ScreenReader();
    ScreenReader(const ScreenReader &) = delete;
    ScreenReader &operator=(const ScreenReader &) = delete;

    static QString name(QObject *object);
    static QString value(QObject *object);
    // The text an assistive tool reads through the text interface.
    static QString spokenText(QObject *object);
    static QAccessible::Role role(QObject *object);
    // The same of an interface, such as a quiz file's cell, which has no
    // object of its own.
    static QString name(QAccessibleInterface *iface);
    static QString spokenText(QAccessibleInterface *iface);
    static QAccessible::Role role(QAccessibleInterface *iface);
    static QStringList actions(QObject *object);
    // Runs the named action, as a screen reader user would; false when the
    // object does not offer it.
    static bool doAction(QObject *object, const QString &action);

    // How many events of the type were raised on the object since the last
    // forget().
    int count(QObject *object, QAccessible::Event type) const;
    // What the notifications shown since the last forget() said: screen
    // readers speak these wherever the focus is.
    QStringList notices() const;
    void forget();

    // Clicks the program's grading control and returns what the pupil
    // hears: the notice of the mark, when the mark display also raised
    // exactly one NameChanged with that name; otherwise a note of what
    // happened instead.
    QString gradeAndHear(const QuizWindow &window, const QuizProgram &program);
};

// What a screen reader meets for the control with that name in the window:
// the widget's interface, or a quiz file's cell in the grid.
QAccessibleInterface *heardControl(const QuizWindow &window, std::string_view name);

// The name a screen reader hears for the cell in the program's window.
QString heardCellName(const QuizProgram &program, std::string_view cell);

// Opens the program's window and grades it three times, as a pupil who
// listens: untouched, with every graded cell right, and once more. Returns
// the three announcements.
QStringList hearGradings(const QuizProgram &program);

}  // namespace quiz::testing
