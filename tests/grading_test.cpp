// The grading engine on its own, against a fake window.

#include "grading.h"

#include <QTest>

#include <map>
#include <string>

using namespace quiz;

namespace {

// A window that is nothing but numbered texts.
class FakeWindow : public TextAccess {
public:
    bool holds(ControlIndex control, std::u16string_view text) const override
    {
        ++reads;
        const auto it = texts.find(control);
        return (it == texts.end() ? std::u16string_view() : std::u16string_view(it->second)) == text;
    }
    void setText(ControlIndex control, std::u16string_view text) override
    {
        texts[control] = std::u16string(text);
        ++writes;
    }
    std::map<ControlIndex, std::u16string> texts;
    mutable int reads = 0;
    int writes = 0;
};

// Controls of the fake window.
enum : ControlIndex { Text1, A, B, C, Mark, Other };

constexpr KeyedCell oneCell[] = {{Text1, u"е"}};

// Closed, open-below and open-above bands, with an overlap where the first
// band listed must win.
constexpr GradeBand bands[] = {
    {.low = 7, .grade = u"5"},
    {.low = 6, .high = 6, .grade = u"4"},
    {.low = 4, .high = 6, .grade = u"3"},
    {.high = 1, .grade = u"2"},
};

}  // namespace

Q_DECLARE_METATYPE(std::u16string)

class GradingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchIsExact_data();
    void matchIsExact();
    void bandForScore_data();
    void bandForScore();
    void runWritesTheMark();
    void runWithoutBandLeavesTarget();
    void countsEveryCellOnce();
    void otherRightTextsCount_data();
    void otherRightTextsCount();
    void wholeWordsScoreAPointEach_data();
    void wholeWordsScoreAPointEach();
};

void GradingTest::matchIsExact_data()
{
    QTest::addColumn<std::u16string>("typed");
    QTest::addColumn<int>("score");
    QTest::addRow("same_letter") << std::u16string(u"е") << 1;
    QTest::addRow("empty") << std::u16string() << 0;
    QTest::addRow("clue_number") << std::u16string(u"1") << 0;
    QTest::addRow("upper_case") << std::u16string(u"Е") << 0;
    QTest::addRow("trailing_space") << std::u16string(u"е ") << 0;
    QTest::addRow("leading_space") << std::u16string(u" е") << 0;
    QTest::addRow("two_letters") << std::u16string(u"ее") << 0;
    QTest::addRow("yo_for_ye") << std::u16string(u"ё") << 0;
    QTest::addRow("latin_look_alike") << std::u16string(u"e") << 0;
    QTest::addRow("combining_mark") << std::u16string(u"е\u0301") << 0;
    QTest::addRow("control_character") << std::u16string{u'е', u'\0'} << 0;
    QTest::addRow("megabyte") << std::u16string(1 << 20, u'е') << 0;
}

void GradingTest::matchIsExact()
{
    QFETCH(std::u16string, typed);
    QFETCH(int, score);
    FakeWindow window;
    window.texts[Text1] = typed;
    QCOMPARE(scoreAnswers(oneCell, window), score);
}

void GradingTest::bandForScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("grade");  // empty: no band
    QTest::addRow("above_open_top") << 99 << "5";
    QTest::addRow("low_bound_inclusive") << 7 << "5";
    QTest::addRow("overlap_first_wins") << 6 << "4";
    QTest::addRow("range_top") << 5 << "3";
    QTest::addRow("range_bottom") << 4 << "3";
    QTest::addRow("gap_between_bands") << 3 << "";
    QTest::addRow("high_bound_inclusive") << 1 << "2";
    QTest::addRow("below_open_bottom") << -5 << "2";
}

void GradingTest::bandForScore()
{
    QFETCH(int, score);
    QFETCH(QString, grade);
    const auto found = gradeFor(bands, score);
    QCOMPARE(found ? QString::fromStdU16String(std::u16string(*found)) : QString(), grade);
}

void GradingTest::runWritesTheMark()
{
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}};
    constexpr GradeBand scale[] = {{.low = 2, .grade = u"5"}, {.grade = u"2"}};
    FakeWindow window;
    window.texts = {{A, u"д"}, {B, u"а"}, {Mark, u"старое"}};
    runGrading(key, scale, Mark, window);
    QCOMPARE(window.texts[Mark], std::u16string(u"5"));
    runGrading(key, scale, Mark, window);
    QCOMPARE(window.texts[Mark], std::u16string(u"5"));  // again without changes: the same mark
    window.texts[B].clear();
    runGrading(key, scale, Mark, window);
    QCOMPARE(window.texts[Mark], std::u16string(u"2"));  // a cleared answer lowers it
}

void GradingTest::runWithoutBandLeavesTarget()
{
    constexpr KeyedCell key[] = {{A, u"д"}};
    constexpr GradeBand scale[] = {{.low = 1, .grade = u"5"}};
    FakeWindow window;
    window.texts[Mark] = u"4";
    runGrading(key, scale, Mark, window);
    QCOMPARE(window.texts[Mark], std::u16string(u"4"));
    QCOMPARE(window.writes, 0);
}

void GradingTest::countsEveryCellOnce()
{
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}, {C, u"р"}};
    FakeWindow window;
    window.texts = {{A, u"д"}, {B, u"x"}, {C, u"р"}, {Other, u"д"}};
    QCOMPARE(scoreAnswers(key, window), 2);
    QCOMPARE(window.reads, 3);  // cells outside the key are never looked at
}

void GradingTest::otherRightTextsCount_data()
{
    QTest::addColumn<std::u16string>("typed");
    QTest::addColumn<int>("score");
    QTest::newRow("the letter") << std::u16string(u"е") << 1;
    QTest::newRow("another right text") << std::u16string(u"Ё") << 1;
    QTest::newRow("a text in neither") << std::u16string(u"ё") << 0;
    QTest::newRow("empty") << std::u16string() << 0;
}

void GradingTest::otherRightTextsCount()
{
    QFETCH(std::u16string, typed);
    QFETCH(int, score);
    static constexpr std::u16string_view others[] = {u"Е", u"Ё"};
    const KeyedCell key[] = {{Text1, u"е", others}};
    FakeWindow window;
    window.texts[Text1] = typed;
    QCOMPARE(scoreAnswers(key, window), score);
}

void GradingTest::wholeWordsScoreAPointEach_data()
{
    // Two words that share the cell B: "да" (A, B) and "ар" (B, C).
    QTest::addColumn<std::u16string>("a");
    QTest::addColumn<std::u16string>("b");
    QTest::addColumn<std::u16string>("c");
    QTest::addColumn<int>("score");
    QTest::newRow("both") << std::u16string(u"д") << std::u16string(u"а") << std::u16string(u"р") << 2;
    QTest::newRow("one") << std::u16string(u"д") << std::u16string(u"а") << std::u16string(u"x") << 1;
    QTest::newRow("the shared letter wrong") << std::u16string(u"д") << std::u16string(u"x") << std::u16string(u"р") << 0;
    QTest::newRow("none") << std::u16string() << std::u16string() << std::u16string() << 0;
}

void GradingTest::wholeWordsScoreAPointEach()
{
    QFETCH(std::u16string, a);
    QFETCH(std::u16string, b);
    QFETCH(std::u16string, c);
    QFETCH(int, score);
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}, {B, u"а"}, {C, u"р"}};
    constexpr int words[] = {2, 2};
    FakeWindow window;
    window.texts = {{A, a}, {B, b}, {C, c}};
    QCOMPARE(scoreAnswers(key, window, words), score);
}

QTEST_APPLESS_MAIN(GradingTest)
#include "grading_test.moc"
