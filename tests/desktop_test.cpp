// The window on a real X display under a real window manager: where it ends
// up, what its title bar shows, which buttons and resizing it offers. Run by
// CTest through tools/desktop.sh (Xvfb with jwm).

#include "live_window.h"
#include "platform/session_bus.h"
#include "sample_program.h"

#include <QGuiApplication>
#include <QProcess>
#include <QScreen>
#include <QTest>

using namespace quiz;
using namespace quiz::testing;

namespace {

// One property of the window as the window manager reads it.
QString xprop(const QWidget &window, const char *property)
{
    QProcess process;
    process.start(QStringLiteral("xprop"),
                  {QStringLiteral("-id"), QString::number(window.winId()), QString::fromLatin1(property)});
    // The result is not looked at: if xprop is missing or too slow, the text comes back empty or
    // cut short, and the callers' own comparisons have to catch that.
    process.waitForFinished(5000);
    return QString::fromUtf8(process.readAllStandardOutput()).trimmed();
}

// The window manager adds its frame some time after the window is shown, and until then both sizes
// are equal. Tests therefore wait on this with QTRY_VERIFY before they measure or read properties.
bool framed(const QWidget &window)
{
    return window.frameGeometry().size() != window.geometry().size();
}

}  // namespace

class DesktopTest : public QObject {
    Q_OBJECT
public:
    // Before the toolkit starts, the session bus is settled as the programs
    // settle it: where there is none, libdbus would autolaunch one that
    // outlives the test.
    static void initMain() { settleSessionBus(); }

private Q_SLOTS:
    void initTestCase();
    void placementUsesTheOuterSize_data();
    void placementUsesTheOuterSize();
    void manualPlacesTheClientArea();
    void emptyCaptionGivesBlankTitle();
    void fixedWindowHasOnlyCloseButton();
    void sizableWindowResizesAndHasAllButtons();
};

void DesktopTest::initTestCase()
{
    // A skip in initTestCase skips every test of the class.
    if (QGuiApplication::platformName() != QLatin1String("xcb"))
        QSKIP("needs an X display with a window manager: run through tools/desktop.sh");
}

void DesktopTest::placementUsesTheOuterSize_data()
{
    // The share of the free height left above the window: with 600 pixels free, 3 leaves 200 above
    // and 10 leaves 60.
    QTest::addColumn<float>("divisor");
    QTest::addRow("a_third_above") << 3.0f;
    QTest::addRow("near_the_top") << 10.0f;
}

void DesktopTest::placementUsesTheOuterSize()
{
    QFETCH(float, divisor);
    // A copy, so that the change stays within this test.
    QuizProgram program = sample::program;
    program.placement = PlacementRule{divisor};
    const auto window = openWindow(program);
    QTRY_VERIFY(framed(*window));
    const QRect outer = window->frameGeometry();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    // QPoint cuts the fraction off, so adding 0.5 rounds to the nearest pixel: 875 free pixels in
    // width give 437.5, then 438.
    const QPoint expected((screen.width() - outer.width()) / 2.0 + 0.5,
                          (screen.height() - outer.height()) / double(divisor) + 0.5);
    // The distance is the sum of both axes, so one pixel off in one direction passes and one in
    // each does not.
    QVERIFY2((outer.topLeft() - expected).manhattanLength() <= 1,
             qPrintable(QStringLiteral("frame at %1,%2, expected %3,%4")
                            .arg(outer.x())
                            .arg(outer.y())
                            .arg(expected.x())
                            .arg(expected.y())));
    // size() leaves the frame out: the client area keeps its size whatever the frame adds.
    QCOMPARE(window->size(), QSize(400, 300));
}

void DesktopTest::manualPlacesTheClientArea()
{
    QuizProgram program = sample::program;
    program.form.startPosition = StartPosition::Manual;
    program.form.designLeft = 1905;
    program.form.designTop = 510;
    // Without a placement rule, only the design position is left to decide.
    program.placement.reset();
    const auto window = openWindow(program);
    QTRY_VERIFY(framed(*window));
    // Fifteen design units make a pixel: 1905 / 15 = 127 and 510 / 15 = 34. The point is the
    // client area's corner, not the frame's.
    QTRY_COMPARE(window->mapToGlobal(QPoint(0, 0)), QPoint(127, 34));
}

void DesktopTest::emptyCaptionGivesBlankTitle()
{
    const auto window = openWindow(sample::program);
    QTRY_VERIFY(framed(*window));
    const QString title = xprop(*window, "_NET_WM_NAME");
    // The title is one space, not an empty string. xprop prints it in quotes, so trimming its
    // output does not touch it.
    QVERIFY2(title.endsWith(QStringLiteral("= \" \"")), qPrintable(title));
}

void DesktopTest::fixedWindowHasOnlyCloseButton()
{
    const auto window = openWindow(sample::program);
    QTRY_VERIFY(framed(*window));
    // Motif hints: functions and decorations; minimise is 8 and 32, maximise 16 and 64.
    const QStringList motif = xprop(*window, "_MOTIF_WM_HINTS").section('=', 1).split(',');
    // Also guards the indexes below: empty output would split into a single part.
    QCOMPARE(motif.size(), 5);
    const uint functions = motif[1].trimmed().toUInt(nullptr, 16);
    const uint decorations = motif[2].trimmed().toUInt(nullptr, 16);
    // Both bits must be clear. Functions of 0x26, which is 32 + 4 + 2, would pass here and in the
    // check for close below.
    QCOMPARE(functions & (8 | 16), 0u);
    QCOMPARE(decorations & (32 | 64), 0u);
    QVERIFY(functions & 32);  // close
    const QString hints = xprop(*window, "WM_NORMAL_HINTS");
    // Equal minimum and maximum sizes tell the window manager that the window cannot be resized.
    QVERIFY2(hints.contains("minimum size: 400 by 300") && hints.contains("maximum size: 400 by 300"),
             qPrintable(hints));
}

void DesktopTest::sizableWindowResizesAndHasAllButtons()
{
    QuizProgram program = sample::program;
    program.form.borderStyle = FormBorderStyle::Sizable;
    program.form.minButton = true;
    program.form.maxButton = true;
    const auto window = openWindow(program);
    QTRY_VERIFY(framed(*window));
    const QStringList motif = xprop(*window, "_MOTIF_WM_HINTS").section('=', 1).split(',');
    QCOMPARE(motif.size(), 5);
    // Compared with the whole mask, since a test for non-zero would pass with only one of the two
    // buttons.
    QCOMPARE(motif[2].trimmed().toUInt(nullptr, 16) & (32 | 64), uint(32 | 64));
    window->resize(600, 450);
    // A widget still limited to 400 by 300 would not reach this size.
    QTRY_COMPARE(window->size(), QSize(600, 450));
}

// The macro calls initMain before it creates the QApplication, which is what lets the session bus
// be settled first.
QTEST_MAIN(DesktopTest)
#include "desktop_test.moc"
