// A quiz in a Wayland session (weston through tools/desktop.sh --wm weston),
// as a pupil meets it: Qt takes the session's X server by itself although it
// could take Wayland, the window is made where its rule puts it and keeps its
// size, and the pupil's answers are graded.

#include "live_window.h"
#include "platform/platform_choice.h"
#include "platform/session_bus.h"
#include "space_keyword.h"

#include <QApplication>
#include <QGuiApplication>
#include <QProcess>
#include <QWidget>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>

using namespace quiz;
using namespace quiz::testing;

namespace {

QString xwininfo(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral("xwininfo"), arguments);
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput());
}

QString field(const QString &info, const QString &name)
{
    const QRegularExpression pattern(QStringLiteral("%1: *(\\S+)").arg(QRegularExpression::escape(name)));
    return pattern.match(info).captured(1);
}

// Where the X server has a window, and the window the window manager framed
// it in, as seen from outside the program.
QPoint screenTopLeft(const QString &window)
{
    const QString info = xwininfo({QStringLiteral("-id"), window});
    return {field(info, QStringLiteral("Absolute upper-left X")).toInt(),
            field(info, QStringLiteral("Absolute upper-left Y")).toInt()};
}

QString frameOf(const QString &window)
{
    const QString root = field(xwininfo({QStringLiteral("-root")}), QStringLiteral("Window id"));
    QString current = window;
    for (int depth = 0; depth < 8; ++depth) {
        const QString parent = field(xwininfo({QStringLiteral("-id"), current, QStringLiteral("-tree")}),
                                     QStringLiteral("Parent window id"));
        if (parent.isEmpty() || parent == root)
            return current;
        current = parent;
    }
    return current;
}

}  // namespace

class WaylandSessionTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void choosesTheXServer();
    void quizOpensInPlaceAndGrades();
};

void WaylandSessionTest::initTestCase()
{
    if (qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY"))
        QSKIP("needs a Wayland session with an X server: run through tools/desktop.sh --wm weston");
}

void WaylandSessionTest::choosesTheXServer()
{
    QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
}

void WaylandSessionTest::quizOpensInPlaceAndGrades()
{
    // Weston 10 places the first X window of its session by itself at times:
    // XWayland may show it before weston's window manager has passed on
    // the window's position. One window first, so the quiz is not that one.
    {
        QWidget first;
        first.resize(100, 100);
        first.show();
        QVERIFY(QTest::qWaitForWindowExposed(&first));
    }
    const QuizProgram &program = space_keyword::program;
    const auto window = openWindow(program);
    const QString id = QString::number(window->winId());
    QTRY_VERIFY(frameOf(id) != id);

    // Weston tells no frame to its X windows, so the window is made where the
    // rule puts a window without one, and weston's frame starts there: the
    // place lies between the outer corner of weston's frame window (which
    // includes a shadow) and the client area's.
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    const QSize client = window->size();
    const QPoint place(qFloor((screen.width() - client.width()) / 2.0 + 0.5),
                       qFloor((screen.height() - client.height()) / double(program.placement->verticalDivisor) + 0.5));
    const QPoint outer = screenTopLeft(frameOf(id));
    const QPoint inner = screenTopLeft(id);
    QVERIFY2(outer.x() <= place.x() && place.x() <= inner.x() && outer.y() <= place.y() && place.y() <= inner.y(),
             qPrintable(QStringLiteral("place %1,%2 outside the frame from %3,%4 to the client area at %5,%6")
                            .arg(place.x())
                            .arg(place.y())
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(inner.x())
                            .arg(inner.y())));
    QCOMPARE(window->size(), QSize(648, 422));

    // A headless compositor has no seat, so no keyboard or pointer reaches
    // the X server: the pupil's key presses and click are Qt's events.
    const QString answers = QStringLiteral("спирала");
    for (int i = 0; i < answers.size(); ++i)
        typeInto(*window, "Text" + std::to_string(i + 1), answers.mid(i, 1));
    QCOMPARE(shownText(*window, "Text7"), QStringLiteral("а"));
    click(*window, program.gradeTrigger);
    QCOMPARE(shownText(*window, program.markDisplay), QStringLiteral("4"));
}

int main(int argc, char **argv)
{
    // The same choice of platform, and of session bus, as the programs make
    // at start-up.
    preferX11Platform();
    settleSessionBus();
    QApplication application(argc, argv);
    WaylandSessionTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "wayland_session_test.moc"
