/*
 * Turns test calls into Qt focus, key and mouse events on a live window and reads the outcome back
 * by control name. A control is either a widget of its own or a cell inside one CrosswordGrid;
 * window.control() gives the grid itself for such a cell, and the helpers then find the cell
 * through its index in the form. Focus needs an active window, so openWindow comes first. The last
 * three helpers read only the form's description and need no window.
 */
#include "live_window.h"

#include "widgets/crossword_grid.h"
#include "widgets/look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace quiz::testing {

std::unique_ptr<QuizWindow> openWindow(const QuizProgram &program)
{
    // The look belongs to the application and not to one window, so it is applied once per
    // process, to a QApplication that must already exist.
    static bool lookApplied = false;
    if (!lookApplied) {
        applyLookAndFeel(*qApp);
        lookApplied = true;
    }
    std::unique_ptr<QuizWindow> window = showProgram(program);
    QApplication::setActiveWindow(window.get());
    // Waits here because keyboard focus takes effect only in an active window. A failure only
    // warns, and the window is still returned.
    if (!QTest::qWaitForWindowActive(window.get()))
        qWarning("the quiz window did not become active");
    return window;
}

QLineEdit *cell(const QuizWindow &window, std::string_view name)
{
    return qobject_cast<QLineEdit *>(window.control(name));
}

// QTest types only Latin-1 keys; a pupil's keyboard sends any text, so the
// key events are made here with the text they carry.
void typeText(QWidget *widget, const QString &text)
{
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A character outside the basic plane is two UTF-16 units and must go out as one key
        // press. For a letter and then an emoji, size 3, the passes start at 0 and 1 with lengths
        // 1 and 2, and i then moves on to 3.
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        // Qt numbers the Latin letter keys by their capitals, so a gives 0x41, Qt::Key_A. A
        // surrogate pair has no single unit to use.
        const int key = length == 1 ? int(typed.at(0).toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
        i += length - 1;
    }
}

QRect placeOf(const QuizWindow &window, std::string_view name)
{
    const QWidget *widget = window.control(name);
    if (!widget)
        return {};
    if (CrosswordGrid *grid = window.grid(); grid && widget == grid) {
        const QRect square = grid->placeOf(*indexOf(window.form(), name));
        return square.translated(grid->mapTo(&window, QPoint()));
    }
    return QRect(widget->mapTo(&window, QPoint()), widget->size());
}

QString currentCellName(const QuizWindow &window)
{
    const CrosswordGrid *grid = window.grid();
    if (!grid || grid->currentCell() < 0)
        return {};
    return toQString(window.form().controls[grid->control(grid->currentCell())].name);
}

void typeInto(const QuizWindow &window, std::string_view name, const QString &text)
{
    if (CrosswordGrid *grid = window.grid(); grid && window.control(name) == grid) {
        // A quiz file's cell: the cursor put on it, then the keys.
        grid->moveToCell(grid->cellOf(*indexOf(window.form(), name)));
        // An empty text would make typeText send nothing and leave the old letter, so Delete
        // clears the cell.
        if (text.isEmpty())
            QTest::keyClick(grid, Qt::Key_Delete);
        else
            typeText(grid, text);
        return;
    }
    QLineEdit *edit = cell(window, name);
    if (!edit) {
        qWarning("no cell %s", name.data());
        return;
    }
    edit->setFocus(Qt::MouseFocusReason);
    // With everything selected, the first key or Delete replaces the whole old text instead of
    // adding to it.
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
}

void click(const QuizWindow &window, std::string_view name)
{
    QWidget *widget = window.control(name);
    if (!widget)
        return;
    // In the middle of the control's own square, also for a cell of a grid.
    const QPoint middle = placeOf(window, name).center();
    // The point is turned back from window to widget coordinates: with the grid at 10,20 a centre
    // at 60,45 becomes 50,25.
    QTest::mouseClick(widget, Qt::LeftButton, {}, widget->mapFrom(&window, middle));
}

void pressSpace(const QuizWindow &window, std::string_view name)
{
    if (QWidget *widget = window.control(name)) {
        widget->setFocus(Qt::TabFocusReason);
        QTest::keyClick(widget, Qt::Key_Space);
    }
}

int scoreOf(const QuizProgram &program, const QuizWindow &window)
{
    const std::optional<Wiring> wiring = resolveWiring(program);
    // Minus one marks a program whose wiring cannot be resolved, as distinct from a score of 0.
    return wiring ? scoreAnswers(wiring->answerKey, window, program.scoring) : -1;
}

QString shownText(const QuizWindow &window, std::string_view name)
{
    return window.text(name);
}

QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    // In a quiz file's grid, the cell the cursor is on.
    if (const auto *grid = qobject_cast<const CrosswordGrid *>(focus); grid && grid->currentCell() >= 0)
        return toQString(grid->form().controls[grid->control(grid->currentCell())].name);
    return focus ? focus->objectName() : QString();
}

QStringList focusWalk(const QuizWindow &window, int count, bool backwards)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget *focus = QApplication::focusWidget();
        // Tab goes to the widget that has the focus, looked up anew for each press, or to the
        // window when nothing has it.
        QTest::keyClick(focus ? focus : const_cast<QuizWindow *>(&window), Qt::Key_Tab,
                        backwards ? Qt::ShiftModifier : Qt::NoModifier);
        names << focusedName();
    }
    return names;
}

std::vector<const ControlSpec *> textBoxesIn(const FormSpec &form, std::string_view frame)
{
    std::vector<const ControlSpec *> cells;
    for (const ControlSpec &control : form.controls)
        if (control.kind == ControlKind::TextBox && control.parent == frame)
            cells.push_back(&control);
    return cells;
}

QString clueNumbers(const FormSpec &form)
{
    std::vector<int> numbers;
    // A clue of 0 counts as no number. Sorting as integers puts 10 after 9, and repeats stay: 3,
    // 1, 1 gives "1 1 3".
    for (const ControlSpec &control : form.controls)
        if (control.cell && control.cell->clue)
            numbers.push_back(control.cell->clue);
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(u' ');
}

QStringList tabOrder(const FormSpec &form)
{
    std::vector<const ControlSpec *> focusable;
    // Tests whether there is an index, not its value, so index 0 counts. The comparison below
    // relies on this when it dereferences.
    for (const ControlSpec &control : form.controls)
        if (takesFocus(control.kind) && control.tabIndex)
            focusable.push_back(&control);
    std::sort(focusable.begin(), focusable.end(), [](auto *a, auto *b) { return *a->tabIndex < *b->tabIndex; });
    QStringList order;
    for (const ControlSpec *control : focusable)
        order << toQString(control->name);
    return order;
}

}  // namespace quiz::testing
