#pragma once
// The message that a file cannot be used: its faults, one a line, in a text
// that scrolls, in a box that never grows beyond the screen, so that its
// button is always in reach.

#include <QString>
#include <QStringList>

class QWidget;

namespace quiz {

// Shows the box and returns once it is closed.
void showFaults(const QString &title, const QStringList &faults, QWidget *parent = nullptr);

}  // namespace quiz
