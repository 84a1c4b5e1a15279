#include "live_window.h"

#include "look.h"

#include <QApplication>
#include <QKeyEvent>
#include <QSet>
#include <QTest>

#include <algorithm>

namespace quiz::testing {

std::unique_ptr<QuizWindow> openWindow(const QuizProgram &program)
{
    static bool lookApplied = false;
    if (!lookApplied) {
        applyLookAndFeel(*qApp);
        lookApplied = true;
    }
    std::unique_ptr<QuizWindow> window = showProgram(program);
    QApplication::setActiveWindow(window.get());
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
        const qsizetype length = text.at(i).isHighSurrogate() && i + 1 < text.size() ? 2 : 1;
        const QString typed = text.mid(i, length);
        const int key = length == 1 ? int(typed.at(0).toUpper().unicode()) : int(Qt::Key_unknown);
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, typed);
        QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, typed);
        QApplication::sendEvent(widget, &press);
        QApplication::sendEvent(widget, &release);
        i += length - 1;
    }
}

void typeInto(const QuizWindow &window, std::string_view name, const QString &text)
{
    QLineEdit *edit = cell(window, name);
    if (!edit) {
        qWarning("no cell %s", name.data());
        return;
    }
    edit->setFocus(Qt::MouseFocusReason);
    edit->selectAll();
    if (text.isEmpty())
        QTest::keyClick(edit, Qt::Key_Delete);
    else
        typeText(edit, text);
}

void click(const QuizWindow &window, std::string_view name)
{
    if (QWidget *widget = window.control(name))
        QTest::mouseClick(widget, Qt::LeftButton, {}, widget->rect().center());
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
    return wiring ? scoreAnswers(wiring->answerKey, window, program.wordRuns) : -1;
}

QString shownText(const QuizWindow &window, std::string_view name)
{
    return window.text(name);
}

QString focusedName()
{
    QWidget *focus = QApplication::focusWidget();
    return focus ? focus->objectName() : QString();
}

QStringList focusWalk(const QuizWindow &window, int count, bool backwards)
{
    QStringList names;
    for (int i = 0; i < count; ++i) {
        QWidget *focus = QApplication::focusWidget();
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
    for (const ControlSpec &control : form.controls)
        if (control.cell && control.cell->clue)
            numbers.push_back(control.cell->clue);
    std::sort(numbers.begin(), numbers.end());
    QStringList texts;
    for (int number : numbers)
        texts << QString::number(number);
    return texts.join(u' ');
}

QStringList checkDescription(const QuizProgram &program)
{
    QStringList problems;
    QSet<QString> names;
    QSet<int> tabIndexes;
    for (const ControlSpec &control : program.form.controls) {
        const QString name = toQString(control.name) + (control.index ? QStringLiteral("(%1)").arg(*control.index) : QString());
        if (names.contains(name))
            problems << QStringLiteral("name %1 twice").arg(name);
        names.insert(name);
        if (control.tabIndex) {
            if (tabIndexes.contains(*control.tabIndex))
                problems << QStringLiteral("tab index %1 twice").arg(*control.tabIndex);
            tabIndexes.insert(*control.tabIndex);
        }
        const bool noTabIndex = control.kind == ControlKind::Image || control.kind == ControlKind::Shape;
        if (noTabIndex == control.tabIndex.has_value())
            problems << QStringLiteral("%1 has the wrong kind of tab index").arg(name);
        if (!control.parent.empty()) {
            const ControlSpec *parent = findControl(program.form, control.parent);
            if (!parent || parent->kind != ControlKind::Frame)
                problems << QStringLiteral("%1 sits in %2, which is no Frame").arg(name, toQString(control.parent));
        }
    }
    for (const CellCheck &check : program.answerKey) {
        const ControlSpec *control = findControl(program.form, check.cell);
        if (!control || control->kind != ControlKind::TextBox)
            problems << QStringLiteral("key cell %1 is no TextBox").arg(toQString(check.cell));
    }
    const ControlSpec *target = findControl(program.form, program.resultTarget);
    if (!target || (target->kind != ControlKind::Label && target->kind != ControlKind::TextBox))
        problems << QStringLiteral("the result target is no Label or TextBox");
    const ControlSpec *trigger = findControl(program.form, program.gradeTrigger);
    if (!trigger || (trigger->kind != ControlKind::CommandButton && trigger->kind != ControlKind::Image))
        problems << QStringLiteral("the grading trigger is no CommandButton or Image");
    return problems;
}

QStringList checkTabIndexesGapFree(const FormSpec &form)
{
    std::vector<int> indexes;
    for (const ControlSpec &control : form.controls)
        if (control.tabIndex)
            indexes.push_back(*control.tabIndex);
    std::sort(indexes.begin(), indexes.end());
    QStringList problems;
    for (std::size_t i = 0; i < indexes.size(); ++i)
        if (indexes[i] != int(i)) {
            problems << QStringLiteral("tab index %1 where %2 was due").arg(indexes[i]).arg(i);
            break;
        }
    return problems;
}

}  // namespace quiz::testing
