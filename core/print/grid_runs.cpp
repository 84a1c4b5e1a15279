/*
 * Reads words off a grid by walking its squares. A run is a list of indices, row * width + column,
 * so the function that finds squares and the one that reads their letters share nothing but the
 * grid. Word runs stop at bars, whereas keyword runs pass over them and end only where the keyword
 * squares do.
 */
#include "print/grid_runs.h"

#include <algorithm>

namespace quiz::print {

namespace {

bool openAt(const PrintedGrid &grid, int row, int column)
{
    // The bounds come first, so that at() is reached only with coordinates inside the grid.
    return row >= 0 && column >= 0 && row < grid.height && column < grid.width && grid.at(row, column).open;
}

// Whether a word goes on from (row, column) to the next square that way.
bool continues(const PrintedGrid &grid, int row, int column, bool across)
{
    // The square itself must lie in the grid: at() is called here without a check, and callers
    // test it with openAt first.
    const PrintedSquare &square = grid.at(row, column);
    if (across ? square.barRight : square.barBelow)
        return false;
    return openAt(grid, across ? row : row + 1, across ? column + 1 : column);
}

// Asks the earlier square whether it continues, so a bar between the two makes this one a start.
bool continuesFromBefore(const PrintedGrid &grid, int row, int column, bool across)
{
    const int beforeRow = across ? row : row - 1;
    const int beforeColumn = across ? column - 1 : column;
    return openAt(grid, beforeRow, beforeColumn) && continues(grid, beforeRow, beforeColumn, across);
}

}  // namespace

std::vector<int> runFrom(const PrintedGrid &grid, int row, int column, bool across)
{
    std::vector<int> squares;
    if (!openAt(grid, row, column) || continuesFromBefore(grid, row, column, across))
        return squares;
    // In a grid 5 wide, row 1, column 2 is index 7; the next square is 8 across or 12 down.
    squares.push_back(row * grid.width + column);
    while (continues(grid, row, column, across)) {
        (across ? column : row) += 1;
        squares.push_back(row * grid.width + column);
    }
    if (squares.size() < 2)
        squares.clear();
    return squares;
}

QString answerOf(const PrintedGrid &grid, const std::vector<int> &squares)
{
    QString letters;
    for (const int index : squares) {
        const QString &letter = grid.squares[std::size_t(index)].answer;
        if (letter.isEmpty())
            return {};
        letters += letter;
    }
    return letters;
}

void addKeywordGroup(PrintedQuiz &quiz, const QString &clue)
{
    const PrintedGrid &grid = quiz.grid;
    // Only the far edges are checked, so callers test for 0 before stepping back.
    const auto keywordAt = [&](int row, int column) {
        return row < grid.height && column < grid.width && grid.at(row, column).open && grid.at(row, column).keyword;
    };
    // Across runs are collected first, and the stable sort keeps them ahead of a down run from the
    // same square.
    std::vector<std::pair<int, QString>> found;  // by first square
    for (const bool across : {true, false})
        for (int row = 0; row < grid.height; ++row)
            for (int column = 0; column < grid.width; ++column) {
                const bool starts = keywordAt(row, column)
                                    && !(across ? column > 0 && keywordAt(row, column - 1)
                                                : row > 0 && keywordAt(row - 1, column));
                if (!starts)
                    continue;
                std::vector<int> squares;
                for (int r = row, c = column; keywordAt(r, c); (across ? c : r) += 1)
                    squares.push_back(r * grid.width + c);
                if (squares.size() >= 2)
                    if (const QString word = answerOf(grid, squares); !word.isEmpty())
                        found.emplace_back(squares.front(), word);
            }
    // In reading order: where two keywords cross, the one that starts first.
    std::stable_sort(found.begin(), found.end(), [](const auto &a, const auto &b) { return a.first < b.first; });
    QStringList words;
    for (const auto &[start, word] : found)
        words << word;
    if (words.isEmpty() && clue.isEmpty())
        return;
    const QString heading = words.size() > 1 ? QStringLiteral("Ключевые слова") : QStringLiteral("Ключевое слово");
    // Number 0 marks a clue printed without a number.
    quiz.groups.push_back({heading, {{0, clue, words.join(QStringLiteral(", ")), {}}}});
}

}  // namespace quiz::print
