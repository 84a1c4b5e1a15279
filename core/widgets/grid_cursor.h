#pragma once
// Filling a crossword whose words are known, as in every crossword program,
// written once and apart from any widget: a typed letter replaces the cell's
// letter and the cursor moves on along the current word; Backspace and Delete
// clear; arrows move to the neighbouring open cell and set the direction;
// Space or a second click switches between the across and the down word;
// Tab and Shift+Tab go by word; a paste fills the word from the cursor. Given
// letters are passed over and never changed.
//
// The grid widget drives it with the pupil's keys and clicks and keeps the
// letters; a test can drive it alone with letters of its own.

#include "model/quiz_program.h"

#include <QString>

#include <optional>
#include <span>
#include <vector>

namespace quiz {

// The letters of the cells, as the cursor reads and changes them. Cells are
// counted in the order of the form's cell controls.
class CellLetters {
public:
    virtual ~CellLetters() = default;
    /// Whether the cell holds anything of the pupil's.
    virtual bool holdsLetter(int cell) const = 0;
    /// Puts the letter into the cell; an empty one clears it.
    virtual void write(int cell, const QString &letter) = 0;
};

class GridCursor {
public:
    // The form's cell controls are the cells; the words and the letters must
    // outlive the cursor.
    GridCursor(const FormSpec &form, std::span<const GridWord> words, CellLetters &letters);

    int cellCount() const { return int(cells_.size()); }
    // The form control of a cell, and the cell of a form control (or -1).
    ControlIndex control(int cell) const { return cells_[std::size_t(cell)].control; }
    int cellOf(ControlIndex control) const;
    // The cell the cursor is on (-1 in a grid without cells), and its word.
    int current() const { return current_; }
    std::optional<std::size_t> currentWord() const;
    // The cells shown as the current word: its cells, or the current cell
    // alone where it is in no word.
    std::span<const int> currentCells() const;

    // The cursor on that cell, keeping the direction where the cell has a
    // word in it.
    void moveTo(int cell);
    // The cursor on the word's first empty cell (or its first cell the
    // pupil can type in, where every one is filled), in its direction.
    void moveToWord(std::size_t word);
    void moveToFirstWord();
    void moveToLastWord();
    // The next (or previous) word, as Tab takes it; false past the last
    // (or the first) word, where the keyboard goes on to the buttons.
    bool nextWord(bool backwards);

    // The text typed or pasted at the cursor: one letter (a letter with its
    // accents) a cell, along the word, over given letters.
    void enter(const QString &text);
    // Clears the cell, or in an empty one steps back and clears that one.
    void backspace();
    // Clears the cell without moving.
    void clear();
    // To the nearest open cell that way, over blocks; the direction follows.
    void step(int rows, int columns);
    void toggleDirection();
    // To the current word's first or last cell.
    void wordEnd(bool last);
    // Clears every cell the pupil typed in and puts the cursor on the first word.
    void restart();

private:
    struct Cell {
        ControlIndex control = 0;
        int row = 0;
        int column = 0;
        bool given = false;
        int word[2] = {-1, -1};    // across, down: index into wordCells_, or -1
        int position[2] = {0, 0};  // place in that word
    };

    void setCurrent(int cell);
    int wordOf(int cell) const;
    bool typable(int cell) const;
    int firstEmpty(int word) const;
    int cellOfWord(int word, int position) const;

    std::span<const GridWord> words_;
    CellLetters &letters_;
    std::vector<Cell> cells_;
    std::vector<int> grid_;  // row by row: the cell at each place, or -1
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::vector<int>> wordCells_;  // each word's cells, in order
    int current_ = -1;
    int direction_ = 0;  // 0 across, 1 down
};

}  // namespace quiz
