#pragma once
// A crossword cell of a built-in quiz: the TextBox of a grid, which knows
// its place in the crossword so that it can be named for a screen reader.
// The cells of a quiz file are drawn by one grid widget instead
// (widgets/crossword_grid.h).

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

private:
    const ControlSpec &spec_;
};

}  // namespace quiz
