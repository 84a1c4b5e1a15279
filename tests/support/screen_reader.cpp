/*
 * Listens to Qt's accessibility as a screen reader would: while a ScreenReader lives, a handler
 * appends the raised events to one shared list, which count() and notices() search and forget()
 * empties. Names, values, roles and actions are instead asked of an interface at the moment of the
 * call, and a missing interface gives an empty result. A grading is heard by clearing the list,
 * clicking, and comparing the events with the mark display's name.
 */
#include "screen_reader.h"

#include "live_window.h"

#include "accessibility/accessibility.h"

#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <utility>
#include <vector>

namespace quiz::testing {

namespace {

struct Recorded {
    // Kept for comparing addresses only; the object may be gone by the time the list is searched.
    QObject *object;
    QAccessible::Event type;
    QString notice;  // what a notification said when it was shown
};
// Shared by the whole file because Qt's update handler is a plain function without a context
// pointer. So only one ScreenReader may live at a time: a second would empty the list, and its end
// would remove the handler.
std::vector<Recorded> recorded;

void record(QAccessibleEvent *event)
{
    QAccessibleInterface *iface = event->accessibleInterface();
    const bool notice = event->type() == QAccessible::ObjectShow && iface && iface->role() == QAccessible::Notification;
    // The text is copied now, as the notification may be gone later. Events of other kinds get a
    // null string, by which notices() leaves them out.
    recorded.push_back({event->object(), event->type(), notice ? iface->text(QAccessible::Name) : QString()});
}

void setActive(bool active)
{
    // Qt raises events only while an assistive tool is listening; on the
    // offscreen platform nothing else ever switches them on.
    if (QPlatformAccessibility *platform = QGuiApplicationPrivate::platformIntegration()->accessibility())
        platform->setActive(active);
}

QAccessibleInterface *interfaceOf(QObject *object)
{
    return object ? QAccessible::queryAccessibleInterface(object) : nullptr;
}

}  // namespace

ScreenReader::ScreenReader()
{
    recorded.clear();
    // The handler is in place before events are switched on, so the first one is already recorded;
    // the destructor goes the other way round.
    QAccessible::installUpdateHandler(record);
    setActive(true);
}

ScreenReader::~ScreenReader()
{
    setActive(false);
    QAccessible::installUpdateHandler(nullptr);
    recorded.clear();
}

QString ScreenReader::name(QObject *object)
{
    return name(interfaceOf(object));
}

QString ScreenReader::name(QAccessibleInterface *iface)
{
    return iface ? iface->text(QAccessible::Name) : QString();
}

QString ScreenReader::value(QObject *object)
{
    QAccessibleInterface *iface = interfaceOf(object);
    return iface ? iface->text(QAccessible::Value) : QString();
}

QString ScreenReader::spokenText(QObject *object)
{
    return spokenText(interfaceOf(object));
}

QString ScreenReader::spokenText(QAccessibleInterface *iface)
{
    QAccessibleTextInterface *text = iface ? iface->textInterface() : nullptr;
    return text ? text->text(0, text->characterCount()) : QString();
}

QAccessible::Role ScreenReader::role(QObject *object)
{
    return role(interfaceOf(object));
}

QAccessible::Role ScreenReader::role(QAccessibleInterface *iface)
{
    return iface ? iface->role() : QAccessible::NoRole;
}

QStringList ScreenReader::actions(QObject *object)
{
    QAccessibleInterface *iface = interfaceOf(object);
    QAccessibleActionInterface *actions = iface ? iface->actionInterface() : nullptr;
    return actions ? actions->actionNames() : QStringList();
}

bool ScreenReader::doAction(QObject *object, const QString &action)
{
    // An action is listed only when both the interface and its action interface exist, so the
    // chained call below meets no null.
    if (!actions(object).contains(action))
        return false;
    interfaceOf(object)->actionInterface()->doAction(action);
    return true;
}

int ScreenReader::count(QObject *object, QAccessible::Event type) const
{
    int matches = 0;
    for (const Recorded &event : recorded)
        matches += event.object == object && event.type == type ? 1 : 0;
    return matches;
}

QStringList ScreenReader::notices() const
{
    QStringList said;
    for (const Recorded &event : recorded)
        if (!event.notice.isNull())
            said << event.notice;
    return said;
}

void ScreenReader::forget()
{
    recorded.clear();
}

QString ScreenReader::gradeAndHear(const QuizWindow &window, const QuizProgram &program)
{
    QWidget *display = window.control(program.markDisplay);
    forget();
    click(window, program.gradeTrigger);
    const int renamed = count(display, QAccessible::NameChanged);
    const QStringList said = notices();
    // Exactly one name change and one notice with the display's present name must follow the
    // click. Two changes and no notice would return "2 name changes, notices ".
    if (renamed != 1 || said != QStringList{name(display)})
        return QStringLiteral("%1 name changes, notices %2").arg(renamed).arg(said.join(u'|'));
    return said.front();
}

QAccessibleInterface *heardControl(const QuizWindow &window, std::string_view name)
{
    const std::optional<ControlIndex> index = indexOf(window.form(), name);
    return index ? controlInterface(window, *index) : nullptr;
}

QString heardCellName(const QuizProgram &program, std::string_view name)
{
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    return ScreenReader::name(heardControl(*window, name));
}

QStringList hearGradings(const QuizProgram &program)
{
    // Declared before the window, the reader already listens while the window opens and still does
    // while it closes.
    ScreenReader reader;
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    QStringList heard{reader.gradeAndHear(*window, program)};
    for (const CellCheck &check : program.answerKey)
        typeInto(*window, check.cell, toQString(check.expected));
    // The left side of each << is evaluated first, so the two gradings run in order. No cell
    // changes between them, yet the second must be announced afresh.
    heard << reader.gradeAndHear(*window, program) << reader.gradeAndHear(*window, program);
    return heard;
}

}  // namespace quiz::testing
