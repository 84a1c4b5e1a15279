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
    std::u16string_view text(std::string_view name) const override
    {
        const auto it = texts.find(std::string(name));
        return it == texts.end() ? std::u16string_view() : std::u16string_view(it->second);
    }
    void setText(std::string_view name, std::u16string_view text) override { texts[std::string(name)] = text; }
    std::map<std::string, std::u16string> texts;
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
    auto window = openWindow(program);
    int i = 0;
    for (const CellCheck &check : program.answerKey)  // most right, some wrong
        cell(*window, check.cell)->setText(++i % 7 ? toQString(check.expected) : QStringLiteral("ё"));
    QBENCHMARK {
        runGrading(program.answerKey, program.gradeScale, program.resultTarget, *window);
    }
    QCOMPARE(shownText(*window, program.resultTarget), "3");  // 44 of 51
}

void GradingBench::longestTextInEveryCell()
{
    const QuizProgram &program = lamps::program;
    auto window = openWindow(program);
    for (const CellCheck &check : program.answerKey) {
        QLineEdit *edit = cell(*window, check.cell);
        edit->setText(toQString(check.expected).repeated(edit->maxLength()));
    }
    QBENCHMARK {
        runGrading(program.answerKey, program.gradeScale, program.resultTarget, *window);
    }
    QCOMPARE(shownText(*window, program.resultTarget), "2");
}

void GradingBench::megabyteInEveryCell()
{
    const QuizProgram &program = lamps::program;
    Texts window;
    for (const CellCheck &check : program.answerKey)
        window.texts[std::string(check.cell)] = std::u16string(1 << 20, check.expected.front());
    QBENCHMARK {
        runGrading(program.answerKey, program.gradeScale, program.resultTarget, window);
    }
    QCOMPARE(window.texts[std::string(program.resultTarget)], std::u16string(u"2"));
}

QTEST_MAIN(GradingBench)
#include "grading_bench.moc"
