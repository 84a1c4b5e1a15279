// How long the printed documents take: the largest grid a quiz file may
// have (25 x 25) with 60 clues, made into the printed quiz and written as
// the pupil's sheet and the teacher's key, each a PDF file.
//   build/bench/print_bench   (QT_QPA_PLATFORM=offscreen needs no display)

#include "print/crossword_sheet.h"
#include "print/pdf_output.h"
#include "quizfile/crossword.h"
#include "quizfile/grid_words.h"

#include <QTemporaryDir>
#include <QTest>

using namespace quiz;

namespace {

constexpr int side = quizfile::largestGridSide;
constexpr int clueCount = 60;

// Long across and down words on every other row and column, cut by blocks
// into 66 words, of which 60 get clues a line or two long.
quizfile::Crossword largestCrossword()
{
    quizfile::Crossword crossword;
    crossword.title = QStringLiteral("Самый большой кроссворд");
    crossword.width = crossword.height = side;
    const auto open = [](int row, int column) {
        if (row % 2 && column % 2)
            return false;
        return !(row % 2 == 0 && (column == 8 || column == 16)) && !(column % 2 == 0 && (row == 8 || row == 16));
    };
    const QString alphabet = QStringLiteral("абвгдежзиклмнопрстуфхцчшщыэюя");
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            crossword.squares.push_back({.open = open(row, column), .block = !open(row, column),
                                         .letter = alphabet[(row * side + column) % alphabet.size()]});
    int number = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            const bool startsAcross = open(row, column) && (column == 0 || !open(row, column - 1))
                                      && column + 1 < side && open(row, column + 1);
            const bool startsDown = open(row, column) && (row == 0 || !open(row - 1, column)) && row + 1 < side
                                    && open(row + 1, column);
            if (startsAcross || startsDown)
                crossword.at(row, column).number = ++number;
        }
    crossword.words = quizfile::gridWords(crossword);
    for (const quizfile::Word &word : crossword.words)
        if (crossword.clues.size() < clueCount)
            crossword.clues.push_back({word.number, word.across,
                                       QStringLiteral("Вопрос %1: слово из %2 букв, которое ученик впишет в клетки "
                                                      "сетки, начиная с клетки с этим номером.")
                                           .arg(word.number)
                                           .arg(word.squares.size()),
                                       {}});
    return crossword;
}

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
