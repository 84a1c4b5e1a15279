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
class Texts : public TextAccess {
public:
    bool holds(ControlIndex control, std::u16string_view text) const override
    {
        const auto it = texts.find(control);
        return (it == texts.end() ? std::u16string_view() : std::u16string_view(it->second)) == text;
    }
    void setText(ControlIndex control, std::u16string_view text) override { texts[control] = text; }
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
        runGrading(wiring.answerKey, program.gradeScale, wiring.resultTarget, *window);
    }
    QCOMPARE(shownText(*window, program.resultTarget), "3");  // 44 of 51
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
        runGrading(wiring.answerKey, program.gradeScale, wiring.resultTarget, *window);
    }
    QCOMPARE(shownText(*window, program.resultTarget), "2");
}

void GradingBench::megabyteInEveryCell()
{
    const QuizProgram &program = lamps::program;
    const Wiring wiring = *resolveWiring(program);
    Texts window;
    for (const KeyedCell &check : wiring.answerKey)
        window.texts[check.cell] = std::u16string(1 << 20, check.expected.front());
    QBENCHMARK {
        runGrading(wiring.answerKey, program.gradeScale, wiring.resultTarget, window);
    }
    QCOMPARE(window.texts[wiring.resultTarget], std::u16string(u"2"));
}

QTEST_MAIN(GradingBench)
#include "grading_bench.moc"
