// What holds alike for every program of the build, and the sample quiz:
// checked once here, a row per program, so that a check tightened here holds
// for a quiz added later too. Each quiz's own test keeps what only it knows.

#include "all_programs.h"
#include "live_window.h"
#include "screen_reader.h"

#include <QApplication>
#include <QSet>
#include <QTest>
#include <QTimer>

using namespace quiz;
using namespace quiz::testing;

class EveryProgramTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void focusWalksTheTabOrder_data() { programRows(); }
    void focusWalksTheTabOrder();
    void everyCellIsNamedByItsPlace_data() { programRows(); }
    void everyCellIsNamedByItsPlace();
    void everyGradingIsAnnounced_data() { programRows(); }
    void everyGradingIsAnnounced();
    void exitEndsTheEventLoop_data();
    void exitEndsTheEventLoop();

private:
    static void programRows(bool withExitOnly = false)
    {
        QTest::addColumn<int>("entry");
        for (std::size_t i = 0; i < allPrograms().size(); ++i)
            if (!withExitOnly || !allPrograms()[i].program->exitControl.empty())
                QTest::addRow("%s", allPrograms()[i].name) << int(i);
    }
    static const QuizProgram &fetchedProgram()
    {
        QFETCH(int, entry);
        return *allPrograms()[std::size_t(entry)].program;
    }
};

void EveryProgramTest::focusWalksTheTabOrder()
{
    // The pupil starts in the first control of the order the description
    // gives, which each quiz's own test holds to its written-out order, and
    // Tab and Shift+Tab walk it round; in a quiz file, word by word and then
    // the buttons.
    const QuizProgram &program = fetchedProgram();
    const QStringList order = keyboardStops(program);
    QVERIFY(order.size() > 3);
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    QCOMPARE(focusedName(), order.first());
    QCOMPARE(focusWalk(*window, int(order.size())), order.mid(1) << order.first());
    const QStringList backwards(order.rbegin(), order.rend());
    QCOMPARE(focusWalk(*window, 3, true), backwards.mid(0, 3));
}

void EveryProgramTest::everyCellIsNamedByItsPlace()
{
    // A screen reader tells the cells apart by their names alone.
    const QuizProgram &program = fetchedProgram();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    QSet<QString> heard;
    for (const ControlSpec &control : program.form.controls) {
        if (!control.cell)
            continue;
        const QString name = ScreenReader::name(heardControl(*window, control.name));
        QVERIFY2(name.startsWith(QStringLiteral("строка ")), qPrintable(name));
        QVERIFY2(!heard.contains(name), qPrintable(name));
        heard.insert(name);
    }
    QVERIFY(!heard.isEmpty());
}

void EveryProgramTest::everyGradingIsAnnounced()
{
    // Untouched, every answer right, and the same again: each grading is
    // heard, the repeated one too.
    QCOMPARE(hearGradings(fetchedProgram()), QStringList({"Оценка: 2", "Оценка: 5", "Оценка: 5"}));
}

void EveryProgramTest::exitEndsTheEventLoop_data()
{
    programRows(true);
}

void EveryProgramTest::exitEndsTheEventLoop()
{
    const QuizProgram &program = fetchedProgram();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    for (const CellCheck &check : program.answerKey)
        typeInto(*window, check.cell, toQString(check.expected));
    const QString before = shownText(*window, program.markDisplay);
    QTimer::singleShot(0, window.get(), [&] { click(*window, program.exitControl); });
    QTimer::singleShot(5000, window.get(), [] { QCoreApplication::exit(99); });  // a hang fails, not blocks
    QCOMPARE(QApplication::exec(), 0);
    QVERIFY(!window->isVisible());
    QCOMPARE(shownText(*window, program.markDisplay), before);  // Exit does not grade
}

QTEST_MAIN(EveryProgramTest)
#include "every_program_test.moc"
