// The lamps crossword as a pupil meets it: the grid holds the ten answers
// around the two pre-filled keywords, the mark follows the school scale at
// every band edge, only the picture of the word оценочка grades, and the
// cells' tab order is the one written out here.

#include "lamps.h"
#include "live_window.h"
#include "screen_reader.h"

#include <QApplication>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <map>
#include <utility>
#include <vector>

using namespace quiz;
using namespace quiz::testing;

namespace {

// The colours are written without an alpha byte. QColor built from a QRgb ignores alpha and is
// opaque, and the screenshot test masks its pixels to 24 bits, so these values compare equal in
// both uses.
constexpr QRgb keywordBack = 0xDD9EF8;
constexpr QRgb answerBack = 0xFFFFFF;
constexpr QRgb frameBack = 0xB31DD8;
constexpr QRgb markColour = 0x4B128B;

// The grid's geometry: column 0, row 0 and the distance between cells.
constexpr int gridLeft = 600;
// Origin and pitch are repeated here instead of being read from the puzzle, so a shifted grid
// there makes the lookups below fail instead of moving along with it.
constexpr int gridTop = 240;
constexpr int pitch = 480;
constexpr int keywordColumn = 5;

// The solved crossword, written down from the clues: each answer's row, its
// first column and the word, the letter in the keyword column included.
struct Answer {
    // Row and column count from 0, the clue from 1. Clue and row agree up to 7; after that the
    // horizontal keyword takes row 8, so clue 8 is in row 9 and clue 10 in row 11.
    int clue;
    int row;
    int column;
    const char16_t *word;
};
constexpr Answer answers[] = {
    {1, 1, 1, u"джоуль"}, {2, 2, 4, u"ленц"},     {3, 3, 3, u"цоколь"},   {4, 4, 3, u"петров"},
    {5, 5, 0, u"вольфрам"}, {6, 6, 0, u"лодыгин"}, {7, 7, 1, u"яблочков"}, {8, 9, 2, u"эдисон"},
    {9, 10, 2, u"стекло"}, {10, 11, 3, u"неон"},
};

// Finds the text box whose corner is exactly on a square, or returns null if there is none: column
// 0, row 5 means left 600 and top 240 + 2400 = 2640, which is Text44. The result points into the
// constant program and stays valid for the whole run.
const ControlSpec *cellAt(int column, int row)
{
    for (const ControlSpec &control : lamps::program.form.controls)
        if (control.kind == ControlKind::TextBox && control.left == gridLeft + pitch * column
            && control.top == gridTop + pitch * row)
            return &control;
    return nullptr;
}

// A null result means the cell is not graded, which is how the tests tell keyword cells from
// answer cells.
const CellCheck *keyEntry(std::string_view cell)
{
    for (const CellCheck &check : lamps::program.answerKey)
        if (check.cell == cell)
            return &check;
    return nullptr;
}

QColor backOf(const ControlSpec &control)
{
    // A missing or system colour becomes an invalid QColor, which equals neither the pink nor the
    // white, so the comparison fails instead of passing by accident.
    return control.backColor && !control.backColor->isSystem ? QColor(QRgb(control.backColor->rgb)) : QColor();
}

// The white cells in the order a pupil fills them, row by row, with the
// letter each one is meant to hold.
std::vector<std::pair<std::string_view, QString>> answerLetters()
{
    std::vector<std::pair<std::string_view, QString>> letters;
    // Clue 1 yields Text1 д, Text24 ж, Text23 о, Text22 у and Text34 ь; the л at index 4 falls in
    // column 1 + 4 = 5 and is skipped. A letter without a cell is dropped silently here, so
    // keyIsExactlyTheWhiteCells checks that 51 come back.
    for (const Answer &answer : answers) {
        const QString word = QString::fromUtf16(answer.word);
        for (int i = 0; i < word.size(); ++i)
            if (answer.column + i != keywordColumn)
                if (const ControlSpec *cell = cellAt(answer.column + i, answer.row))
                    letters.emplace_back(cell->name, word.mid(i, 1));
    }
    return letters;
}

// Fills every white cell, the first `wrong` of them with the right letter
// in upper case, which counts as wrong.
void fillAnswers(const QuizWindow &window, int wrong)
{
    // Counts cells across all answers: with `wrong` at 2, the first two cells of clue 1 get Д and
    // Ж and the other 49 their proper letters.
    int n = 0;
    for (const auto &[cell, letter] : answerLetters())
        typeInto(window, cell, n++ < wrong ? letter.toUpper() : letter);
}

std::vector<std::string_view> keywordCells()
{
    std::vector<std::string_view> names;
    for (const ControlSpec &control : lamps::program.form.controls)
        if (control.kind == ControlKind::TextBox && !keyEntry(control.name))
            names.push_back(control.name);
    return names;
}

}  // namespace

