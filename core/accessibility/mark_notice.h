#pragma once
// The announcement of a new mark, wherever the focus is.

#include <QAccessible>
#include <QObject>

class QString;
class QWidget;

namespace quiz {

// Renames the mark display for the mark it shows, and shows assistive tools a
// notice that says that name. Lives as a child of the display.
class MarkNotifier : public QObject {
    Q_OBJECT
public:
    explicit MarkNotifier(QWidget *display);
    ~MarkNotifier() override;

    // Tells assistive tools the mark the display now shows, even when it is
    // the same as before: the pupil graded once more and hears it without
    // moving the focus.
    void announce(const QString &shown);
    // The next announcement also says how many cells were marked wrong.
    void tellMistakes(int count) { mistakes_ = count; }

private:
    QWidget *display_;
    QAccessible::Id notice_ = 0;  // registered with the first announcement
    int mistakes_ = -1;           // -1: none to tell
};

}  // namespace quiz
