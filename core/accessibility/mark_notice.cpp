#include "accessibility/mark_notice.h"

#include "accessibility/spoken_names.h"

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

namespace quiz {

namespace {

// Screen readers speak a notification when it appears, wherever the focus
// is, while a changed name is spoken only for the focused control. So the
// mark display has this notice beside it, which tells the display's name
// when shown. It exists only for assistive tools: nothing is drawn.
class MarkNotice : public QAccessibleInterface {
public:
    explicit MarkNotice(QWidget *display) : display_(display) {}

    bool isValid() const override { return !display_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return displayInterface() ? displayInterface()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return displayInterface(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name && display_ ? display_->accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return displayInterface() ? displayInterface()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QAccessibleInterface *displayInterface() const
    {
        return display_ ? QAccessible::queryAccessibleInterface(display_.data()) : nullptr;
    }

    QPointer<QWidget> display_;
};

}  // namespace

MarkNotifier::MarkNotifier(QWidget *display) : QObject(display), display_(display) {}

MarkNotifier::~MarkNotifier()
{
    if (notice_)
        QAccessible::deleteAccessibleInterface(notice_);
}

void MarkNotifier::announce(const QString &shown)
{
    const QString name = markName(shown, mistakes_);
    mistakes_ = -1;
    if (display_->accessibleName() != name) {
        display_->setAccessibleName(name);  // raises NameChanged
    } else {
        // The same mark again is news too: the pupil graded once more.
        QAccessibleEvent again(display_, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&again);
    }
    if (!notice_)
        notice_ = QAccessible::registerAccessibleInterface(new MarkNotice(display_));
    QAccessibleEvent noticeShown(QAccessible::accessibleInterface(notice_), QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&noticeShown);
}

}  // namespace quiz