// Qt Test runs the private slots as tests, and a slot ending in _data supplies the rows for the
// one with the same name before the suffix. Tests that need a window open their own, so no typed
// letter or mark carries over from one row to the next.
class LampsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Called by Qt Test after each test function and each data row, also when a check has failed
    // and returned early, so the old window is gone before the next one opens.
    void cleanup() { window.reset(); }

    void descriptionIsConsistent();
    void picturesAreCompiledIn_data();
    void picturesAreCompiledIn();
    void keywordsArePrefilled_data();
    void keywordsArePrefilled();
    void answersFitTheWhiteCells_data();
    void answersFitTheWhiteCells();
    void keyIsExactlyTheWhiteCells();
    void upperCellCoversItsNeighbour_data();
    void upperCellCoversItsNeighbour();

    void markAtBandEdges_data();
    void markAtBandEdges();
    void keywordCellsDoNotCount_data();
    void keywordCellsDoNotCount();
    void onlyThePictureGrades_data();
    void onlyThePictureGrades();
    void markDisplayShowsTheFrameUntilGraded();
    void tabOrderIsTheWrittenOne();

    void screenReaderNamesTheCells_data();
    void screenReaderNamesTheCells();
    void pictureGradesThroughItsAction();

private:
    std::unique_ptr<QuizWindow> window;
};

void LampsTest::descriptionIsConsistent()
{
    QCOMPARE(clueNumbers(lamps::program.form), "1 2 3 4 5 6 7 8 9 10");
    // No two cells on one square.
    std::map<std::pair<int, int>, std::string_view> squares;
    // emplace reports false when the position is already taken, and the message then names the
    // second cell found there.
    for (const ControlSpec &control : lamps::program.form.controls)
        if (control.kind == ControlKind::TextBox)
            QVERIFY2(squares.emplace(std::pair(control.left, control.top), control.name).second, control.name.data());
    // 51 answer cells plus 21 keyword cells; the keywords have 13 and 9 letters but share one
    // square.
    QCOMPARE(squares.size(), std::size_t(72));
}

void LampsTest::picturesAreCompiledIn_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("units");
    // The size is the drawing's own, not the control's: the panel is 660 by 930 units but is shown
    // at 5775 by 9015 twips, which is why the test also insists on stretch. The three sizes
    // differ, so swapped pictures would be noticed.
    QTest::addRow("panel") << "Image1" << QSize(660, 930);
    QTest::addRow("banner") << "Image2" << QSize(1224, 264);
    QTest::addRow("grade_word") << "Image3" << QSize(1200, 383);
}

void LampsTest::picturesAreCompiledIn()
{
    QFETCH(QString, image);
    QFETCH(QSize, units);
    const ControlSpec *control = findControl(lamps::program.form, image.toStdString());
    QVERIFY(control && control->stretch);
    // The path points into the Qt resources, so a picture that was not compiled in leaves the
    // renderer invalid.
    QSvgRenderer renderer(toQString(control->picture));
    QVERIFY2(renderer.isValid(), control->picture.data());
    QCOMPARE(renderer.defaultSize(), units);
}

void LampsTest::keywordsArePrefilled_data()
{
    QTest::addColumn<int>("column");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("dColumn");
    QTest::addColumn<int>("dRow");
    QTest::addColumn<QString>("word");
    // A keyword is walked by a step in columns and rows. Down goes from row 0 to 12 in column 5,
    // across from column 2 to 10 in row 8, and both meet in the е at column 5, row 8.
    QTest::addRow("down") << keywordColumn << 0 << 0 << 1 << "электрическое";
    QTest::addRow("across") << 2 << 8 << 1 << 0 << "освещение";
}

