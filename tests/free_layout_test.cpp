// The free-form layout engine, by the properties a teacher relies on, over
// the school word lists of the layout benchmark and a few lists made to
// catch one fault each: every word in one connected group, crossings on
// equal letters only, no stray runs of letters, within 25 x 25, the same
// grid every time, another one for the next variant; and the words that
// cannot join named.

#include "quizfile/free_crossword.h"
#include "quizfile/grid_words.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>

using namespace quiz::quizfile;
using namespace Qt::Literals::StringLiterals;

class FreeLayoutTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keepsItsPromises_data();
    void keepsItsPromises();
    void namesWordsThatCannotJoin_data();
    void namesWordsThatCannotJoin();
    void keepsItsPromisesForRandomWords();
    void keepsTheGridsOnceMade_data();
    void keepsTheGridsOnceMade();
};

namespace {

// The answers of a word list: what stands before the dash.
QStringList answersOf(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(path));
    QStringList answers;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(u'\n'))
        if (const qsizetype dash = line.indexOf(u'—'); dash > 0 && !line.startsWith(u'#'))
            answers.push_back(line.left(dash).trimmed());
    return answers;
}

QString folded(QString text, bool yoIsYe)
{
    return yoIsYe ? text.replace(u'ё', u'е') : text;
}

bool sameGrid(const FreeLayout &a, const FreeLayout &b)
{
    return a.width == b.width && a.height == b.height
           && std::equal(a.words.begin(), a.words.end(), b.words.begin(), b.words.end(),
                         [](const FreePlacement &x, const FreePlacement &y) {
                             return x.placed == y.placed && x.row == y.row && x.column == y.column
                                    && x.across == y.across;
                         });
}

// The open squares reachable from the first one through open neighbours.
int reachable(const Crossword &crossword)
{
    std::vector<bool> seen(crossword.squares.size());
    std::vector<int> todo;
    const auto first = std::find_if(crossword.squares.begin(), crossword.squares.end(),
                                    [](const Square &s) { return s.open; });
    todo.push_back(int(first - crossword.squares.begin()));
    seen[std::size_t(todo.back())] = true;
    int count = 0;
    while (!todo.empty()) {
        const int at = todo.back();
        todo.pop_back();
        ++count;
        const int row = at / crossword.width, column = at % crossword.width;
        const int next[4][2] = {{row - 1, column}, {row + 1, column}, {row, column - 1}, {row, column + 1}};
        for (const auto &[r, c] : next) {
            const int n = r * crossword.width + c;
            if (r >= 0 && c >= 0 && r < crossword.height && c < crossword.width && crossword.at(r, c).open
                && !seen[std::size_t(n)]) {
                seen[std::size_t(n)] = true;
                todo.push_back(n);
            }
        }
    }
    return count;
}

// What the grid of a layout breaks of the engine's promises, for the words it
// placed; empty where it keeps them all.
QString brokenPromise(const QStringList &words, bool yoIsYe, const FreeLayout &layout)
{
    if (layout.width > largestGridSide || layout.height > largestGridSide)
        return QStringLiteral("%1 x %2 is larger than the largest grid").arg(layout.width).arg(layout.height);
    std::vector<PlacedAnswer> placed;
    int letters = 0;
    for (qsizetype i = 0; i < words.size(); ++i) {
        const FreePlacement &at = layout.words[std::size_t(i)];
        const int length = int(words[i].size());
        if (!at.placed)
            continue;
        if (at.row < 0 || at.column < 0 || at.row + (at.across ? 1 : length) > layout.height
            || at.column + (at.across ? length : 1) > layout.width)
            return QStringLiteral("%1 lies outside the grid").arg(words[i]);
        placed.push_back({.word = words[i], .row = at.row, .column = at.column, .across = at.across});
        letters += length;
    }
    if (placed.empty())
        return QStringLiteral("nothing placed");
    Crossword crossword;
    fillAnswers(crossword, layout.width, layout.height, placed);
    // Each word reads from its squares, so every crossing has equal letters.
    for (const PlacedAnswer &answer : placed) {
        QString read;
        for (int k = 0; k < int(answer.word.size()); ++k)
            read += crossword.at(answer.row + (answer.across ? 0 : k), answer.column + (answer.across ? k : 0)).letter;
        if (folded(read, yoIsYe) != folded(answer.word, yoIsYe))
            return QStringLiteral("%1 reads %2").arg(answer.word, read);
    }
    // The runs a reader sees in the grid are the words and nothing else.
    std::vector<Word> runs = gridWords(crossword);
    std::vector<Word> laid = crossword.words;
    const auto byStart = [](const Word &a, const Word &b) {
        return std::pair(a.squares.front(), a.across) < std::pair(b.squares.front(), b.across);
    };
    std::sort(runs.begin(), runs.end(), byStart);
    std::sort(laid.begin(), laid.end(), byStart);
    const auto sameSquares = [](const Word &a, const Word &b) { return a.squares == b.squares; };
    if (!std::equal(runs.begin(), runs.end(), laid.begin(), laid.end(), sameSquares))
        return QStringLiteral("%1 runs of letters for %2 words").arg(runs.size()).arg(laid.size());
    // One group: every open square reached from the first.
    const int open = int(
        std::count_if(crossword.squares.begin(), crossword.squares.end(), [](const Square &s) { return s.open; }));
    if (reachable(crossword) != open)
        return QStringLiteral("more than one group");
    if (letters - open != layout.crossings)
        return QStringLiteral("%1 crossings said, %2 in the grid").arg(layout.crossings).arg(letters - open);
    return {};
}

}  // namespace

