#include "accessibility/accessibility.h"

#include "accessibility/cell_accessible.h"
#include "accessibility/picture_accessible.h"
#include "widgets/cell_edit.h"
#include "widgets/crossword_grid.h"
#include "widgets/picture_view.h"
#include "widgets/quiz_window.h"

#include <QAccessible>
#include <QAccessibleWidget>

namespace quiz {

namespace {

// Qt asks for each class of an object, most derived first.
QAccessibleInterface *quizInterface(const QString &className, QObject *object)
{
    // Qt offers a plain top-level widget as a mere filler; the quiz's window
    // is a window to assistive tools, as a main window would be, so that
    // switching to the program announces it.
    if (className == QLatin1StringView(QuizWindow::staticMetaObject.className()))
        if (auto *window = qobject_cast<QuizWindow *>(object))
            return new QAccessibleWidget(window, QAccessible::Window);
    if (className == QLatin1StringView(CellEdit::staticMetaObject.className()))
        if (auto *cell = qobject_cast<CellEdit *>(object))
            return cellAccessible(cell);
    if (className == QLatin1StringView(CrosswordGrid::staticMetaObject.className()))
        if (auto *grid = qobject_cast<CrosswordGrid *>(object))
            return gridAccessible(grid);
    if (className == QLatin1StringView(PictureView::staticMetaObject.className()))
        if (auto *view = qobject_cast<PictureView *>(object))
            return pictureAccessible(view);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces()
{
    static const bool installed = [] {
        QAccessible::installFactory(quizInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

}  // namespace quiz
