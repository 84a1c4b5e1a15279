// The grading engine on its own, against a fake answer sheet.

#include "model/grading.h"

#include <QTest>

#include <map>
#include <string>

using namespace quiz;

namespace {

// Answers that are nothing but numbered texts.
class FakeSheet : public AnswerSheet {
public:
    // A cell without an entry is compared as empty text, just like one whose text was cleared. The
    // decision itself is left to the engine's answerMatches, so the tests exercise the real
    // comparison rules through this sheet.
    bool matches(ControlIndex cell, std::u16string_view expected, Comparison rule) const override
    {
        // Counted before the lookup, so asking for a cell without a text counts as well.
        ++reads;
        const auto it = texts.find(cell);
        return answerMatches(it == texts.end() ? std::u16string_view() : std::u16string_view(it->second), expected,
                             rule);
    }
    std::map<ControlIndex, std::u16string> texts;
    mutable int reads = 0;
};

// Cells of the fake sheet.
enum : ControlIndex { Text1, A, B, C, Other };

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

// The data functions use both types for their columns, which QTest handles by meta type. The
// macros stand outside the namespaces because they specialise a template of Qt's own.
Q_DECLARE_METATYPE(std::u16string)
Q_DECLARE_METATYPE(quiz::Comparison)

class GradingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void matchIsExact_data();
    void matchIsExact();
    void bandForScore_data();
    void bandForScore();
    void gradingGivesScoreAndMark();
    void scoreWithoutBandGivesNoMark();
    void countsEveryCellOnce();
    void looserRulesForgive_data();
    void looserRulesForgive();
    void capitalsAsTheToolkitLowersThem();
    void wholeWordsScoreAPointEach_data();
    void wholeWordsScoreAPointEach();
};

// Every row is scored against oneCell, whose key is the small Cyrillic letter U+0435. Only the
// first row equals it unit for unit; the others differ in letter, case, length or an added mark.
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
    // Built from a list of two characters, because a string made from a literal would end at the
    // null character and come out equal to the key.
    QTest::addRow("control_character") << std::u16string{u'е', u'\0'} << 0;
    QTest::addRow("megabyte") << std::u16string(1 << 20, u'е') << 0;
}

void GradingTest::matchIsExact()
{
    QFETCH(std::u16string, typed);
    QFETCH(int, score);
    FakeSheet answers;
    answers.texts[Text1] = typed;
    QCOMPARE(scoreAnswers(oneCell, answers), score);
}

void GradingTest::bandForScore_data()
{
    QTest::addColumn<int>("score");
    QTest::addColumn<QString>("grade");  // empty: no band
    QTest::addRow("above_open_top") << 99 << "5";
    QTest::addRow("low_bound_inclusive") << 7 << "5";
    // A score of 6 lies in both the band 6 to 6 and the band 4 to 6; the former is listed earlier,
    // so the grade is 4 and not 3.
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
    // A score without a band becomes a null QString, which Qt compares as equal to the row's empty
    // string.
    QCOMPARE(found ? QString::fromStdU16String(std::u16string(*found)) : QString(), grade);
}

void GradingTest::gradingGivesScoreAndMark()
{
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}};
    // The second band has no bounds and takes whatever the first leaves: 2 points give the grade
    // 5, while 1 point falls through to the grade 2. It has to come last, since the first fitting
    // band wins.
    constexpr GradeBand scale[] = {{.low = 2, .grade = u"5"}, {.grade = u"2"}};
    FakeSheet answers;
    answers.texts = {{A, u"д"}, {B, u"а"}};
    QCOMPARE(gradeAnswers(key, scale, answers), (GradingResult{2, u"5"}));
    QCOMPARE(gradeAnswers(key, scale, answers), (GradingResult{2, u"5"}));  // again without changes: the same
    answers.texts[B].clear();
    QCOMPARE(gradeAnswers(key, scale, answers), (GradingResult{1, u"2"}));  // a cleared answer lowers it
}

void GradingTest::scoreWithoutBandGivesNoMark()
{
    constexpr KeyedCell key[] = {{A, u"д"}};
    constexpr GradeBand scale[] = {{.low = 1, .grade = u"5"}};
    FakeSheet answers;
    // No text was entered, so the cell is wrong and the score 0 lies under the only band. The
    // score is still returned, with nullopt in place of a grade.
    QCOMPARE(gradeAnswers(key, scale, answers), (GradingResult{0, std::nullopt}));
}

void GradingTest::countsEveryCellOnce()
{
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}, {C, u"р"}};
    FakeSheet answers;
    // A and C are right and B holds a wrong letter, which makes 2. Other holds a letter that would
    // be right in A, but it adds nothing.
    answers.texts = {{A, u"д"}, {B, u"x"}, {C, u"р"}, {Other, u"д"}};
    QCOMPARE(scoreAnswers(key, answers), 2);
    QCOMPARE(answers.reads, 3);  // cells outside the key are never looked at
}

