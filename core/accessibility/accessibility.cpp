/*
 * Gives a quiz window what assistive tools read: names for the window and its wired controls,
 * announcements of marks, and clues as descriptions of cells. Names are set once, while later
 * marks arrive through the window's signals. A cell is either a widget of its own or a square
 * drawn by the window's grid, and both the interface lookup and the descriptions branch on that.
 */
#include "accessibility/accessibility.h"

#include "accessibility/mark_notice.h"
#include "accessibility/spoken_names.h"
#include "widgets/crossword_grid.h"
#include "widgets/qt_text.h"
#include "widgets/quiz_window.h"

#include <QAccessible>
#include <QStringBuilder>

#include <vector>

namespace quiz {

void attachAccessibility(QuizWindow &window, std::u16string_view title, const std::optional<Wiring> &wiring)
{
    const FormSpec &form = window.form();
    // The title bar keeps the caption; the name says which quiz this is.
    window.setAccessibleName(title.empty() ? captionOr(form.caption, QString()) : toQString(title));
    // The window has its name by now, so a quiz without wiring still gets that much.
    if (!wiring)
        return;
    window.control(wiring->gradeTrigger)->setAccessibleName(gradeTriggerName(form.controls[wiring->gradeTrigger]));
    if (wiring->exitControl)
        window.control(*wiring->exitControl)->setAccessibleName(exitButtonName(form.controls[*wiring->exitControl]));
    QWidget *display = window.control(wiring->markDisplay);
    display->setAccessibleName(markName(window.text(wiring->markDisplay)));
    auto *notifier = new MarkNotifier(display);
    QObject::connect(&window, &QuizWindow::mistakesShown, notifier, &MarkNotifier::tellMistakes);
    // The signal tells which display changed, and marks on any other are not announced. The index
    // is captured by value because the wiring is only borrowed for this call.
    QObject::connect(&window, &QuizWindow::markShown, notifier,
                     [notifier, shownOn = wiring->markDisplay](ControlIndex display, const QString &mark) {
                         if (display == shownOn)
                             notifier->announce(mark);
                     });
}

QAccessibleInterface *controlInterface(const QuizWindow &window, ControlIndex control)
{
    QWidget *widget = window.control(control);
    if (!widget)
        return nullptr;
    QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(widget);
    // For a cell the grid draws, the window hands back the grid itself, so the cell's own
    // interface is the grid's child at that position.
    if (CrosswordGrid *grid = window.grid(); grid && widget == grid && iface)
        return iface->child(grid->cellOf(control));
    return iface;
}

void describeWords(QuizWindow &window, std::span<const GridWord> words)
{
    // One slot per control of the form, so a control index is also the index here; cells beyond it
    // are skipped below.
    std::vector<QString> descriptions(window.form().controls.size());
    for (const GridWord &word : words) {
        const QString said = wordDescription(word);
        for (const ControlIndex cell : word.cells) {
            if (cell >= descriptions.size())
                continue;
            // A cell of one word shares its word's text; one where two
            // cross gets both.
            QString &description = descriptions[cell];
            if (description.isEmpty()) {
                description = said;
                continue;
            }
            // Text ending in punctuation needs only a space: "Why?" and "River" give "Why? River",
            // while "Lake" and "River" give "Lake; River".
            description = description % QLatin1String(description.back().isPunct() ? " " : "; ") % said;
        }
    }
    for (ControlIndex cell = 0; cell < descriptions.size(); ++cell) {
        if (descriptions[cell].isEmpty())
            continue;
        // A negative result means the grid does not draw this control, so the description goes to
        // its widget, if it has one.
        if (const int gridded = window.gridCell(cell); gridded >= 0)
            window.grid()->setDescription(gridded, descriptions[cell]);
        else if (QWidget *widget = window.control(cell))
            widget->setAccessibleDescription(descriptions[cell]);
    }
}

}  // namespace quiz