void LampsTest::keywordsArePrefilled()
{
    QFETCH(int, column);
    QFETCH(int, row);
    QFETCH(int, dColumn);
    QFETCH(int, dRow);
    QFETCH(QString, word);
    window = openWindow(lamps::program);
    QString shown;
    for (int i = 0; i < word.size(); ++i) {
        const ControlSpec *cell = cellAt(column + dColumn * i, row + dRow * i);
        QVERIFY2(cell, qPrintable(word.left(i + 1)));
        QCOMPARE(backOf(*cell), QColor(keywordBack));
        QVERIFY2(!keyEntry(cell->name), cell->name.data());
        shown += shownText(*window, cell->name);
    }
    QCOMPARE(shown, word);
    // The keyword ends at the grid's edge: nothing beyond either end.
    QVERIFY(!cellAt(column - dColumn, row - dRow));
    QVERIFY(!cellAt(column + dColumn * int(word.size()), row + dRow * int(word.size())));
}

void LampsTest::answersFitTheWhiteCells_data()
{
    QTest::addColumn<int>("clue");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("word");
    for (const Answer &answer : answers)
        QTest::addRow("clue_%d", answer.clue) << answer.clue << answer.row << answer.column
                                              << QString::fromUtf16(answer.word);
}

void LampsTest::answersFitTheWhiteCells()
{
    QFETCH(int, clue);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, word);
    window = openWindow(lamps::program);
    for (int i = 0; i < word.size(); ++i) {
        const ControlSpec *cell = cellAt(column + i, row);
        QVERIFY2(cell, qPrintable(word.left(i + 1)));
        if (column + i == keywordColumn) {
            // The keyword letter the answer runs through is already there.
            QCOMPARE(shownText(*window, cell->name), word.mid(i, 1));
            continue;
        }
        QCOMPARE(backOf(*cell), QColor(answerBack));
        QCOMPARE(shownText(*window, cell->name), QString());
        const CellCheck *check = keyEntry(cell->name);
        QVERIFY2(check, cell->name.data());
        QCOMPARE(toQString(check->expected), word.mid(i, 1));
    }
    // For clues 5 and 6 this looks at column -1, where left is 120. Their number labels stand at
    // that left too, but cellAt accepts text boxes only, so they do not count as cells.
    QVERIFY(!cellAt(column - 1, row));
    QVERIFY(!cellAt(column + int(word.size()), row));

    // The clue's number stands one square left of the first cell, 15 twips lower.
    const ControlSpec *first = cellAt(column, row);
    // Counted because the loop alone would pass if the label were missing.
    int labels = 0;
    for (const ControlSpec &control : lamps::program.form.controls)
        if (control.kind == ControlKind::Label && toQString(control.caption) == QString::number(clue)) {
            ++labels;
            QCOMPARE(control.parent, first->parent);
            QCOMPARE(control.left, first->left - pitch);
            QCOMPARE(control.top, first->top + 15);
        }
    QCOMPARE(labels, 1);
}

void LampsTest::keyIsExactlyTheWhiteCells()
{
    const auto letters = answerLetters();
    QCOMPARE(letters.size(), std::size_t(51));
    QCOMPARE(lamps::program.answerKey.size(), letters.size());
    for (const ControlSpec &control : lamps::program.form.controls)
        if (control.kind == ControlKind::TextBox) {
            // The sizes already match, so once each white cell is known to have an entry, no entry
            // is left over for anything else.
            const bool white = std::any_of(letters.begin(), letters.end(),
                                           [&](const auto &letter) { return letter.first == control.name; });
            QCOMPARE(bool(keyEntry(control.name)), white);
        }
}

void LampsTest::upperCellCoversItsNeighbour_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addRow("keyword_over_keyword") << "Text2" << "Text3";
    QTest::addRow("keyword_over_answer") << "Text2" << "Text22";
    QTest::addRow("answer_over_answer") << "Text71" << "Text70";
    QTest::addRow("answer_over_keyword_row") << "Text62" << "Text14";
    QTest::addRow("answer_over_lone_answer") << "Text27" << "Text34";
    QTest::addRow("last_keyword_over_its_neighbour") << "Text13" << "Text12";
    QTest::addRow("cell_over_clue_number") << "Text1" << "Label5";
}

