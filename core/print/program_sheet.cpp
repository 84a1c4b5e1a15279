/*
 * Builds the printed form of a built-in quiz from the controls of its form. The grid comes first,
 * because the rest is read against it: its numbered squares give the words, and the words' numbers
 * decide which captions list clues and which pictures belong to one. Texts and pictures are
 * gathered by clue number and joined to the words last, so the steps in printedQuiz must keep
 * their order.
 */
#include "print/program_sheet.h"

#include "print/grid_runs.h"
#include "print/marks_table.h"
#include "widgets/picture.h"
#include "widgets/qt_text.h"

#include <QRegularExpression>

#include <algorithm>
#include <map>
#include <set>

namespace quiz::print {

namespace {

// Pictures are printed about this sharp: the window shows them at 96 dpi.
constexpr int pictureSharpness = 3;

PrintedGrid gridOf(const QuizProgram &program)
{
    PrintedGrid grid;
    for (const ControlSpec &control : program.form.controls)
        if (control.cell) {
            // Places count from 1, so the largest column and row are the grid's size. Squares no
            // control claims keep their defaults.
            grid.width = std::max(grid.width, control.cell->column);
            grid.height = std::max(grid.height, control.cell->row);
        }
    grid.squares.resize(std::size_t(grid.width * grid.height));
    std::map<std::string_view, std::u16string_view> expected;
    for (const CellCheck &check : program.answerKey)
        expected.emplace(check.cell, check.expected);
    for (const ControlSpec &control : program.form.controls) {
        if (!control.cell)
            continue;
        const CellPlace &place = *control.cell;
        // Places count from 1, squares from 0: row 2, column 3 in a grid 5 wide is (2 - 1) * 5 + 3
        // - 1 = 7.
        PrintedSquare &square = grid.squares[std::size_t((place.row - 1) * grid.width + place.column - 1)];
        square.open = true;
        square.number = place.clue;
        square.keyword = place.keyword;
        if (!place.clueInCell)
            square.given = toQString(control.text);
        const auto key = expected.find(control.name);
        // A cell the key does not check shows its given letter as the answer, which may be empty.
        square.answer = key != expected.end() ? toQString(key->second) : square.given;
    }
    return grid;
}

// A clue's words and its direction, as the grid has them.
struct NumberedWord {
    int number = 0;
    bool across = true;
    std::vector<int> squares;
};

// Each numbered square starts a word across, down or, where the grid allows
// both, the way most of the other words go.
std::vector<NumberedWord> wordsOf(const PrintedGrid &grid)
{
    // Both runs are kept until the whole grid is read, since the votes are complete only then.
    struct Start {
        int number;
        std::vector<int> across, down;
    };
    std::vector<Start> starts;
    int acrossVotes = 0;
    int downVotes = 0;
    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column)
            if (const int number = grid.at(row, column).number) {
                Start start{number, runFrom(grid, row, column, true), runFrom(grid, row, column, false)};
                // A square with both runs, or neither, does not vote.
                if (start.across.empty() != start.down.empty())
                    ++(start.across.empty() ? downVotes : acrossVotes);
                starts.push_back(std::move(start));
            }
    std::vector<NumberedWord> words;
    for (Start &start : starts) {
        // Read before the moves below. With 3 votes across and 1 down, a square with both runs
        // gives just the across word; at 2 to 2 it gives both, under one number.
        const bool both = !start.across.empty() && !start.down.empty();
        if (!start.across.empty() && (!both || acrossVotes >= downVotes))
            words.push_back({start.number, true, std::move(start.across)});
        if (!start.down.empty() && (!both || downVotes >= acrossVotes))
            words.push_back({start.number, false, std::move(start.down)});
    }
    std::stable_sort(words.begin(), words.end(), [](const NumberedWord &a, const NumberedWord &b) {
        return a.across != b.across ? a.across : a.number < b.number;
    });
    return words;
}

// The clue texts of a label that lists them ("1. Первый ... 2. ..."), each
// after its number: a number counts where it is one of the grid's, larger
// than the last, and stands at the start or after a space. "КЛЮЧЕВОЕ
// СЛОВО:" starts the keyword's clue, numbered 0.
void readClueList(const QString &caption, const std::set<int> &numbers, std::map<int, QString> &texts)
{
    // Group 1 is the number, group 2 the keyword's heading. The space after the dot keeps "2.5"
    // from counting as a marker.
    static const QRegularExpression marker(QStringLiteral("(?:^|\\s)(?:(\\d{1,3})\\.\\s|(ключевое\\s+слово)\\s*:)"),
                                           QRegularExpression::CaseInsensitiveOption);
    struct Found {
        int number;
        qsizetype start, textStart;
    };
    std::vector<Found> found;
    int last = 0;
    for (auto match = marker.globalMatch(caption); match.hasNext();) {
        const QRegularExpressionMatch m = match.next();
        if (m.capturedLength(2) > 0) {
            found.push_back({0, m.capturedStart(), m.capturedEnd()});
            continue;
        }
        const int number = m.captured(1).toInt();
        // With 1 and 2 in the grid, "1. Класс 9. Б 2. Дом" gives clue 1 "Класс 9. Б" and clue 2
        // "Дом": 9 is not in the grid and stays text.
        if (number > last && numbers.contains(number)) {
            found.push_back({number, m.capturedStart(), m.capturedEnd()});
            last = number;
        }
    }
    // Only a label that starts with a clue lists clues: not a credits line.
    if (found.empty() || !caption.left(found.front().start).trimmed().isEmpty())
        return;
    for (std::size_t i = 0; i < found.size(); ++i) {
        const qsizetype end = i + 1 < found.size() ? found[i + 1].start : caption.size();
        // A text ends where the next marker starts, the last one at the caption's end. A later
        // label with the same number overwrites it.
        texts[found[i].number] = caption.mid(found[i].textStart, end - found[i].textStart).simplified();
    }
}

// Tests the label's centre, so a label may stick out over the picture's edge. Positions are
// compared only between controls of the same parent.
bool inside(const ControlSpec &label, const ControlSpec &image)
{
    const int x = label.left + label.width / 2;
    const int y = label.top + label.height / 2;
    return label.parent == image.parent && x >= image.left && x < image.left + image.width && y >= image.top
           && y < image.top + image.height;
}

// The pictures that are clues: those a label with a clue number lies on.
std::map<int, QImage> cluePictures(const FormSpec &form, const std::set<int> &numbers)
{
    std::map<int, QImage> pictures;
    for (const ControlSpec &image : form.controls) {
        if (image.kind != ControlKind::Image || image.picture.empty())
            continue;
        for (const ControlSpec &label : form.controls) {
            bool isNumber = false;
            // The whole caption must be a number: " 3 " counts, "3. Дом" does not.
            const int number = toQString(label.caption).trimmed().toInt(&isNumber);
            if (label.kind == ControlKind::Label && isNumber && numbers.contains(number) && inside(label, image)) {
                // An area of 100 x 50 is rendered at 300 x 150. The first label that fits settles
                // the image's number.
                const QSize pixels = pictureArea(image, Resolution{}) * pictureSharpness;
                pictures[number] = renderPicture(toQString(image.picture), pixels, true, 1.0);
                break;
            }
        }
    }
    return pictures;
}

}  // namespace