void GradingTest::looserRulesForgive_data()
{
    QTest::addColumn<std::u16string>("typed");
    QTest::addColumn<std::u16string>("expected");
    QTest::addColumn<Comparison>("rule");
    QTest::addColumn<int>("score");
    using enum Comparison;
    QTest::addRow("capital_for_small") << std::u16string(u"Е") << std::u16string(u"е") << IgnoreCase << 1;
    QTest::addRow("small_for_capital") << std::u16string(u"ж") << std::u16string(u"Ж") << IgnoreCase << 1;
    QTest::addRow("latin_capital") << std::u16string(u"Q") << std::u16string(u"q") << IgnoreCase << 1;
    QTest::addRow("yo_capital") << std::u16string(u"Ё") << std::u16string(u"ё") << IgnoreCase << 1;
    QTest::addRow("case_not_yo") << std::u16string(u"Ё") << std::u16string(u"е") << IgnoreCase << 0;
    QTest::addRow("latin_look_alike") << std::u16string(u"E") << std::u16string(u"е") << IgnoreCase << 0;
    QTest::addRow("other_letter") << std::u16string(u"Д") << std::u16string(u"е") << IgnoreCase << 0;
    QTest::addRow("longer") << std::u16string(u"ЕЕ") << std::u16string(u"е") << IgnoreCase << 0;
    QTest::addRow("empty") << std::u16string() << std::u16string(u"е") << IgnoreCase << 0;
    QTest::addRow("yo_for_ye") << std::u16string(u"ё") << std::u16string(u"е") << YoIsYe << 1;
    QTest::addRow("ye_for_yo") << std::u16string(u"Е") << std::u16string(u"Ё") << YoIsYe << 1;
    // The capital would first have to become small, which YoIsYe alone does not do.
    QTest::addRow("yo_not_case") << std::u16string(u"Ё") << std::u16string(u"е") << YoIsYe << 0;
    // Both allowances are needed here: Ё for ё by case, and ё for е by the yo rule.
    QTest::addRow("both_capital_yo") << std::u16string(u"Ё") << std::u16string(u"е") << IgnoreCaseYoIsYe << 1;
    QTest::addRow("both_small_ye") << std::u16string(u"е") << std::u16string(u"Ё") << IgnoreCaseYoIsYe << 1;
    QTest::addRow("both_other_letter") << std::u16string(u"э") << std::u16string(u"е") << IgnoreCaseYoIsYe << 0;
}

void GradingTest::looserRulesForgive()
{
    QFETCH(std::u16string, typed);
    QFETCH(std::u16string, expected);
    QFETCH(Comparison, rule);
    QFETCH(int, score);
    const KeyedCell key[] = {{Text1, expected}};
    FakeSheet answers;
    answers.texts[Text1] = typed;
    QCOMPARE(scoreAnswers(key, answers, {.comparison = rule}), score);
}

// Where capitals are no mistake, a capital is the same letter as the
// toolkit's small one, in the blocks the engine knows; elsewhere a letter
// is only itself.
void GradingTest::capitalsAsTheToolkitLowersThem()
{
    // The counter is wider than the letter it tests: a char16_t would wrap from 0xFFFF to 0 and
    // the loop would not end.
    for (char32_t c = 0; c <= 0xFFFF; ++c) {
        const auto letter = char16_t(c);
        // Below 0x180 lie Basic Latin, Latin-1 and Latin Extended-A, and 0x400 to 0x52F are
        // Cyrillic blocks. Д, U+0414, must become U+0434, while the Greek capital U+0391 has to
        // stay as it is.
        const bool known = c < 0x180 || (c >= 0x400 && c < 0x530);
        const char16_t wanted = known ? QChar(letter).toLower().unicode() : letter;
        if (lowerLetter(letter) != wanted)
            QFAIL(qPrintable(QStringLiteral("U+%1 becomes U+%2, not U+%3")
                                 .arg(unsigned(c), 4, 16, QChar(u'0'))
                                 .arg(unsigned(lowerLetter(letter)), 4, 16, QChar(u'0'))
                                 .arg(unsigned(wanted), 4, 16, QChar(u'0'))));
    }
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
    QTest::newRow("the shared letter wrong")
        << std::u16string(u"д") << std::u16string(u"x") << std::u16string(u"р") << 0;
    QTest::newRow("none") << std::u16string() << std::u16string() << std::u16string() << 0;
}

void GradingTest::wholeWordsScoreAPointEach()
{
    QFETCH(std::u16string, a);
    QFETCH(std::u16string, b);
    QFETCH(std::u16string, c);
    QFETCH(int, score);
    // B is listed twice, once for each word, because a word is a run of neighbouring entries.
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}, {B, u"а"}, {C, u"р"}};
    // The lengths of those runs: the first two entries are one word and the next two the other, so
    // the lengths add up to the four entries of the key.
    constexpr int words[] = {2, 2};
    FakeSheet answers;
    answers.texts = {{A, a}, {B, b}, {C, c}};
    QCOMPARE(scoreAnswers(key, answers, {.words = words}), score);
}

// The engine needs neither an application object nor an event loop, so main creates none.
QTEST_APPLESS_MAIN(GradingTest)
#include "grading_test.moc"