void LampsTest::upperCellCoversItsNeighbour()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    window = openWindow(lamps::program);
    QWidget *top = window->control(upper.toStdString());
    QWidget *bottom = window->control(lower.toStdString());
    QVERIFY(top && bottom);
    // Both rectangles are relative to the parent, so the pair must share one. A sideways overlap
    // is only 15 twips, about a pixel at 96 dpi, hence the check that it is not empty before
    // childAt is asked which control is in front at its centre.
    const QRect overlap = top->geometry() & bottom->geometry();
    QVERIFY(!overlap.isEmpty());
    QCOMPARE(top->parentWidget()->childAt(overlap.center())->objectName(), upper);
}

void LampsTest::markAtBandEdges_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("mark");
    // The rows take both ends of each band, so a limit that is off by one shows up: 45 right means
    // 6 wrong and still gives 4, while 44 gives 3.
    QTest::addRow("all_51") << 51 << "5";
    QTest::addRow("right_50") << 50 << "5";
    QTest::addRow("right_49") << 49 << "4";
    QTest::addRow("right_45") << 45 << "4";
    QTest::addRow("right_44") << 44 << "3";
    QTest::addRow("right_30") << 30 << "3";
    QTest::addRow("right_29") << 29 << "2";
    QTest::addRow("none") << 0 << "2";
}

void LampsTest::markAtBandEdges()
{
    QFETCH(int, right);
    QFETCH(QString, mark);
    window = openWindow(lamps::program);
    fillAnswers(*window, 51 - right);
    click(*window, "Image3");
    QCOMPARE(shownText(*window, "Label3"), mark);
}

void LampsTest::keywordCellsDoNotCount_data()
{
    QTest::addColumn<int>("right");
    QTest::addColumn<QString>("keywordText");
    QTest::addColumn<QString>("mark");
    // At the lower edge of a band, losing a point would lower the mark.
    QTest::addRow("cleared_at_50") << 50 << "" << "5";
    // Neither keyword contains ж, so each pink cell then holds a letter that is not its own.
    QTest::addRow("overwritten_at_45") << 45 << "ж" << "4";
    QTest::addRow("cleared_at_30") << 30 << "" << "3";
    // At the upper edge, gaining one would raise it.
    QTest::addRow("overwritten_at_29") << 29 << "е" << "2";
}

void LampsTest::keywordCellsDoNotCount()
{
    QFETCH(int, right);
    QFETCH(QString, keywordText);
    QFETCH(QString, mark);
    window = openWindow(lamps::program);
    fillAnswers(*window, 51 - right);
    click(*window, "Image3");
    // Grading once before the keywords are touched shows that the mark was right to begin with, so
    // a difference after the second click can only come from the pink cells.
    QCOMPARE(shownText(*window, "Label3"), mark);
    for (std::string_view cell : keywordCells())
        typeInto(*window, cell, keywordText);
    QCOMPARE(shownText(*window, "Text21"), keywordText);  // the pink cells do take input
    click(*window, "Image3");
    QCOMPARE(shownText(*window, "Label3"), mark);
}

void LampsTest::onlyThePictureGrades_data()
{
    QTest::addColumn<QString>("clicked");
    QTest::addColumn<QString>("mark");
    QTest::addRow("title") << "Label1" << "";
    QTest::addRow("banner") << "Image2" << "";
    QTest::addRow("mark_label") << "Label3" << "";
    QTest::addRow("frame") << "Frame1" << "";
    QTest::addRow("clue_panel") << "Image1" << "";
    QTest::addRow("clues") << "Label2" << "";
    // Nothing has been typed, so grading finds 0 right and gives 2; that also shows the click
    // itself works, which the other six rows rely on.
    QTest::addRow("grade_word") << "Image3" << "2";
}

void LampsTest::onlyThePictureGrades()
{
    QFETCH(QString, clicked);
    QFETCH(QString, mark);
    window = openWindow(lamps::program);
    click(*window, clicked.toStdString());
    QCOMPARE(shownText(*window, "Label3"), mark);
}

