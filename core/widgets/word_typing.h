#pragma once
// Filling a crossword whose words are known, as in every crossword program:
// a typed letter replaces the cell's letter and the cursor moves on along the
// current word; Backspace and Delete clear; arrows move to the neighbouring
// open cell and set the direction; Space or a second click switches between
// the across and the down word; Tab and Shift+Tab go by word, then round the
// buttons; a paste fills the word from the cursor. Given letters are passed
// over and never changed. The current word's cells are tinted, the current
// cell more strongly.
//
// It watches the window's cells and moves the keyboard focus among them; the
// cells stay ordinary text boxes, so grading and screen readers see them as
// before.

#include "model/quiz_program.h"

#include <QObject>
#include <QPalette>
#include <QString>

#include <optional>
#include <span>
#include <vector>

class QKeyEvent;

namespace quiz {

class CellEdit;
class QuizWindow;

class WordTyping : public QObject {
    Q_OBJECT
public:
    // The words must outlive this; it lives as long as the window.
    WordTyping(QuizWindow &window, std::span<const GridWord> words);

    // The cursor on the word's first empty cell (or its first cell the pupil
    // can type in, where every one is filled), in the word's direction.
    void moveToWord(std::size_t word);
    // The cursor on the first word, as a pupil starts.
    void moveToFirstWord();
    // Empties every cell the pupil typed in and puts the cursor on the first word.
    void restart();
    // The word the cursor is in: its position in the words, if any.
    std::optional<std::size_t> currentWord() const;

Q_SIGNALS:
    // The cursor went into another word.
    void currentWordChanged(std::size_t word);
    // The pupil changed a cell's text.
    void cellEdited();

protected:
    /// Takes the cells' keys, clicks and focus, and Tab on the other controls.
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Cell {
        CellEdit *edit = nullptr;
        int row = 0;
        int column = 0;
        int word[2] = {-1, -1};    // across, down: index into words_, or -1
        int position[2] = {0, 0};  // place in that word
        QPalette palette;          // as the form gives it
        QString text;              // as last seen, to tell a paste's text
    };

    bool cellKey(int cell, QKeyEvent *event);
    bool controlTab(QWidget *control, bool backwards);
    void tabFrom(int cell, bool backwards);
    void enter(int cell, const QString &text);
    void backspace(int cell);
    void step(int cell, int rows, int columns);
    void toggleDirection(int cell);
    void wordEnd(int cell, bool last);
    void edited(int cell);
    void focusCell(int cell);
    void setCurrent(int cell);
    void retint();
    void write(int cell, const QString &text);

    int wordOf(int cell) const;
    bool typable(int cell) const;
    // The cell of the word at that place, or -1.
    int cellOfWord(int word, int position) const;
    int firstEmpty(int word) const;
    std::optional<int> cellOf(const QObject *object) const;

    QuizWindow &window_;
    std::span<const GridWord> words_;
    std::vector<Cell> cells_;
    std::vector<int> grid_;  // row by row: the cell at each place of the grid, or -1
    int rows_ = 0;
    int columns_ = 0;
    std::vector<std::vector<int>> wordCells_;  // each word's cells, in order
    std::vector<QWidget *> controls_;          // the other focusable controls, in keyboard order
    int current_ = -1;
    int direction_ = 0;        // 0 across, 1 down
    int word_ = -1;            // the current word
    std::vector<int> tinted_;  // the cells shown tinted
    bool writing_ = false;     // our own change of a cell's text, not the pupil's
};

}  // namespace quiz
