// The space portraits crossword: its grid hangs together, only the dark
// keyword row decides the mark shown in the editable mark display, the portraits
// are compiled in, and a pupil's keyboard walks the cells in order.

#include "live_window.h"
#include "screen_reader.h"
#include "space_portraits.h"

#include <QImage>
#include <QSet>
#include <QSvgRenderer>
#include <QTest>

#include <algorithm>
#include <map>
#include <vector>

using namespace quiz;
using namespace quiz::testing;

namespace {

const QuizProgram &program() { return space_portraits::program; }
const FormSpec &form() { return program().form; }

// The dark row as the pupil sees it, left to right: Text7 stands left of Text6.
const std::vector<std::string_view> keywordRow{"Text1", "Text2", "Text3", "Text4",
                                               "Text5", "Text7", "Text6", "Text8"};
const QStringList rightLetters{"т", "у", "р", "б", "и", "н", "е", "р"};

std::vector<const ControlSpec *> gridCells()
{
    return textBoxesIn(form(), "Frame1");
}

bool inKeywordRow(std::string_view name)
{
    return std::find(keywordRow.begin(), keywordRow.end(), name) != keywordRow.end();
}

// The right letters of the dark row, left to right, with a wrong one in the
// given columns.
QStringList withWrong(QList<int> columns)
{
    QStringList letters = rightLetters;
    for (int column : columns)
        letters[column] = QStringLiteral("ж");
    return letters;
}

}  // namespace

class SpacePortraitsTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { window = openWindow(program()); }
    void cleanup() { window.reset(); }

    void descriptionIsConsistent();
    void keywordRowIsTheKey();
    void everyWordStartsAtItsClueNumber();

    void markFollowsTheKeyword_data();
    void markFollowsTheKeyword();
    void verticalWordsNeverCount_data();
    void verticalWordsNeverCount();
    void swappingColumns5And6LosesTwoPoints_data();
    void swappingColumns5And6LosesTwoPoints();
    void gradingReplacesThePupilsOwnMark_data();
    void gradingReplacesThePupilsOwnMark();

    void tabOrderIsTheWrittenOne();
    void portraitsAreCompiledIn_data();
    void portraitsAreCompiledIn();

    void screenReaderNamesTheCells_data();
    void screenReaderNamesTheCells();

private:
    void typeKeyword(const QStringList &letters);
    void grade(bool bySpace = false);
    QString mark() const { return shownText(*window, "Text48"); }
    std::unique_ptr<QuizWindow> window;
};

// Types the dark row left to right; a missing letter clears its cell.
void SpacePortraitsTest::typeKeyword(const QStringList &letters)
{
    for (std::size_t i = 0; i < keywordRow.size(); ++i)
        typeInto(*window, keywordRow[i], letters.value(int(i)));
}

void SpacePortraitsTest::grade(bool bySpace)
{
    if (bySpace)
        pressSpace(*window, "Command1");
    else
        click(*window, "Command1");
}

void SpacePortraitsTest::descriptionIsConsistent()
{
    QCOMPARE(clueNumbers(space_portraits::program.form), "1 2 3 4 5 6 7 8");
    QCOMPARE(toQString(program().markDisplay), "Text48");
    QCOMPARE(findControl(form(), "Text48")->kind, ControlKind::TextBox);
}

void SpacePortraitsTest::keywordRowIsTheKey()
{
    // The dark cells form one row of neighbours; read left to right they are
    // the key's cells in key order and spell the keyword. No other cell is
    // dark, and no other cell is graded.
    const std::vector<const ControlSpec *> cells = gridCells();
    QCOMPARE(cells.size(), std::size_t(47));
    std::vector<const ControlSpec *> dark;
    for (const ControlSpec *c : cells) {
        QCOMPARE(c->kind, ControlKind::TextBox);
        const bool isDark = c->backColor == rgb(0x9711C4);
        QCOMPARE(isDark, inKeywordRow(c->name));
        if (isDark)
            dark.push_back(c);
        else
            QCOMPARE(c->backColor, rgb(0xC08DF8));
    }
    std::sort(dark.begin(), dark.end(), [](auto *a, auto *b) { return a->left < b->left; });
    QCOMPARE(std::size_t(program().answerKey.size()), keywordRow.size());
    QCOMPARE(dark.size(), keywordRow.size());
    QString word;
    for (std::size_t i = 0; i < dark.size(); ++i) {
        QCOMPARE(dark[i]->top, dark.front()->top);
        if (i > 0)
            QCOMPARE(dark[i]->left - dark[i - 1]->left, 480);
        QCOMPARE(toQString(dark[i]->name), toQString(keywordRow[i]));
        QCOMPARE(toQString(program().answerKey[i].cell), toQString(dark[i]->name));
        word += toQString(program().answerKey[i].expected);
    }
    QCOMPARE(word, QStringLiteral("турбинер"));
}

