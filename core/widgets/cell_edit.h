#pragma once
// A crossword cell: the TextBox of a grid, which knows its place in the
// crossword so that it can be named for a screen reader, and draws the marks
// its place asks for (a corner number, bars) over its box.

#include "model/form_spec.h"

#include <QLineEdit>

namespace quiz {

class CellEdit : public QLineEdit {
    Q_OBJECT
public:
    // `spec` has a place in the grid and outlives the cell.
    CellEdit(const ControlSpec &spec, QWidget *parent);

    const CellPlace &place() const { return *spec_.cell; }
    // True while the cell still holds the clue number it started with: that
    // number marks where a word begins and is not the pupil's answer.
    bool showsClueNumber() const;
    // Nothing of the pupil's in it: empty, or its clue number still there.
    bool holdsNoLetter() const { return text().isEmpty() || showsClueNumber(); }
    // Takes the pupil's letter out: the cell is empty again, or shows its
    // clue number again where it started with one.
    void clearLetter();
    // Marks the cell wrong after a grading, until its text changes.
    void markWrong();
    bool markedWrong() const { return wrong_; }

protected:
    // The box and its letter, then the marks over them.
    void paintEvent(QPaintEvent *event) override;
    // The letter keeps clear of a corner number at any size.
    void resizeEvent(QResizeEvent *event) override;

private:
    const ControlSpec &spec_;
    bool wrong_ = false;
    bool watched_ = false;  // a change of the text takes the mark away
};

}  // namespace quiz
