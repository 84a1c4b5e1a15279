// The space keyword crossword: its grid hangs together, only the keyword
// column decides the mark, and a pupil's keyboard walks the cells in order.

#include "live_window.h"
#include "screen_reader.h"
#include "space_keyword.h"

#include <QImage>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace quiz;
using namespace quiz::testing;

namespace {

const FormSpec &form() { return space_keyword::program.form; }

// The black column, top to bottom, as the pupil sees it.
const std::vector<std::string_view> keywordCells{"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7"};

// Nothing here relies on the order of the result; tests that need one sort by left or top
// themselves.
std::vector<const ControlSpec *> gridCells()
{
    return textBoxesIn(form(), "Frame1");
}

// Decides by name, not by colour, so that keywordColumnIsTheKey can hold the colours against it.
bool isKeywordCell(std::string_view name)
{
    return std::find(keywordCells.begin(), keywordCells.end(), name) != keywordCells.end();
}

// Mean colour of a rectangle of an image.
QColor meanColour(const QImage &image, QRect area)
{
    // The area must lie inside the image and must not be empty: with no pixel counted, n stays 0
    // and the division below fails.
    long r = 0, g = 0, b = 0, n = 0;
    // QRect::bottom() and right() are the last row and column inside the rectangle, hence <=.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c = image.pixelColor(x, y);
            r += c.red(), g += c.green(), b += c.blue(), ++n;
        }
    return QColor(int(r / n), int(g / n), int(b / n));
}

}  // namespace

// Qt Test runs the private slots as tests, one at a time. A slot ending in _data supplies the rows
// for the test of the same name without the suffix, so the two must be renamed together.
class SpaceKeywordTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Called before each test and again before each data row, so no row sees letters or a mark
    // left by another.
    void init() { window = openWindow(space_keyword::program); }
    // Qt Test calls this after a failed test too, so the old window is gone before the next one
    // opens.
    void cleanup() { window.reset(); }

    void descriptionIsConsistent();
    void keywordColumnIsTheKey();
    void everyWordStartsAtItsClueNumber();

    void markFollowsTheKeyword_data();
    void markFollowsTheKeyword();
    void ordinaryCellsNeverCount_data();
    void ordinaryCellsNeverCount();
    void gradingAgainReadsTheCurrentAnswers();

    void tabOrderIsTheWrittenOne();
    void pictureIsCompiledIn();

    void screenReaderNamesTheCells_data();
    void screenReaderNamesTheCells();

private:
    // Kept out of the slots because it is a helper, not a test.
    void typeKeyword(const QStringList &letters);
    std::unique_ptr<QuizWindow> window;
};

// QStringList::value() yields an empty string past the end of the list, so a short list clears the
// remaining cells: five letters fill Text1 to Text5 and empty Text6 and Text7.
void SpaceKeywordTest::typeKeyword(const QStringList &letters)
{
    for (std::size_t i = 0; i < keywordCells.size(); ++i)
        typeInto(*window, keywordCells[i], letters.value(int(i)));
}

void SpaceKeywordTest::descriptionIsConsistent()
{
    QCOMPARE(clueNumbers(space_keyword::program.form), "1 2 3 4 5 6");
}

void SpaceKeywordTest::keywordColumnIsTheKey()
{
    // The cells of the black column, read top to bottom, are the key's cells
    // in key order, and their letters spell the keyword. No other cell is
    // black, and no other cell is graded.
    const std::vector<const ControlSpec *> cells = gridCells();
    // Row by row that is 6 + 6 + 8 + 3 + 7 + 5 + 1 cells.
    QCOMPARE(cells.size(), std::size_t(36));
    std::vector<const ControlSpec *> black;
    for (const ControlSpec *c : cells) {
        QCOMPARE(c->kind, ControlKind::TextBox);
        const bool dark = c->backColor == rgb(0x000000);
        // Works in both directions: a black cell outside the list fails, and so does a listed cell
        // that is not black.
        QCOMPARE(dark, isKeywordCell(c->name));
        QCOMPARE(c->foreColor, dark ? rgb(0xFFFFFF) : rgb(0x000000));
        if (dark)
            black.push_back(c);
    }
    std::sort(black.begin(), black.end(), [](auto *a, auto *b) { return a->top < b->top; });
    // Must come before the loop, which indexes the key by the position in black; a failed QCOMPARE
    // leaves the function at once.
    QCOMPARE(std::size_t(space_keyword::program.answerKey.size()), black.size());
    QString word;
    for (std::size_t i = 0; i < black.size(); ++i) {
        QCOMPARE(black[i]->left, black.front()->left);
        // 480 twips are a third of an inch, or 32 pixels at 96 dpi.
        if (i > 0)
            QCOMPARE(black[i]->top - black[i - 1]->top, 480);
        QCOMPARE(toQString(space_keyword::program.answerKey[i].cell), toQString(black[i]->name));
        word += toQString(space_keyword::program.answerKey[i].expected);
    }
    QCOMPARE(word, QStringLiteral("спираль"));
}