void FreeLayoutTest::keepsItsPromises_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("yoIsYe");

    const QDir lists(QStringLiteral(QUIZ_WORD_LISTS_DIR));
    const QStringList names = lists.entryList({QStringLiteral("*.crossword")}, QDir::Files, QDir::Name);
    if (names.size() < 12)
        qFatal("the word lists are missing from %s", QUIZ_WORD_LISTS_DIR);
    for (const QString &name : names)
        QTest::addRow("%s", qPrintable(name)) << answersOf(lists.filePath(name)) << false;
    // One word inside another must not lie along it, nor touch its end.
    QTest::newRow("words inside words") << QStringList{u"кот"_s, u"котёл"_s, u"скот"_s, u"от"_s, u"лото"_s} << false;
    QTest::newRow("the same word twice") << QStringList{u"мама"_s, u"мама"_s, u"рама"_s} << false;
    // Where ё is е, they may cross; a grid without that crossing could not join.
    QTest::newRow("ё crosses е") << QStringList{u"ёж"_s, u"лес"_s} << true;
    QTest::newRow("two words") << QStringList{u"да"_s, u"дно"_s} << false;
    QTest::newRow("the longest words") << QStringList{QString(25, u'а'), QString(24, u'б') + u'а',
                                                      u'б' + QString(24, u'в')}
                                       << false;
}

void FreeLayoutTest::keepsItsPromises()
{
    QFETCH(QStringList, words);
    QFETCH(bool, yoIsYe);

    const FreeLayout layout = layOutFree(words, 1, yoIsYe);
    QCOMPARE(layout.lonely, std::vector<int>());
    QCOMPARE(layout.noRoom, std::vector<int>());
    QCOMPARE(brokenPromise(words, yoIsYe, layout), QString());
    QVERIFY(sameGrid(layout, layOutFree(words, 1, yoIsYe)));

    // The next variant is another grid, where the words allow more than one.
    if (words.size() > 3)
        QVERIFY(!sameGrid(layout, layOutFree(words, 2, yoIsYe)));
}

void FreeLayoutTest::namesWordsThatCannotJoin_data()
{
    QTest::addColumn<QStringList>("words");
    QTest::addColumn<bool>("yoIsYe");
    QTest::addColumn<std::vector<int>>("lonely");
    QTest::addColumn<std::vector<int>>("noRoom");

    using Words = std::vector<int>;
    QTest::newRow("no letter in common") << QStringList{u"рак"_s, u"сон"_s, u"кит"_s} << false << Words{1} << Words{};
    QTest::newRow("ё is not е") << QStringList{u"ёж"_s, u"лес"_s} << false << Words{1} << Words{};
    QTest::newRow("the smaller of two groups")
        << QStringList{u"сом"_s, u"кит"_s, u"мох"_s, u"тик"_s, u"сон"_s} << false << Words{1, 3} << Words{};
    // Both long words can cross the first only at its а, the short one only
    // at the end of a б: whichever pair is laid, the third finds no room.
    const QStringList crowded{u'а' + QString(24, u'б'), u'а' + QString(24, u'в'), QString(20, u'д') + u'б'};
    QTest::newRow("no room") << crowded << false << Words{} << Words{1};
    QTest::newRow("no room and no letter in common") << crowded + QStringList{u"ёж"_s} << false << Words{3} << Words{1};
}

