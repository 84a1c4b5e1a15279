// How long the printed documents take: the largest grid a quiz file may
// have (25 x 25) with 60 clues, made into the printed quiz and written as
// the pupil's sheet and the teacher's key, each a PDF file.
//   build/bench/print_bench   (QT_QPA_PLATFORM=offscreen needs no display)

#include "print/crossword_sheet.h"
#include "print/pdf_output.h"
#include "quizfile/crossword.h"
#include "largest_crossword.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quiz;

namespace {

constexpr int clueCount = largestClueCount;

constexpr GradeBand bands[] = {{54, {}, u"5"}, {42, {}, u"4"}, {30, {}, u"3"}, {{}, {}, u"2"}};

}  // namespace

class PrintBench : public QObject {
    Q_OBJECT

private Q_SLOTS:
    void sheetAndKey()
    {
        const quizfile::Crossword crossword = largestCrossword();
        QCOMPARE(crossword.clues.size(), std::size_t(clueCount));
        QuizProgram program;
        program.gradeScale = bands;
        program.scoring.words = std::span<const int>(wordLengths_);
        QTemporaryDir folder;
        QBENCHMARK {
            const print::PrintedQuiz quiz = print::printedQuiz(crossword, program, {});
            QCOMPARE(print::writePdf(quiz, print::Copy::PupilSheet, folder.filePath(QStringLiteral("sheet.pdf"))),
                     QString());
            QCOMPARE(print::writePdf(quiz, print::Copy::TeacherKey, folder.filePath(QStringLiteral("key.pdf"))),
                     QString());
        }
    }

private:
    std::vector<int> wordLengths_ = std::vector<int>(std::size_t(clueCount), 5);
};

QTEST_MAIN(PrintBench)
#include "print_bench.moc"
