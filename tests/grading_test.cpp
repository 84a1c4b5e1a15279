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
    bool matches(ControlIndex cell, std::u16string_view expected, Comparison rule) const override
    {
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

Q_DECLARE_METATYPE(std::u16string)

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

void GradingTest::gradingGivesScoreAndMark()
{
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}};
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
    QCOMPARE(gradeAnswers(key, scale, answers), (GradingResult{0, std::nullopt}));
}

void GradingTest::countsEveryCellOnce()
{
    constexpr KeyedCell key[] = {{A, u"д"}, {B, u"а"}, {C, u"р"}};
    FakeSheet answers;
    answers.texts = {{A, u"д"}, {B, u"x"}, {C, u"р"}, {Other, u"д"}};
    QCOMPARE(scoreAnswers(key, answers), 2);
    QCOMPARE(answers.reads, 3);  // cells outside the key are never looked at
}

QTEST_APPLESS_MAIN(GradingTest)
#include "grading_test.moc"
