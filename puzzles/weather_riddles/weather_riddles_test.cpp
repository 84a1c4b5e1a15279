// The weather riddles crossword as a pupil meets it: the grid spells the six
// answers and the keyword, every cell counts, the marks change at the right
// scores, Exit quits, the window resizes without moving anything, and Tab
// follows the intended order.

#include "live_window.h"
#include "screen_reader.h"
#include "weather_riddles.h"

#include <QApplication>
#include <QMap>
#include <QTest>
#include <QTimer>

#include <algorithm>

using namespace quiz;
using namespace quiz::testing;
using weather_riddles::program;

namespace {

// The answers to the riddles, written out independently of the cell table;
// row r of the grid holds answer r + 1 from its leftmost cell on.
const QStringList answers = {"роса", "снег", "туман", "дождь", "крупа", "иней"};
const QString keyword = QStringLiteral("осадки");
constexpr int keywordColumnLeft = 1440 + 3 * 480;

struct Cell {
    const ControlSpec *control;
    QString letter;  // from the answers above
};

std::vector<const ControlSpec *> gridCells()
{
    return textBoxesIn(program.form, "Frame1");
}

// Every grid cell with the letter the answers put there, row by row, left to
// right. Empty if the grid's rows do not hold the answers' cells.
std::vector<Cell> solution()
{
    std::vector<Cell> cells;
    const std::vector<const ControlSpec *> grid = gridCells();
    for (int row = 0; row < answers.size(); ++row) {
        std::vector<const ControlSpec *> inRow;
        for (const ControlSpec *control : grid)
            if (control->top == 480 + 480 * row)
                inRow.push_back(control);
        std::sort(inRow.begin(), inRow.end(), [](auto *a, auto *b) { return a->left < b->left; });
        if (inRow.size() != std::size_t(answers[row].size()))
            return {};
        for (std::size_t i = 0; i < inRow.size(); ++i) {
            if (inRow[i]->left != inRow[0]->left + 480 * int(i))
                return {};
            cells.push_back({inRow[i], answers[row].at(qsizetype(i))});
        }
    }
    return cells;
}

QMap<QString, QString> keyAsMap()
{
    QMap<QString, QString> key;
    for (const CellCheck &check : program.answerKey)
        key.insert(toQString(check.cell), toQString(check.expected));
    return key;
}

// The solution with `wrong` cells typed in upper case instead; the wrong ones
// are spread over the grid rather than bunched in one answer.
void fillIn(const QuizWindow &window, int wrong)
{
    const std::vector<Cell> cells = solution();
    const int count = int(cells.size());
    for (int i = 0; i < count; ++i) {
        const int position = (i * 10) % count;  // 10 and 27 share no factor: a permutation
        const Cell &cell = cells[std::size_t(position)];
        typeInto(window, cell.control->name, i < wrong ? cell.letter.toUpper() : cell.letter);
    }
}

}  // namespace

class WeatherRiddlesTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { window = openWindow(program); }
    void cleanup() { window.reset(); }

    void descriptionIsConsistent();
    void gridHoldsTheAnswersAndEveryCellIsGraded();
    void keywordColumnReadsTheKeywordInRed();
    void clueNumbersStartTheAnswers();

    void untouchedGridGetsTwo();
    void marksAtTheBandBoundaries_data();
    void marksAtTheBandBoundaries();
    void clueNumberLeftCostsItsPoint_data();
    void clueNumberLeftCostsItsPoint();

    void resizingMovesNoControl_data();
    void resizingMovesNoControl();
    void focusFollowsTabOrderAndSpaceGrades();

    void screenReaderNamesTheCells_data();
    void screenReaderNamesTheCells();

private:
    std::unique_ptr<QuizWindow> window;
};

void WeatherRiddlesTest::descriptionIsConsistent()
{
    QCOMPARE(clueNumbers(program.form), "1 2 3 4 5 6");
    QVERIFY(findControl(program.form, "Label9", 1));
    QVERIFY(!findControl(program.form, "Label9"));
}

void WeatherRiddlesTest::gridHoldsTheAnswersAndEveryCellIsGraded()
{
    const std::vector<Cell> cells = solution();
    QCOMPARE(cells.size(), std::size_t(27));
    QCOMPARE(gridCells().size(), cells.size());
    QMap<QString, QString> expected;
    for (const Cell &cell : cells)
        expected.insert(toQString(cell.control->name), cell.letter);
    QCOMPARE(program.answerKey.size(), std::size_t(27));  // no cell twice
    QCOMPARE(keyAsMap(), expected);
}

void WeatherRiddlesTest::keywordColumnReadsTheKeywordInRed()
{
    const QMap<QString, QString> key = keyAsMap();
    std::vector<const ControlSpec *> column;
    for (const ControlSpec *control : gridCells()) {
        const bool inColumn = control->left == keywordColumnLeft;
        const bool red = control->foreColor == rgb(0xFF0000) && control->backColor == rgb(0xE6FDEE);
        QVERIFY2(red == inColumn, control->name.data());
        if (inColumn)
            column.push_back(control);
    }
    std::sort(column.begin(), column.end(), [](auto *a, auto *b) { return a->top < b->top; });
    QString word;
    for (const ControlSpec *control : column)
        word += key.value(toQString(control->name));
    QCOMPARE(word, keyword);
}

