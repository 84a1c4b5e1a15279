// How long one grading run takes, in-process: on the live window of the
// largest quiz with typical answers and with the longest text a cell holds
// in every graded cell, and on the engine alone with a megabyte per cell.
//   build/bench/grading_bench   (QT_QPA_PLATFORM=offscreen needs no display)

#include "lamps.h"
#include "live_window.h"

#include <QLineEdit>
#include <QTest>

#include <map>
#include <string>

using namespace quiz;
using namespace quiz::testing;

namespace {

// Texts held outside any widget, for texts longer than a cell accepts.
class Texts : public AnswerSheet {
public:
    bool matches(ControlIndex cell, std::u16string_view expected, Comparison rule) const override
    {
        const auto it = texts.find(cell);
        return answerMatches(it == texts.end() ? std::u16string_view() : std::u16string_view(it->second), expected,
                             rule);
    }
    std::map<ControlIndex, std::u16string> texts;
};

}  // namespace

class GradingBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typicalAnswers();
    void longestTextInEveryCell();
    void megabyteInEveryCell();
};

void GradingBench::typicalAnswers()
{
    const QuizProgram &program = lamps::program;
    const Wiring wiring = *resolveWiring(program);
    auto window = openWindow(program);
    int i = 0;
    for (const CellCheck &check : program.answerKey)  // most right, some wrong
        cell(*window, check.cell)->setText(++i % 7 ? toQString(check.expected) : QStringLiteral("ё"));
    QBENCHMARK {
        gradeWindow(*window, wiring, program);
    }
    QCOMPARE(shownText(*window, program.markDisplay), "3");  // 44 of 51
}

void GradingBench::longestTextInEveryCell()
{
    const QuizProgram &program = lamps::program;
    const Wiring wiring = *resolveWiring(program);
    auto window = openWindow(program);
    for (const CellCheck &check : program.answerKey) {
        QLineEdit *edit = cell(*window, check.cell);
        edit->setText(toQString(check.expected).repeated(edit->maxLength()));
    }
    QBENCHMARK {
        gradeWindow(*window, wiring, program);
    }
    QCOMPARE(shownText(*window, program.markDisplay), "2");
}

void GradingBench::megabyteInEveryCell()
{
    const QuizProgram &program = lamps::program;
    const Wiring wiring = *resolveWiring(program);
    Texts answers;
    for (const KeyedCell &check : wiring.answerKey)
        answers.texts[check.cell] = std::u16string(1 << 20, check.expected.front());
    GradingResult result;
    QBENCHMARK {
        result = gradeAnswers(wiring.answerKey, program.gradeScale, answers);
    }
    QCOMPARE(result, (GradingResult{0, u"2"}));
}

QTEST_MAIN(GradingBench)
#include "grading_bench.moc"
