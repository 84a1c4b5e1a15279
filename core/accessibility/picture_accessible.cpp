#include "accessibility/picture_accessible.h"

#include "widgets/picture_view.h"

#include <QAccessibleWidget>

namespace quiz {

namespace {

// A picture: a graphic, or a button when clicking it does something. It
// is pressed through its action, as it takes no keyboard focus.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureView *view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return view()->isActivatable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (view()->isActivatable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && view()->isActivatable())
            view()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureView *view() const { return static_cast<PictureView *>(widget()); }
};

}  // namespace

QAccessibleInterface *pictureAccessible(PictureView *view)
{
    return new PictureAccessible(view);
}

}  // namespace quiz
