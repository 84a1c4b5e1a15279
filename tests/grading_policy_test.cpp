// What a quiz file grades, straight from the crossword: which squares earn
// points with which letters, the words where whole words count, the letter
// comparison and where each mark starts. One small grid, the teacher's
// choices varied row by row.

#include "quizfile/grading_policy.h"
#include "quizfile/grid_words.h"

#include <QTest>

using namespace quiz;
using namespace quiz::quizfile;

// QTest's data columns and QFETCH carry values by meta-type, so both types are declared before the
// first column uses them, and outside any namespace as the macro requires.
Q_DECLARE_METATYPE(quiz::quizfile::Crossword)
Q_DECLARE_METATYPE(quiz::Comparison)

namespace {

// ЗИМА across, ТОРТ across, ЗОНТ and АИСТ down: the answers in capitals, as
// editors save them; "#" a block, "." no square.
Crossword seasons()
{
    // Squares are stored row by row, so a square's index is row * 4 + column: 3 is the А ending
    // the top row, 15 the last Т. Twelve of the sixteen hold letters.
    const QStringList rows = {QStringLiteral("ЗИМА"), QStringLiteral("О##И"), QStringLiteral("Н.#С"),
                              QStringLiteral("ТОРТ")};
    Crossword crossword;
    crossword.width = 4;
    crossword.height = 4;
    for (const QString &row : rows)
        for (QChar c : row)
            crossword.squares.push_back(
                {.open = c.isLetter(), .block = c == u'#', .letter = c.isLetter() ? QString(c) : QString()});
    // The words are found from the squares, so this comes after the grid is filled.
    crossword.words = gridWords(crossword);
    return crossword;
}

// Each row of the table gets a fresh grid, so no change leaks into the next. The words are already
// found when the change runs: one that opens or blocks squares would have to find them again.
Crossword changed(std::function<void(Crossword &)> change)
{
    Crossword crossword = seasons();
    change(crossword);
    return crossword;
}

// Joined without a separator, so the string's length equals the number of graded squares while
// each letter is one UTF-16 unit.
QString keyLetters(const GradingPolicy &policy)
{
    QString letters;
    for (const GradedSquare &graded : policy.key)
        letters += graded.letter;
    return letters;
}

QString marksFrom(const GradingPolicy &policy)
{
    QStringList marks;
    for (const MarkFrom &band : policy.marks)
        marks << QStringLiteral("%1:%2").arg(band.mark).arg(band.least);
    return marks.join(u' ');
}

}  // namespace

class GradingPolicyTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void gradesAsTheFileSays_data();
    void gradesAsTheFileSays();
    void keyNamesItsSquares();
};