void FreeLayoutTest::namesWordsThatCannotJoin()
{
    QFETCH(QStringList, words);
    QFETCH(bool, yoIsYe);
    QFETCH(std::vector<int>, lonely);
    QFETCH(std::vector<int>, noRoom);

    const FreeLayout layout = layOutFree(words, 1, yoIsYe);
    QCOMPARE(layout.lonely, lonely);
    QCOMPARE(layout.noRoom, noRoom);
    // The others are still laid out, for the editor to show.
    const auto apart = [&](int i) {
        return std::find(lonely.begin(), lonely.end(), i) != lonely.end()
               || std::find(noRoom.begin(), noRoom.end(), i) != noRoom.end();
    };
    for (int i = 0; i < int(words.size()); ++i)
        QCOMPARE(layout.words[std::size_t(i)].placed, !apart(i));
}

void FreeLayoutTest::keepsItsPromisesForRandomWords()
{
    // Words of a few letters share them everywhere: the most places to lie
    // side by side, where a rule of touching would break if it could. Those
    // left out share no letter with the rest or find no room among them.
    QRandomGenerator random(20261225u);
    const QString alphabet = QStringLiteral("аеёклмнор");
    for (int list = 0; list < 60; ++list) {
        const int letterCount = 2 + random.bounded(int(alphabet.size()) - 1);
        QStringList words;
        for (int count = 2 + random.bounded(30); words.size() < count;) {
            QString word;
            for (int length = 2 + (random.bounded(8) == 0 ? random.bounded(24) : random.bounded(9));
                 word.size() < length;)
                word += alphabet[random.bounded(letterCount)];
            words.push_back(word);
        }
        const bool yoIsYe = random.bounded(2) == 0;
        const int variant = 1 + random.bounded(12);
        const FreeLayout layout = layOutFree(words, variant, yoIsYe);
        const QString fault = brokenPromise(words, yoIsYe, layout);
        QVERIFY2(fault.isEmpty(),
                 qPrintable(QStringLiteral("%1 (variant %2): %3").arg(words.join(u' ')).arg(variant).arg(fault)));
        QVERIFY(sameGrid(layout, layOutFree(words, variant, yoIsYe)));
        for (int i = 0; i < int(words.size()); ++i) {
            const bool lonely = std::find(layout.lonely.begin(), layout.lonely.end(), i) != layout.lonely.end();
            const bool noRoom = std::find(layout.noRoom.begin(), layout.noRoom.end(), i) != layout.noRoom.end();
            QCOMPARE(layout.words[std::size_t(i)].placed, !lonely && !noRoom);
            for (int j = 0; lonely && j < int(words.size()); ++j)
                if (layout.words[std::size_t(j)].placed)
                    for (QChar c : folded(words[i], yoIsYe))
                        QVERIFY(!folded(words[j], yoIsYe).contains(c));
        }
    }
}

void FreeLayoutTest::keepsTheGridsOnceMade_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<QByteArray>("digest");

    // What variants 1 to 24 of each list were when first made: a teacher's
    // printed sheet names its variant, and a faster or tidier engine must
    // still give the pupil on screen that very grid.
    const std::pair<const char *, const char *> made[] = {
        {"birds", "455a3584bf07c2f4"},      {"chemistry", "6034552800c86b9f"}, {"geometry", "3f53bb2886916608"},
        {"literature", "b88cee3fb21c5f43"}, {"music", "7d8d2cf64592c9c0"},     {"old_russia", "b00b4e3a581e8d2c"},
        {"physics", "43ed80b38ed89baa"},    {"plants", "2dc078371b89aa46"},    {"russia", "643ff0b6deb0788d"},
        {"space", "383881b85a456629"},      {"sport", "d107df266333298e"},     {"weather", "c8da0c2f2c6bf838"},
    };
    for (const auto &[list, digest] : made)
        QTest::newRow(list) << QString::fromLatin1(list) << QByteArray(digest);
}

void FreeLayoutTest::keepsTheGridsOnceMade()
{
    QFETCH(QString, list);
    QFETCH(QByteArray, digest);

    const QStringList words = answersOf(QStringLiteral(QUIZ_WORD_LISTS_DIR "/%1.crossword").arg(list));
    QCryptographicHash grids(QCryptographicHash::Sha1);
    for (int variant = 1; variant <= 24; ++variant) {
        const FreeLayout layout = layOutFree(words, variant);
        QString grid = QStringLiteral("%1x%2:").arg(layout.width).arg(layout.height);
        for (const FreePlacement &at : layout.words)
            grid += QStringLiteral("%1,%2%3 ").arg(at.row).arg(at.column).arg(at.across ? u'a' : u'd');
        grids.addData(grid.toUtf8());
    }
    QCOMPARE(grids.result().toHex().left(16), digest);
}

QTEST_GUILESS_MAIN(FreeLayoutTest)
#include "free_layout_test.moc"