void LampsTest::markDisplayShowsTheFrameUntilGraded()
{
    window = openWindow(lamps::program);
    // The part of the mark display below the banner, in window pixels.
    QWidget *label = window->control("Label3");
    QWidget *banner = window->control("Image2");
    QRect area(label->mapTo(window.get(), QPoint(0, 0)), label->size());
    area.setTop(banner->mapTo(window.get(), QPoint(0, banner->height())).y());
    // The label is transparent and its top 150 twips lie over the banner, whose colours would show
    // through, so only the part below is examined. That leaves 585 twips, 39 pixels at 96 dpi; the
    // check guards against an area too small to show the digit.
    QVERIFY(area.height() > 20);

    const auto colours = [&] {
        const QImage image = window->grab(area).toImage();
        QSet<QRgb> found;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                found.insert(image.pixel(x, y) & 0xFFFFFF);
        return found;
    };
    QCOMPARE(colours(), QSet<QRgb>{frameBack});
    click(*window, "Image3");
    QCOMPARE(shownText(*window, "Label3"), QString("2"));
    const QSet<QRgb> graded = colours();
    // Only membership is asked for, since smoothed edges of the digit may add blended colours.
    QVERIFY(graded.contains(markColour));
    QVERIFY(graded.contains(frameBack));  // still no box behind the digit
}

void LampsTest::tabOrderIsTheWrittenOne()
{
    // The order the data gives is the one the pupil is meant to follow: the
    // first answer cell, the vertical keyword, one answer cell, the
    // horizontal keyword, the other answer cells by number, and last the
    // keyword cells at the top.
    QStringList meant{"Text1"};
    // Text2 is missing from the vertical keyword here because its tab index is 75; it comes last,
    // after Text25 with 71.
    for (int n = 3; n <= 13; ++n)
        meant << QStringLiteral("Text%1").arg(n);
    meant << "Text34";
    // Text34 is left out because its tab index of 13 puts it between Text13 and Text14, and Text25
    // because it follows Text72. The finished list has 72 names.
    for (int n = 14; n <= 72; ++n)
        if (n != 25 && n != 34)
            meant << QStringLiteral("Text%1").arg(n);
    meant << "Text25" << "Text2";
    QCOMPARE(tabOrder(lamps::program.form), meant);
}

void LampsTest::screenReaderNamesTheCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    // Spoken rows and cells count from 1, so Text1 at column 1, row 1 is heard as row 2, cell 2.
    // Only the first cell of an answer adds the clue number; Text34, the last letter of clue 1,
    // gives just its place.
    QTest::addRow("clue_1_from_its_label") << "Text1" << "строка 2, клетка 2, начало слова 1";
    QTest::addRow("clue_5_at_the_left_edge") << "Text44" << "строка 6, клетка 1, начало слова 5";
    QTest::addRow("clue_10") << "Text71" << "строка 12, клетка 4, начало слова 10";
    QTest::addRow("prefilled_keyword") << "Text25" << "строка 1, клетка 6, ключевое слово";
    QTest::addRow("keywords_cross") << "Text9" << "строка 9, клетка 6, ключевое слово";
    QTest::addRow("answer") << "Text34" << "строка 2, клетка 7";
}

void LampsTest::screenReaderNamesTheCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QCOMPARE(heardCellName(lamps::program, cell.toStdString()), name);
}

void LampsTest::pictureGradesThroughItsAction()
{
    // A pupil who cannot use the mouse asks for the mark through the
    // picture's action; the focus stays in the grid.
    window = openWindow(lamps::program);
    QWidget *picture = window->control("Image3");
    QCOMPARE(ScreenReader::role(picture), QAccessible::Button);
    QCOMPARE(ScreenReader::name(picture), "Щёлкните, чтобы узнать оценку");
    // Three wrong leave 48 right, inside the band from 45 to 49, so the mark must be 4.
    fillAnswers(*window, 3);
    // Read after the typing and just before the action, so the final comparison shows whether the
    // action itself moved the focus.
    QWidget *focused = QApplication::focusWidget();
    QVERIFY(ScreenReader::doAction(picture, QAccessibleActionInterface::pressAction()));
    QCOMPARE(shownText(*window, "Label3"), "4");
    QCOMPARE(ScreenReader::name(window->control("Label3")), "Оценка: 4");
    QCOMPARE(QApplication::focusWidget(), focused);
}

// Supplies main() with the application object that the windows need. The test class is defined in
// a source file, so the moc output for its Q_OBJECT has to be included after it.
QTEST_MAIN(LampsTest)
#include "lamps_test.moc"