void WeatherRiddlesTest::clueNumbersStartTheAnswers()
{
    // The first cell of answer n shows "n" in the window; no other cell
    // shows anything.
    const std::vector<Cell> cells = solution();
    QVERIFY(!cells.empty());
    int answer = 0;
    int sinceStart = 0;
    for (const Cell &cell : cells) {
        if (sinceStart == 0)
            ++answer;
        const QString shown = shownText(*window, cell.control->name);
        QCOMPARE(shown, sinceStart == 0 ? QString::number(answer) : QString());
        sinceStart = (sinceStart + 1) % int(answers[answer - 1].size());
    }
}

void WeatherRiddlesTest::untouchedGridGetsTwo()
{
    QCOMPARE(shownText(*window, "Text28"), QString());
    QCOMPARE(scoreOf(program, *window), 0);
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "Text28"), "2");
}

void WeatherRiddlesTest::marksAtTheBandBoundaries_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("mark");
    QTest::addRow("27") << 27 << "5";
    QTest::addRow("26") << 26 << "5";
    QTest::addRow("25") << 25 << "4";
    QTest::addRow("22") << 22 << "4";
    QTest::addRow("21") << 21 << "3";
    QTest::addRow("18") << 18 << "3";
    QTest::addRow("17") << 17 << "2";
    QTest::addRow("0") << 0 << "2";
}

void WeatherRiddlesTest::marksAtTheBandBoundaries()
{
    QFETCH(int, right);
    QFETCH(QString, mark);
    fillIn(*window, 27 - right);
    QCOMPARE(scoreOf(program, *window), right);
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "Text28"), mark);
    // The mark display is an ordinary field: a pupil's scribble there is
    // replaced by the next grading.
    typeInto(*window, "Text28", QStringLiteral("5"));
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "Text28"), mark);
}

void WeatherRiddlesTest::clueNumberLeftCostsItsPoint_data()
{
    QTest::addColumn<QString>("cell");
    for (const Cell &cell : solution())
        if (!cell.control->text.empty())
            QTest::newRow(cell.control->name.data()) << toQString(cell.control->name);
}

void WeatherRiddlesTest::clueNumberLeftCostsItsPoint()
{
    QFETCH(QString, cell);
    const std::vector<Cell> cells = solution();
    int otherWrong = 0;
    for (const Cell &c : cells)
        if (toQString(c.control->name) != cell)
            typeInto(*window, c.control->name, c.letter);
    QVERIFY(shownText(*window, cell.toStdString()).front().isDigit());
    QCOMPARE(scoreOf(program, *window), 26);
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "Text28"), "5");
    // Five more mistakes: 22 right if the number counted, 21 as it costs its
    // point.
    for (const Cell &c : cells)
        if (c.control->text.empty() && otherWrong < 5) {
            typeInto(*window, c.control->name, c.letter.toUpper());
            ++otherWrong;
        }
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "Text28"), "3");
}

void WeatherRiddlesTest::resizingMovesNoControl_data()
{
    QTest::addColumn<QSize>("size");  // empty: maximised
    QTest::addRow("larger") << QSize(1000, 800);
    QTest::addRow("smaller") << QSize(250, 180);
    QTest::addRow("maximised") << QSize();
}

void WeatherRiddlesTest::resizingMovesNoControl()
{
    QFETCH(QSize, size);
    const Qt::WindowFlags flags = window->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(window->minimumSize() != window->maximumSize());

    const QSize before = window->size();
    if (size.isEmpty()) {
        window->showMaximized();
        QTRY_VERIFY(window->isMaximized());
        QTRY_VERIFY(window->size() != before);
    } else {
        window->resize(size);
        QTRY_COMPARE(window->size(), size);
    }
    QApplication::processEvents();
    for (const ControlSpec &control : program.form.controls) {
        QWidget *widget = window->control(control.name, control.arrayIndex);
        QVERIFY2(widget, control.name.data());
        QCOMPARE(widget->geometry(), window->toPixels(control));
    }
}

void WeatherRiddlesTest::focusFollowsTabOrderAndSpaceGrades()
{
    // The order the data gives is what the pupil is meant to meet: down the
    // keyword column from its second cell, the top keyword cell last among
    // the cells, then the buttons and the mark display.
    const QStringList order = tabOrder(program.form);
    QCOMPARE(order.size(), 30);
    QCOMPARE(order.mid(0, 5), QStringList({"Text2", "Text3", "Text4", "Text5", "Text6"}));
    QCOMPARE(order.mid(26), QStringList({"Text1", "Command1", "Command2", "Text28"}));

    fillIn(*window, 0);
    window->focusOrder().front()->setFocus(Qt::TabFocusReason);
    const qsizetype toGrade = order.indexOf("Command1");
    QCOMPARE(focusWalk(*window, int(toGrade)).last(), "Command1");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
    QCOMPARE(shownText(*window, "Text28"), "5");
}

void WeatherRiddlesTest::screenReaderNamesTheCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addRow("clue_1") << "Text7" << "строка 1, клетка 3, начало слова 1";
    QTest::addRow("keyword_with_clue_2") << "Text2" << "строка 2, клетка 4, начало слова 2, ключевое слово";
    QTest::addRow("keyword_top") << "Text1" << "строка 1, клетка 4, ключевое слово";
    QTest::addRow("clue_3_at_the_left_edge") << "Text16" << "строка 3, клетка 1, начало слова 3";
    QTest::addRow("plain") << "Text20" << "строка 4, клетка 8";
}

void WeatherRiddlesTest::screenReaderNamesTheCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QCOMPARE(heardCellName(program, cell.toStdString()), name);
}

QTEST_MAIN(WeatherRiddlesTest)
#include "weather_riddles_test.moc"
