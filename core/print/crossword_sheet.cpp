#include "print/crossword_sheet.h"

#include "print/grid_runs.h"
#include "print/marks_table.h"
#include "quizfile/crossword.h"
#include "quizfile/picture_check.h"
#include "quizfile/quiz_document.h"

#include <QDeadlineTimer>

namespace quiz::print {

namespace {

// A picture is printed no larger than this many pixels a side: sharp at
// the few centimetres it takes on paper, and a small file.
constexpr int largestPrintedPixels = 1200;

// Only a picture that loading would show: a PNG or JPEG of a sensible size
// in the quiz file's folder, never a path that leads out of it.
QImage readPicture(const QString &folder, const QString &name)
{
    quizfile::FileFaults faults;
    const std::optional<quizfile::CheckedPicture> checked
        = name.isEmpty()
              ? std::nullopt
              : quizfile::checkPicture(name, folder, {}, QDeadlineTimer(quizfile::pictureDecodeBudget), faults);
    if (!checked)
        return {};
    const QImage &image = checked->image;  // decoded by the check, in true colour
    if (std::max(image.width(), image.height()) <= largestPrintedPixels)
        return image;
    return image.scaled(image.size().scaled(largestPrintedPixels, largestPrintedPixels, Qt::KeepAspectRatio),
                        Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
}

PrintedGrid gridOf(const quizfile::Crossword &crossword)
{
    PrintedGrid grid{crossword.width, crossword.height, {}};
    grid.squares.reserve(crossword.squares.size());
    for (const quizfile::Square &square : crossword.squares)
        grid.squares.push_back({
            .open = square.open,
            .block = square.block,
            .answer = square.given.isEmpty() ? square.letter : square.given,
            .given = square.given,
            .number = square.number,
            .keyword = square.keyword,
            .barRight = square.barRight,
            .barBelow = square.barBelow,
        });
    return grid;
}

QString answerOf(const quizfile::Crossword &crossword, const quizfile::Clue &clue)
{
    for (const quizfile::Word &word : crossword.words)
        if (word.number == clue.number && word.across == clue.across) {
            QString letters;
            for (const int index : word.squares)
                letters += crossword.squares[std::size_t(index)].letter;
            return letters;
        }
    return {};
}

}  // namespace

PrintedQuiz printedQuiz(const quizfile::Crossword &crossword, const QuizProgram &program, const QString &folder)
{
    PrintedQuiz quiz;
    quiz.title = crossword.title.isEmpty() ? QStringLiteral("Кроссворд") : crossword.title;
    quiz.grid = gridOf(crossword);
    quiz.marks = marksTable(program);
    for (const bool across : {true, false}) {
        ClueGroup group{across ? crossword.acrossHeading : crossword.downHeading, {}};
        for (const quizfile::Clue &clue : crossword.clues)
            if (clue.across == across)
                group.clues.push_back(
                    {clue.number, clue.text, answerOf(crossword, clue), readPicture(folder, clue.picture)});
        if (!group.clues.empty())
            quiz.groups.push_back(std::move(group));
    }
    addKeywordGroup(quiz, {});
    return quiz;
}

PrintedQuiz printedQuiz(const quizfile::Crossword &crossword, const QString &folder)
{
    const quizfile::QuizDocument document(crossword);
    return printedQuiz(crossword, document.program(), folder);
}

PrintedQuiz printedQuiz(const quizfile::LoadedQuiz &loaded)
{
    if (!loaded.document)  // handed on elsewhere: its marks laid out anew
        return printedQuiz(loaded.crossword, QString());
    return printedQuiz(loaded.crossword, loaded.document->program(), loaded.document->folder());
}

}  // namespace quiz::print
