// The quizzes under several window managers (tools/desktop.sh --wm): each
// centred quiz's frame ends where its rule puts it, moved at most once on the
// way, and a fixed window that the window manager maximises goes back.

#include "all_programs.h"
#include "live_window.h"
#include "platform/session_bus.h"

#include <QApplication>
#include <QGuiApplication>
#include <QMoveEvent>
#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace quiz;
using namespace quiz::testing;

namespace {

// Every place a quiz window's client area takes, in order, from the moment
// it is shown.
class PlaceLog : public QObject {
public:
    PlaceLog() { qApp->installEventFilter(this); }
    ~PlaceLog() override { qApp->removeEventFilter(this); }
    QList<QPoint> places;

protected:
    bool eventFilter(QObject *object, QEvent *event) override
    {
        auto *window = qobject_cast<QuizWindow *>(object);
        const bool shown = event->type() == QEvent::Show
                           || (event->type() == QEvent::Move && window && window->isVisible());
        if (window && shown) {
            const QPoint place = window->geometry().topLeft();
            if (places.isEmpty() || places.last() != place)
                places << place;
        }
        return false;
    }
};

bool framed(const QWidget &window)
{
    return window.frameGeometry().size() != window.geometry().size();
}

// Where the rule puts the frame: centred across, the free height divided by
// the divisor above it; rounded to the nearest pixel.
QPoint ruleFrameTopLeft(QSize outer, float divisor)
{
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    return QPoint(qFloor((screen.width() - outer.width()) / 2.0 + 0.5),
                  qFloor((screen.height() - outer.height()) / double(divisor) + 0.5));
}

QString describe(const QList<QPoint> &places)
{
    QStringList texts;
    for (const QPoint &place : places)
        texts << QStringLiteral("%1,%2").arg(place.x()).arg(place.y());
    return texts.join(QStringLiteral(" -> "));
}

}  // namespace

class WindowManagerTest : public QObject {
    Q_OBJECT
public:
    // Before the toolkit starts, the session bus is settled as the programs
    // settle it: where there is none, libdbus would autolaunch one that
    // outlives the test.
    static void initMain() { settleSessionBus(); }

private Q_SLOTS:
    void initTestCase();
    void centredQuizLandsByItsRule_data();
    void centredQuizLandsByItsRule();
    void fixedWindowStaysUnmaximised();
};

void WindowManagerTest::initTestCase()
{
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager: run through tools/desktop.sh --wm NAME");
}

void WindowManagerTest::centredQuizLandsByItsRule_data()
{
    QTest::addColumn<const QuizProgram *>("program");
    for (const ProgramEntry &entry : allPrograms())
        if (entry.program->placement)
            QTest::newRow(entry.name) << entry.program;
}

void WindowManagerTest::centredQuizLandsByItsRule()
{
    QFETCH(const QuizProgram *, program);
    PlaceLog log;
    const auto window = openWindow(*program);
    const QSize client = window->size();
    QTRY_VERIFY(framed(*window));
    const QPoint expected = ruleFrameTopLeft(window->frameGeometry().size(), program->placement->verticalDivisor);
    // A correction comes from the event loop once the window is framed.
    QTRY_VERIFY2((window->frameGeometry().topLeft() - expected).manhattanLength() <= 1,
                 qPrintable(QStringLiteral("frame at %1, expected %2,%3 (client places: %4)")
                                .arg(describe({window->frameGeometry().topLeft()}))
                                .arg(expected.x())
                                .arg(expected.y())
                                .arg(describe(log.places))));
    // Whatever else arrives would come within a moment.
    QTest::qWait(300);
    QCOMPARE(window->size(), client);
    // One move at most, and none where the first place was already right.
    const bool firstWasRight = log.places.first() == window->geometry().topLeft();
    QVERIFY2(log.places.size() == (firstWasRight ? 1 : 2), qPrintable(describe(log.places)));
}

void WindowManagerTest::fixedWindowStaysUnmaximised()
{
    const auto window = openWindow(*allPrograms().front().program);
    QTRY_VERIFY(framed(*window));
    QTest::qWait(300);
    const QRect before = window->geometry();
    // What a window menu's Maximize or a pager asks of the window manager.
    QCOMPARE(QProcess::execute(QStringLiteral("wmctrl"),
                               {QStringLiteral("-i"), QStringLiteral("-r"), QString::number(window->winId()),
                                QStringLiteral("-b"), QStringLiteral("add,maximized_vert,maximized_horz")}),
             0);
    QTest::qWait(1000);
    QTRY_COMPARE(window->geometry(), before);
    QVERIFY(!(window->windowState() & Qt::WindowMaximized));
}

QTEST_MAIN(WindowManagerTest)
#include "window_manager_test.moc"
