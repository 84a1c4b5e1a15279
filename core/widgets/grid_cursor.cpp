/*
 * Moves a cursor over the cells of a crossword and turns typing and deleting into writes to the
 * letters it was given. The constructor builds the tables once: cells in control order, a grid
 * from place to cell, and the cells of each word. After that only the current cell and the
 * direction change, and each move ends in setCurrent, which turns the direction to a word the cell
 * really has. Cells and words are passed around as indexes into these tables, with -1 for none.
 */
#include "widgets/grid_cursor.h"

#include <QTextBoundaryFinder>

#include <algorithm>

namespace quiz {

namespace {

// The values index Cell::word and Cell::position, and wordOf reaches the other direction as 1
// minus this one, so they must stay 0 and 1.
enum Direction { Across = 0, Down = 1 };

// Letters as the pupil sees them: a letter with its accents is one.
class Graphemes {
public:
    // The finder is built from text_, so text_ must stay declared before it.
    explicit Graphemes(const QString &text) : text_(text), finder_(QTextBoundaryFinder::Grapheme, text_) {}
    // The next one, or an empty text after the last.
    QString next()
    {
        const qsizetype start = finder_.position();
        // An "e" followed by a combining accent comes out as one piece of two code units. At the
        // end the result is -1, which becomes the empty text that stops the loop in enter.
        const qsizetype end = finder_.toNextBoundary();
        return end < 0 ? QString() : text_.mid(start, end - start);
    }

private:
    QString text_;
    QTextBoundaryFinder finder_;
};

}  // namespace

GridCursor::GridCursor(const FormSpec &form, std::span<const GridWord> words, CellLetters &letters)
    : words_(words), letters_(letters)
{
    // From control index to cell index, -1 for controls that are not cells.
    std::vector<int> cellAt(form.controls.size(), -1);
    for (ControlIndex i = 0; i < form.controls.size(); ++i)
        if (const std::optional<CellPlace> &place = form.controls[i].cell) {
            cellAt[i] = int(cells_.size());
            // Places count from 1, cells from 0: row 3, column 5 is stored as 2, 4. The largest
            // place numbers therefore serve directly as the grid's row and column counts.
            cells_.push_back({.control = i, .row = place->row - 1, .column = place->column - 1, .given = place->given});
            rows_ = std::max(rows_, place->row);
            columns_ = std::max(columns_, place->column);
        }
    grid_.assign(std::size_t(rows_) * std::size_t(columns_), -1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell &cell = cells_[i];
        if (cell.row >= 0 && cell.column >= 0)
            grid_[std::size_t(cell.row * columns_ + cell.column)] = int(i);
    }
    for (const GridWord &word : words_) {
        // A word without usable cells still gets its empty entry, so that one index fits both
        // words_ and wordCells_.
        std::vector<int> &cells = wordCells_.emplace_back();
        const int direction = word.across ? Across : Down;
        for (const ControlIndex control : word.cells) {
            const int cell = control < cellAt.size() ? cellAt[control] : -1;
            if (cell < 0)
                continue;
            cells_[std::size_t(cell)].word[direction] = int(wordCells_.size() - 1);
            // The position counts only the cells kept, so a skipped control leaves no gap in the
            // word.
            cells_[std::size_t(cell)].position[direction] = int(cells.size());
            cells.push_back(cell);
        }
    }
    // On the first cell until the owner, its letters in place, moves it to
    // the first word.
    if (!cells_.empty())
        current_ = 0;
}

int GridCursor::cellOf(ControlIndex control) const
{
    // The binary search relies on the constructor having added the cells in ascending control
    // order.
    const auto found = std::lower_bound(cells_.begin(), cells_.end(), control,
                                        [](const Cell &cell, ControlIndex wanted) { return cell.control < wanted; });
    return found != cells_.end() && found->control == control ? int(found - cells_.begin()) : -1;
}

std::optional<std::size_t> GridCursor::currentWord() const
{
    const int word = current_ < 0 ? -1 : wordOf(current_);
    return word < 0 ? std::nullopt : std::optional(std::size_t(word));
}

std::span<const int> GridCursor::currentCells() const
{
    if (const std::optional<std::size_t> word = currentWord())
        return wordCells_[*word];
    // This span looks at current_ itself, so it shows another cell as soon as the cursor moves.
    return current_ < 0 ? std::span<const int>() : std::span<const int>(&current_, 1);
}

void GridCursor::moveTo(int cell)
{
    if (cell >= 0 && cell < cellCount())
        setCurrent(cell);
}

void GridCursor::moveToWord(std::size_t word)
{
    // An empty word is refused here because firstEmpty needs at least one cell to fall back on.
    if (word >= wordCells_.size() || wordCells_[word].empty())
        return;
    // Set before the move, so that at a crossing setCurrent settles on this word and not on the
    // one across it.
    direction_ = words_[word].across ? Across : Down;
    setCurrent(firstEmpty(int(word)));
}

void GridCursor::moveToFirstWord()
{
    for (std::size_t word = 0; word < wordCells_.size(); ++word)
        if (!wordCells_[word].empty()) {
            moveToWord(word);
            return;
        }
}

void GridCursor::moveToLastWord()
{
    for (std::size_t word = wordCells_.size(); word-- > 0;)
        if (!wordCells_[word].empty()) {
            moveToWord(word);
            return;
        }
}

bool GridCursor::nextWord(bool backwards)
{
    const int count = int(wordCells_.size());
    const int from = current_ < 0 ? -1 : wordOf(current_);
    // From a cell in no word, going forwards starts at word 0, while going backwards starts at -2
    // and ends at once with false.
    for (int word = from + (backwards ? -1 : 1); word >= 0 && word < count; word += backwards ? -1 : 1)
        if (!wordCells_[std::size_t(word)].empty()) {
            moveToWord(std::size_t(word));
            return true;
        }
    return false;
}

void GridCursor::restart()
{
    // The cells are cleared before the move, since firstEmpty picks the target by which cells are
    // still empty.
    for (int cell = 0; cell < cellCount(); ++cell)
        if (typable(cell))
            letters_.write(cell, {});
    moveToFirstWord();
}

void GridCursor::enter(const QString &text)
{
    if (current_ < 0)
        return;
    Graphemes letters(text);
    const int word = wordOf(current_);
    if (word < 0) {  // a cell outside every word takes one letter and keeps the cursor
        if (typable(current_))
            letters_.write(current_, letters.next());
        return;
    }
    const int direction = words_[std::size_t(word)].across ? Across : Down;
    const int length = int(wordCells_[std::size_t(word)].size());
    // With five cells, the third given, and the cursor on position 1, "abc" goes to positions 1, 3
    // and 4. Position is then 5, past the end, so the cursor rests on the last cell written;
    // further letters would be dropped.
    int position = cells_[std::size_t(current_)].position[direction];
    int last = -1;
    for (QString letter = letters.next(); !letter.isEmpty(); letter = letters.next()) {
        while (position < length && !typable(cellOfWord(word, position)))
            ++position;
        if (position >= length)
            break;
        letters_.write(cellOfWord(word, position), letter);
        last = position++;
    }
    if (last < 0)
        return;
    // Given letters after the last one written are passed too, so the cursor waits where the next
    // letter will go.
    while (position < length && !typable(cellOfWord(word, position)))
        ++position;
    setCurrent(cellOfWord(word, position < length ? position : last));
}

void GridCursor::backspace()
{
    if (current_ < 0)
        return;
    // A given letter fails this test and is left alone, but the cursor can still step back from
    // it.
    if (typable(current_) && letters_.holdsLetter(current_)) {
        letters_.write(current_, {});
        return;
    }
    const int word = wordOf(current_);
    if (word < 0)
        return;
    const int direction = words_[std::size_t(word)].across ? Across : Down;
    for (int position = cells_[std::size_t(current_)].position[direction] - 1; position >= 0; --position)
        if (const int before = cellOfWord(word, position); typable(before)) {
            letters_.write(before, {});
            setCurrent(before);
            return;
        }
}

void GridCursor::clear()
{
    // Needs no check for a missing cell, as typable is false for -1.
    if (typable(current_))
        letters_.write(current_, {});
}

void GridCursor::step(int rows, int columns)
{
    if (current_ < 0)
        return;
    // The direction turns before any cell is found, so an arrow at the edge can still switch
    // words.
    direction_ = columns != 0 ? Across : Down;
    int row = cells_[std::size_t(current_)].row + rows;
    int column = cells_[std::size_t(current_)].column + columns;
    // Places holding -1 are blocks and are stepped over until a cell or the edge is met.
    for (; row >= 0 && column >= 0 && row < rows_ && column < columns_; row += rows, column += columns)
        if (const int next = grid_[std::size_t(row * columns_ + column)]; next >= 0) {
            setCurrent(next);
            return;
        }
    setCurrent(current_);  // at the grid's edge the direction may still have turned
}

void GridCursor::toggleDirection()
{
    if (current_ < 0)
        return;
    const Cell &place = cells_[std::size_t(current_)];
    if (place.word[Across] >= 0 && place.word[Down] >= 0) {
        // Compares the word in use, and turns only where the cell lies in both an across and a
        // down word.
        direction_ = wordOf(current_) == place.word[Across] ? Down : Across;
        setCurrent(current_);
    }
}

void GridCursor::wordEnd(bool last)
{
    const int word = current_ < 0 ? -1 : wordOf(current_);
    if (word < 0)
        return;
    // Never empty here, since the current cell belongs to it. The end cell may hold a given
    // letter.
    const std::vector<int> &cells = wordCells_[std::size_t(word)];
    setCurrent(last ? cells.back() : cells.front());
}

void GridCursor::setCurrent(int cell)
{
    current_ = cell;
    // The direction is the current word's, also where the cell has a word
    // in the other direction only: typing on goes along that word.
    if (const int word = wordOf(cell); word >= 0)
        direction_ = words_[std::size_t(word)].across ? Across : Down;
}

int GridCursor::wordOf(int cell) const
{
    // The index is not checked, so callers rule out -1 first. A cell with only a down word returns
    // that word even while the direction is across.
    const Cell &place = cells_[std::size_t(cell)];
    return place.word[direction_] >= 0 ? place.word[direction_] : place.word[1 - direction_];
}

bool GridCursor::typable(int cell) const
{
    return cell >= 0 && !cells_[std::size_t(cell)].given;
}

int GridCursor::cellOfWord(int word, int position) const
{
    return wordCells_[std::size_t(word)][std::size_t(position)];
}

int GridCursor::firstEmpty(int word) const
{
    const std::vector<int> &cells = wordCells_[std::size_t(word)];
    const auto empty = std::find_if(cells.begin(), cells.end(),
                                    [this](int cell) { return typable(cell) && !letters_.holdsLetter(cell); });
    if (empty != cells.end())
        return *empty;
    const auto open = std::find_if(cells.begin(), cells.end(), [this](int cell) { return typable(cell); });
    // A word made up of given letters alone still takes the cursor, on its first cell.
    return open != cells.end() ? *open : cells.front();
}

}  // namespace quiz
