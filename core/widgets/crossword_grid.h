#pragma once
// The grid of a crossword whose words are known (a quiz file), as one
// widget: it draws every cell as the form describes it (a sunken box, its
// letter, the corner number and bars, the current word's tint, a wrong
// cell's cross-out) and the blocks under them, keeps the letters, and takes
// the pupil's keys and clicks through the cursor's rules
// (widgets/grid_cursor.h). One widget instead of a text box a cell and a
// frame a block is what lets a large grid open as fast as an empty window.
//
// The window still reads and writes each cell by its form control
// (QuizWindow::text), so grading sees the same letters; for screen readers
// each cell is an accessible object of its own (accessibility layer), and
// this widget raises the events they need.

#include "model/quiz_program.h"
#include "widgets/cell_marks.h"
#include "widgets/grid_cursor.h"

#include <QBasicTimer>
#include <QFont>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

class QStyleOptionFrame;

#include <optional>
#include <span>
#include <vector>

namespace quiz {

// A Shape control the grid draws below its cells, where it lies in the parent.
struct GridShape {
    ControlIndex control;
    QRect rect;
};

class CrosswordGrid : public QWidget, private CellLetters {
    Q_OBJECT
public:
    // cellRects: each cell control's place in the parent, in the order of
    // the form's cell controls; shapes: those drawn under the cells, topmost
    // first, as the form stacks them. The form and the words must outlive this.
    CrosswordGrid(const FormSpec &form, std::span<const GridWord> words, const std::vector<QRect> &cellRects,
                  std::span<const GridShape> shapes, QWidget *parent);

    const FormSpec &form() const { return form_; }
    int cellCount() const { return cursor_.cellCount(); }
    // The cell of a form control, or -1; the form control of a cell.
    int cellOf(ControlIndex control) const { return cursor_.cellOf(control); }
    ControlIndex control(int cell) const { return cursor_.control(cell); }
    const CellPlace &place(int cell) const { return *form_.controls[control(cell)].cell; }
    QRect cellRect(int cell) const { return rects_[std::size_t(cell)]; }
    // Where a cell or a shape this grid draws lies in it; null for any other control.
    QRect placeOf(ControlIndex control) const;
    // The cell at that point of the widget, or -1.
    int cellAt(const QPoint &point) const;

    // The cell's text: the pupil's letter, a given letter, or any text the
    // window set.
    QString text(int cell) const { return letters_[std::size_t(cell)]; }
    // Sets the text as it is, without moving the cursor, as the window's
    // text path does.
    void setText(int cell, const QString &text);
    void markWrong(int cell);
    bool markedWrong(int cell) const { return wrong_[std::size_t(cell)]; }
    // What a screen reader says after the cell's name.
    QString description(int cell) const { return descriptions_[std::size_t(cell)]; }
    void setDescription(int cell, const QString &description);

    int currentCell() const { return cursor_.current(); }
    std::optional<std::size_t> currentWord() const { return cursor_.currentWord(); }
    // The cursor on that cell, and the keyboard focus on the grid.
    void moveToCell(int cell);
    void moveToWord(std::size_t word);
    void moveToFirstWord();
    // Empties every cell the pupil typed in and puts the cursor on the first word.
    void restart();
    // The text typed or pasted at the cursor, as the keys take it.
    void enter(const QString &text);
    // A screen reader's change of a cell's text to `whole` by putting
    // `inserted` in: one letter stays in the cell, more fill the word from
    // there as a paste does. Given letters stay.
    void edit(int cell, const QString &whole, const QString &inserted);

Q_SIGNALS:
    // The cursor went into another word, while the grid has the focus (or
    // as it gets it), from the window's first frame on.
    void currentWordChanged(std::size_t word);

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    /// A double click is two clicks' worth of turning already.
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    /// Tab goes to the first word, Shift+Tab to the last.
    void focusInEvent(QFocusEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;
    /// Tab and Shift+Tab go by word; past the ends, to the other controls.
    bool focusNextPrevChild(bool next) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    QVariant inputMethodQuery(Qt::InputMethodQuery query) const override;
    void timerEvent(QTimerEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool holdsLetter(int cell) const override;
    void write(int cell, const QString &letter) override;

    // Runs a move of the cursor, then repaints and tells what changed.
    template <typename Move>
    void moving(Move move);
    // grid: the style option of the grid as a whole.
    void paintCell(QPainter &painter, int cell, const QStyleOptionFrame &grid);
    void paintShapes(QPainter &painter, const QRect &exposed) const;
    // A cell's sunken box, as the style draws it for a text box.
    void paintPanel(QPainter &painter, const QStyleOptionFrame &box);
    // The cell's letter and text cursor, inside its box.
    void paintLetter(QPainter &painter, int cell, const QStyleOptionFrame &box, const QPalette &palette, bool caret);
    void restartBlink();
    void tellFocus();
    // Says the current word where it is not the one last said.
    void tellWord();

    const FormSpec &form_;
    GridCursor cursor_;
    std::vector<QRect> rects_;  // in this widget
    // A shape as its frame drew it: its fill where opaque, a one-pixel border.
    struct Shape {
        ControlIndex control;
        QRect rect;  // in this widget
        std::optional<QColor> fill;
        QColor border;
    };
    std::vector<Shape> shapes_;  // topmost first
    // Each look of a cell's box drawn once: a grid has hundreds of alike boxes.
    struct Panel {
        QSize size;
        QRgb base;
        int state;
        QPixmap pixmap;
    };
    std::vector<Panel> panels_;
    CornerNumbers numbers_;              // the cells' clue numbers, shaped once
    std::vector<QString> letters_;       // each cell's text
    std::vector<QPalette> palettes_;     // as the form colours each cell
    std::vector<QFont> fonts_;           // each cell's letter font
    std::vector<bool> wrong_;            // marked wrong after a grading
    std::vector<QString> descriptions_;  // for screen readers
    std::optional<std::size_t> word_;    // the word last told
    QBasicTimer blink_;                  // the text cursor's blinking
    bool caretShown_ = false;
    bool painted_ = false;         // the first frame is drawn
    bool focusedByMouse_ = false;  // the press that gave the focus is not a second click
};

}  // namespace quiz