void SpaceKeywordTest::everyWordStartsAtItsClueNumber()
{
    // Rows of cells, each a run of neighbours without gaps; the first cell of
    // row n-1 holds the clue number n, every other cell starts empty, and no
    // two cells share a place.
    std::map<int, std::vector<const ControlSpec *>> rows;
    for (const ControlSpec *c : gridCells())
        rows[c->top].push_back(c);
    QCOMPARE(rows.size(), std::size_t(7));
    int rowNumber = 0;
    // std::map iterates by ascending key, so the rows come from top to bottom and rowNumber
    // matches the row in the cell table.
    for (auto &[top, row] : rows) {
        std::sort(row.begin(), row.end(), [](auto *a, auto *b) { return a->left < b->left; });
        // An exact step also rules out duplicates: two cells in one place would be 0 apart.
        for (std::size_t i = 1; i < row.size(); ++i)
            QCOMPARE(row[i]->left - row[i - 1]->left, 480);
        // The seventh row holds only the keyword's last letter and starts no word, so its cell
        // must be empty.
        const bool numbered = rowNumber < 6;
        QCOMPARE(toQString(row.front()->text), numbered ? QString::number(rowNumber + 1) : QString());
        for (std::size_t i = 1; i < row.size(); ++i)
            QCOMPARE(toQString(row[i]->text), QString());
        ++rowNumber;
    }
}

void SpaceKeywordTest::markFollowsTheKeyword_data()
{
    QTest::addColumn<QStringList>("letters");  // Text1 to Text7
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<QString>("mark");
    const QStringList right{"с", "п", "и", "р", "а", "л", "ь"};
    QTest::addRow("all_7_click") << right << false << "5";
    QTest::addRow("all_7_space") << right << true << "5";
    // Six right, whichever letter is missing: every key cell is read.
    for (int i = 0; i < 7; ++i) {
        QStringList six = right;
        six[i].clear();
        // Odd values of i grade with the space bar and even ones with a click, so both ways are
        // tried without doubling the rows.
        QTest::addRow("6_without_Text%d", i + 1) << six << (i % 2 == 1) << "4";
    }
    // The next three rows test the limits of the band for a 3: five and four right letters are
    // inside it, three fall below.
    QTest::addRow("5") << QStringList{"с", "п", "и", "р", "а"} << false << "3";
    QTest::addRow("4_space") << QStringList{"", "", "", "р", "а", "л", "ь"} << true << "3";
    QTest::addRow("3") << QStringList{"с", "", "и", "", "а"} << false << "2";
    QTest::addRow("0_empty") << QStringList() << false << "2";
    QTest::addRow("upper_case_all") << QStringList{"С", "П", "И", "Р", "А", "Л", "Ь"} << false << "2";
    QTest::addRow("upper_case_one") << QStringList{"С", "п", "и", "р", "а", "л", "ь"} << true << "4";
    // Latin c, p and a look the same but are other letters.
    QTest::addRow("latin_look_alikes") << QStringList{"c", "п", "и", "p", "a", "л", "ь"} << false << "3";
    // The blank is not trimmed before comparing, so the first cell is wrong and six right letters
    // remain.
    QTest::addRow("letter_and_space") << QStringList{"с ", "п", "и", "р", "а", "л", "ь"} << false << "4";
    // The word goes into Text1 and the other six cells are cleared, so spelling it in one place
    // earns nothing.
    QTest::addRow("whole_word_in_one") << QStringList{"спираль"} << false << "2";
}

void SpaceKeywordTest::markFollowsTheKeyword()
{
    QFETCH(QStringList, letters);
    QFETCH(bool, bySpace);
    QFETCH(QString, mark);
    typeKeyword(letters);
    if (bySpace)
        pressSpace(*window, "Command1");
    else
        click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), mark);
}

void SpaceKeywordTest::ordinaryCellsNeverCount_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("others");  // "row": the keyword letter of the cell's row
    QTest::addColumn<QString>("mark");
    const QStringList right{"с", "п", "и", "р", "а", "л", "ь"};
    QTest::addRow("keyword_empty_others_row_letters") << QStringList() << "row" << "2";
    QTest::addRow("keyword_empty_others_filled") << QStringList() << "с" << "2";
    QTest::addRow("keyword_right_others_cleared") << right << "" << "5";
    QTest::addRow("keyword_right_others_upper") << right << "Ж" << "5";
    // The third keyword cell is empty while its neighbours in that row hold "и". If one of them
    // counted, the score would be 7 and the mark a 5.
    QTest::addRow("keyword_6_others_row_letters") << QStringList{"с", "п", "", "р", "а", "л", "ь"} << "row" << "4";
}