PrintedQuiz printedQuiz(const QuizProgram &program)
{
    PrintedQuiz quiz;
    quiz.title = toQString(program.title);
    quiz.grid = gridOf(program);
    quiz.marks = marksTable(program);

    const std::vector<NumberedWord> words = wordsOf(quiz.grid);
    std::set<int> numbers;
    for (const NumberedWord &word : words)
        numbers.insert(word.number);
    std::map<int, QString> texts;
    for (const ControlSpec &control : program.form.controls)
        if (control.kind == ControlKind::Label)
            readClueList(toQString(control.caption), numbers, texts);
    std::map<int, QImage> pictures = cluePictures(program.form, numbers);

    for (const bool across : {true, false}) {
        ClueGroup group{across ? QStringLiteral("По горизонтали") : QStringLiteral("По вертикали"), {}};
        // A word without a clue still gets its line, with an empty text and a null picture. A
        // number that runs both ways shows the same text in both groups.
        for (const NumberedWord &word : words)
            if (word.across == across)
                group.clues.push_back(
                    {word.number, texts[word.number], answerOf(quiz.grid, word.squares), pictures[word.number]});
        if (!group.clues.empty())
            quiz.groups.push_back(std::move(group));
    }
    // Words never have number 0, so this key holds just the keyword's clue, empty if no label gave
    // one.
    addKeywordGroup(quiz, texts[0]);
    return quiz;
}

}  // namespace quiz::print
