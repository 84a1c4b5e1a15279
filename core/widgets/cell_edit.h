#pragma once
// A crossword cell: the TextBox of a grid, which knows its place in the
// crossword so that it can be named for a screen reader.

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

private:
    const ControlSpec &spec_;
};

}  // namespace quiz