void SpaceKeywordTest::ordinaryCellsNeverCount()
{
    QFETCH(QStringList, letters);
    QFETCH(QString, others);
    QFETCH(QString, mark);
    const QStringList right{"с", "п", "и", "р", "а", "л", "ь"};
    std::map<int, int> rowOfTop;
    // Indexing alone creates the entry; the numbers follow below, once all tops are known and the
    // map has them in order. The topmost row becomes 0, the lowest 6, which are valid indexes into
    // right.
    for (const ControlSpec *c : gridCells())
        rowOfTop[c->top];
    int row = 0;
    for (auto &[top, number] : rowOfTop)
        number = row++;
    int typed = 0;
    for (const ControlSpec *c : gridCells()) {
        if (isKeywordCell(c->name))
            continue;
        typeInto(*window, c->name, others == "row" ? right[rowOfTop[c->top]] : others);
        ++typed;
    }
    // 36 cells less the 7 of the keyword; this also proves that the loop did not skip its work.
    QCOMPARE(typed, 29);
    typeKeyword(letters);
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), mark);
}

void SpaceKeywordTest::gradingAgainReadsTheCurrentAnswers()
{
    QCOMPARE(shownText(*window, "L2"), QString());  // no mark before the first grading
    typeKeyword({"с", "п", "и", "р", "а", "л", "ь"});
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "5");
    // A second grading without changes must start counting afresh; a running total would reach 14.
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "5");
    typeInto(*window, "Text4", QString());
    pressSpace(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "4");
    // With Text4 still empty, two more wrong letters leave four right, a 3. Restoring Text4 makes
    // five, still a 3, and restoring Text7 makes six, a 4.
    typeInto(*window, "Text1", QStringLiteral("ы"));
    typeInto(*window, "Text7", QStringLiteral("ы"));
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "3");
    typeInto(*window, "Text4", QStringLiteral("р"));
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "3");
    typeInto(*window, "Text7", QStringLiteral("ь"));
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "4");
}

void SpaceKeywordTest::tabOrderIsTheWrittenOne()
{
    const QStringList order = tabOrder(form());
    // The 36 cells and the button. The labels and the frame have tab indexes too, but are no
    // stops.
    QCOMPARE(order.size(), 37);
    // The keyword column first, top to bottom, and the button last.
    QCOMPARE(order.mid(0, 8), QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}));
    QCOMPARE(order.last(), "Command1");
}

void SpaceKeywordTest::pictureIsCompiledIn()
{
    // A resource that is not linked in loads as a null image of size 0 by 0 and fails here.
    QCOMPARE(QImage(QStringLiteral(":/space_keyword/nebula.png")).size(), QSize(280, 222));
    // The nebula fills the framed picture: its red star in the middle, dark
    // sky in the corners. Without the picture the window's blue would show.
    QWidget *picture = window->control("Image1");
    QVERIFY(picture);
    QImage image = picture->grab().toImage();
    image.setDevicePixelRatio(1);
    const int w = image.width(), h = image.height();
    // Patches are fractions of the picture, so they scale with it. At 96 dpi it is 361 by 161
    // pixels, and this one is 25 by 14 pixels, starting at 168, 73.
    const QColor star = meanColour(image, QRect(w / 2 - w / 28, h / 2 - h / 22, w / 14, h / 11));
    QVERIFY2(star.red() > star.blue() + 60 && star.red() > star.green() + 60, qPrintable(star.name()));
    // The extra 2 pixels step over the border line.
    const QColor corner = meanColour(image, QRect(w / 50 + 2, h / 50 + 2, w / 10, h / 10));
    QVERIFY2(corner.lightness() < 60, qPrintable(corner.name()));
}

void SpaceKeywordTest::screenReaderNamesTheCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    // Spoken rows and cells count from 1, and cells from the grid's left edge, not from the word's
    // start: Text8 is in column 1 of row 0.
    QTest::addRow("clue_1") << "Text8" << "строка 1, клетка 2, начало слова 1";
    QTest::addRow("clue_3_at_the_left_edge") << "Text22" << "строка 3, клетка 1, начало слова 3";
    QTest::addRow("keyword_top") << "Text1" << "строка 1, клетка 4, ключевое слово";
    QTest::addRow("keyword_bottom") << "Text7" << "строка 7, клетка 4, ключевое слово";
    QTest::addRow("plain") << "Text35" << "строка 6, клетка 5";
}

void SpaceKeywordTest::screenReaderNamesTheCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QCOMPARE(heardCellName(space_keyword::program, cell.toStdString()), name);
}

// Supplies main(). The .moc include below is needed because the Q_OBJECT class is defined in a
// .cpp file.
QTEST_MAIN(SpaceKeywordTest)
#include "space_keyword_test.moc"