void SpacePortraitsTest::everyWordStartsAtItsClueNumber()
{
    // Columns of cells, each a run of neighbours without gaps crossing the
    // keyword row; the top cell of column n-1 holds the clue number n, every
    // other cell starts empty, and no two cells share a place.
    std::map<int, std::vector<const ControlSpec *>> columns;
    for (const ControlSpec *c : gridCells())
        columns[c->left].push_back(c);
    QCOMPARE(columns.size(), std::size_t(8));
    const int keywordTop = findControl(form(), "Text1")->top;
    int number = 1;
    for (auto &[left, column] : columns) {
        std::sort(column.begin(), column.end(), [](auto *a, auto *b) { return a->top < b->top; });
        for (std::size_t i = 1; i < column.size(); ++i)
            QCOMPARE(column[i]->top - column[i - 1]->top, 480);
        QVERIFY(column.front()->top < keywordTop && column.back()->top > keywordTop);
        QCOMPARE(toQString(column.front()->text), QString::number(number));
        for (std::size_t i = 1; i < column.size(); ++i)
            QCOMPARE(toQString(column[i]->text), QString());
        ++number;
    }
}

void SpacePortraitsTest::markFollowsTheKeyword_data()
{
    QTest::addColumn<QStringList>("letters");  // the dark row, left to right
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<QString>("expectedMark");
    QTest::addRow("8_click") << rightLetters << false << "5";
    QTest::addRow("8_space") << rightLetters << true << "5";
    // Seven right, whichever letter is wrong: every key cell is read.
    for (int i = 0; i < 8; ++i)
        QTest::addRow("7_wrong_column_%d", i) << withWrong({i}) << (i % 2 == 1) << "4";
    QTest::addRow("6") << withWrong({0, 7}) << false << "4";
    QTest::addRow("5") << withWrong({1, 3, 5}) << true << "3";
    QTest::addRow("4") << withWrong({0, 2, 4, 6}) << false << "2";
    QTest::addRow("4_cleared") << QStringList{"т", "у", "р", "б"} << true << "2";
    QTest::addRow("0_empty") << QStringList() << false << "2";
    // The keyword has р twice; a Latin p looks the same but is no match.
    QTest::addRow("latin_p_twice") << QStringList{"т", "у", "p", "б", "и", "н", "е", "p"} << false << "4";
    QTest::addRow("upper_case_one") << QStringList{"Т", "у", "р", "б", "и", "н", "е", "р"} << false << "4";
    QTest::addRow("yo_for_ye") << QStringList{"т", "у", "р", "б", "и", "н", "ё", "р"} << true << "4";
}

void SpacePortraitsTest::markFollowsTheKeyword()
{
    QFETCH(QStringList, letters);
    QFETCH(bool, bySpace);
    QFETCH(QString, expectedMark);
    QCOMPARE(mark(), QString());  // an empty box before the first grading
    typeKeyword(letters);
    grade(bySpace);
    QCOMPARE(mark(), expectedMark);
}

void SpacePortraitsTest::verticalWordsNeverCount_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("others");  // "column": the keyword letter of the cell's column
    QTest::addColumn<QString>("expectedMark");
    QTest::addRow("keyword_empty_others_column_letters") << QStringList() << "column" << "2";
    QTest::addRow("keyword_empty_others_filled") << QStringList() << "р" << "2";
    QTest::addRow("keyword_right_others_cleared") << rightLetters << "" << "5";
    QTest::addRow("keyword_right_others_junk") << rightLetters << "Жж 9" << "5";
    QTest::addRow("keyword_5_others_column_letters") << withWrong({0, 5, 6}) << "column" << "3";
}

void SpacePortraitsTest::verticalWordsNeverCount()
{
    QFETCH(QStringList, letters);
    QFETCH(QString, others);
    QFETCH(QString, expectedMark);
    std::map<int, int> columnOfLeft;
    for (const ControlSpec *c : gridCells())
        columnOfLeft[c->left];
    int column = 0;
    for (auto &[left, number] : columnOfLeft)
        number = column++;
    int typed = 0;
    for (const ControlSpec *c : gridCells()) {
        if (inKeywordRow(c->name))
            continue;
        typeInto(*window, c->name, others == "column" ? rightLetters[columnOfLeft[c->left]] : others);
        ++typed;
    }
    QCOMPARE(typed, 39);
    typeKeyword(letters);
    grade();
    QCOMPARE(mark(), expectedMark);
}

void SpacePortraitsTest::swappingColumns5And6LosesTwoPoints_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("before");
    QTest::addColumn<QString>("after");
    QTest::addRow("from_8") << rightLetters << 8 << "5" << "4";
    QTest::addRow("from_7") << withWrong({0}) << 7 << "4" << "3";
    QTest::addRow("from_6") << withWrong({2, 7}) << 6 << "4" << "2";
}