// The default marks expected below fit shares of 90, 70 and 50 % of the points, rounded up. With
// 11 points that is 9.9, 7.7 and 5.5, giving 10, 8 and 6.
void GradingPolicyTest::gradesAsTheFileSays_data()
{
    QTest::addColumn<Crossword>("crossword");
    QTest::addColumn<QString>("key");  // letters in key order
    QTest::addColumn<QList<int>>("words");
    QTest::addColumn<Comparison>("comparison");
    QTest::addColumn<QString>("marks");  // mark:least points, highest first

    using enum Comparison;
    QTest::newRow("every cell, by rows, small letters")
        << seasons() << "зимаоинсторт" << QList<int>{} << IgnoreCase << "5:11 4:9 3:6 2:0";
    QTest::newRow("a given letter earns nothing")
        << changed([](Crossword &c) { c.squares[1].given = QStringLiteral("И"); }) << "змаоинсторт" << QList<int>{}
        << IgnoreCase << "5:10 4:8 3:6 2:0";
    // With two points, 90 % (1.8) and 70 % (1.4) both round up to 2, so the higher mark takes that
    // score and no band for 4 is expected.
    QTest::newRow("keyword cells only") << changed([](Crossword &c) {
        c.counting = Counting::KeywordCells;
        c.squares[3].keyword = true;
        c.squares[15].keyword = true;
    }) << "ат" << QList<int>{} << IgnoreCase
                                        << "5:2 3:1 2:0";
    // Across words come before down words. The four corners are each in two words, so 12 squares
    // give 16 letters, but the points are the 4 words.
    QTest::newRow("whole words, a crossing square in each of its words")
        << changed([](Crossword &c) { c.counting = Counting::WholeWords; }) << "зиматортзонтаист"
        << QList<int>{4, 4, 4, 4} << IgnoreCase << "5:4 4:3 3:2 2:0";
    // ЗИМА is wholly given and drops out; ЗОНТ and АИСТ each lose their given first letter. That
    // leaves lengths 4, 3 and 3, and three points.
    QTest::newRow("whole words, given letters left out, a word wholly given dropped") << changed([](Crossword &c) {
        c.counting = Counting::WholeWords;
        for (const int square : {0, 1, 2, 3})
            c.squares[std::size_t(square)].given = c.squares[std::size_t(square)].letter;
    }) << "тортонтист" << QList<int>{4, 3, 3} << IgnoreCase << "5:3 3:2 2:0";
    QTest::newRow("case matters: capitals kept") << changed([](Crossword &c) { c.caseMatters = true; })
                                                 << "ЗИМАОИНСТОРТ" << QList<int>{} << Exact << "5:11 4:9 3:6 2:0";
    // The grid has no ё, so only the comparison changes here, not the key.
    QTest::newRow("ё is е") << changed([](Crossword &c) { c.yoIsYe = true; }) << "зимаоинсторт" << QList<int>{}
                            << IgnoreCaseYoIsYe << "5:11 4:9 3:6 2:0";
    QTest::newRow("case matters and ё is е") << changed([](Crossword &c) {
        c.caseMatters = true;
        c.yoIsYe = true;
    }) << "ЗИМАОИНСТОРТ" << QList<int>{} << YoIsYe
                                             << "5:11 4:9 3:6 2:0";
    // A share rounds up: 90 % of 12 is 10.8, so 11 points.
    QTest::newRow("the teacher's bands, in points and shares, sorted") << changed([](Crossword &c) {
        // The bands are out of order on purpose, to show the sorting. False marks a number of
        // points; the entry for 5 leaves the flag at its default and is read as a share.
        c.marks = {{QStringLiteral("3"), 6, false},
                   {QStringLiteral("5"), 90},
                   {QStringLiteral("2"), 0, false},
                   {QStringLiteral("4"), 9, false}};
    }) << "зимаоинсторт" << QList<int>{} << IgnoreCase << "5:11 4:9 3:6 2:0";
}

void GradingPolicyTest::gradesAsTheFileSays()
{
    QFETCH(Crossword, crossword);
    QFETCH(QString, key);
    QFETCH(QList<int>, words);
    QFETCH(Comparison, comparison);
    QFETCH(QString, marks);
    const GradingPolicy policy = gradingPolicy(crossword);
    QCOMPARE(keyLetters(policy), key);
    QCOMPARE(QList<int>(policy.words.begin(), policy.words.end()), words);
    // Without words each graded letter is a point; with them each word is one, however many
    // letters it has.
    QCOMPARE(policy.most, words.isEmpty() ? int(key.size()) : int(words.size()));
    QCOMPARE(policy.comparison, comparison);
    QCOMPARE(marksFrom(policy), marks);
}

void GradingPolicyTest::keyNamesItsSquares()
{
    // Each check is on the square that holds its letter: the window puts
    // it on that square's cell.
    Crossword crossword = seasons();
    // Whole words put the key in word order and repeat the corners, so a key position is no longer
    // a square's index: the fifth check is the Т of ТОРТ, on square 12.
    crossword.counting = Counting::WholeWords;
    // The loop binds to a data member of the returned policy, which keeps that temporary alive
    // until the loop ends. The grid's capitals are lowered because the key holds small letters
    // when case is ignored.
    for (const GradedSquare &graded : gradingPolicy(crossword).key)
        QCOMPARE(crossword.squares[std::size_t(graded.square)].letter.toLower(), graded.letter);
}

QTEST_APPLESS_MAIN(GradingPolicyTest)
#include "grading_policy_test.moc"