void SpacePortraitsTest::swappingColumns5And6LosesTwoPoints()
{
    QFETCH(QStringList, letters);
    QFETCH(int, score);
    QFETCH(QString, before);
    QFETCH(QString, after);
    typeKeyword(letters);
    QCOMPARE(scoreOf(program(), *window), score);
    grade();
    QCOMPARE(mark(), before);
    letters.swapItemsAt(5, 6);  // "е" under clue 6, "н" under clue 7
    typeKeyword(letters);
    QCOMPARE(scoreOf(program(), *window), score - 2);
    grade(true);
    QCOMPARE(mark(), after);
}

void SpacePortraitsTest::gradingReplacesThePupilsOwnMark_data()
{
    QTest::addColumn<QStringList>("letters");
    QTest::addColumn<QString>("ownMark");
    QTest::addColumn<QString>("expectedMark");
    QTest::addRow("5_over_2") << QStringList() << "5" << "2";
    QTest::addRow("word_over_5") << rightLetters << "отлично" << "5";
    QTest::addRow("same_mark") << withWrong({4}) << "4" << "4";
}

void SpacePortraitsTest::gradingReplacesThePupilsOwnMark()
{
    QFETCH(QStringList, letters);
    QFETCH(QString, ownMark);
    QFETCH(QString, expectedMark);
    typeKeyword(letters);
    grade();
    QCOMPARE(mark(), expectedMark);
    // The box is an ordinary editable field: the pupil may write a mark of
    // their own, and the next grading puts the real one back.
    typeInto(*window, "Text48", ownMark);
    QCOMPARE(mark(), ownMark);
    grade();
    QCOMPARE(mark(), expectedMark);
    QCOMPARE(cell(*window, "Text48")->text(), expectedMark);
}

void SpacePortraitsTest::tabOrderIsTheWrittenOne()
{
    const QStringList order = tabOrder(form());
    QCOMPARE(order.size(), 49);
    // The dark row first, column 6 before column 5; the first cell of word 1
    // comes after the button and the mark display.
    QCOMPARE(order.mid(0, 8), QStringList({"Text1", "Text2", "Text3", "Text4", "Text5", "Text6", "Text7", "Text8"}));
    QCOMPARE(order.mid(46), QStringList({"Command1", "Text48", "Text9"}));
}

void SpacePortraitsTest::portraitsAreCompiledIn_data()
{
    QTest::addColumn<QString>("image");
    QTest::addColumn<QSize>("size");
    QTest::addColumn<bool>("inColour");
    QTest::addRow("Image1_officer") << "Image1" << QSize(109, 127) << true;
    QTest::addRow("Image2_designer") << "Image2" << QSize(138, 190) << false;
    QTest::addRow("Image3_cosmonaut") << "Image3" << QSize(125, 150) << false;
}

void SpacePortraitsTest::portraitsAreCompiledIn()
{
    QFETCH(QString, image);
    QFETCH(QSize, size);
    QFETCH(bool, inColour);
    const ControlSpec *described = findControl(form(), image.toStdString());
    QVERIFY(described && described->stretch);
    QSvgRenderer renderer(toQString(described->picture));
    QVERIFY2(renderer.isValid(), qPrintable(toQString(described->picture)));
    QCOMPARE(renderer.defaultSize(), size);

    // The window shows the picture: many shades, none of them the window's
    // purple showing through; colourful only where a colour portrait is due.
    QWidget *picture = window->control(described->name);
    QVERIFY(picture);
    QImage shot = picture->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const int inset = 3;  // past a border line
    QSet<QRgb> shades;
    int colourful = 0, purple = 0, total = 0;
    for (int y = inset; y < shot.height() - inset; ++y)
        for (int x = inset; x < shot.width() - inset; ++x) {
            const QColor c = shot.pixelColor(x, y);
            shades.insert(c.rgb());
            const int spread = std::max({c.red(), c.green(), c.blue()}) - std::min({c.red(), c.green(), c.blue()});
            colourful += spread > 40 ? 1 : 0;
            purple += c.rgb() == QColor(0x9A35B7).rgb() ? 1 : 0;
            ++total;
        }
    QVERIFY2(shades.size() > 50, qPrintable(QString::number(shades.size())));
    QCOMPARE(purple, 0);
    if (inColour)
        QVERIFY2(colourful > total / 20, qPrintable(QStringLiteral("%1 of %2").arg(colourful).arg(total)));
    else
        QCOMPARE(colourful, 0);
}

void SpacePortraitsTest::screenReaderNamesTheCells_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addRow("clue_8_in_the_top_row") << "Text42" << "строка 1, клетка 8, начало слова 8";
    QTest::addRow("clue_1") << "Text9" << "строка 2, клетка 1, начало слова 1";
    QTest::addRow("keyword_first") << "Text1" << "строка 5, клетка 1, ключевое слово";
    QTest::addRow("keyword_sixth_is_Text7") << "Text7" << "строка 5, клетка 6, ключевое слово";
    QTest::addRow("plain") << "Text26" << "строка 4, клетка 4";
}

void SpacePortraitsTest::screenReaderNamesTheCells()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    QCOMPARE(heardCellName(space_portraits::program, cell.toStdString()), name);
}

QTEST_MAIN(SpacePortraitsTest)
#include "space_portraits_test.moc"
