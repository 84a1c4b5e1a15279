#pragma once
// The accessible interface of a crossword cell.

class QAccessibleInterface;

namespace quiz {

class CellEdit;

// The cell as a screen reader meets it: named from its place in the grid,
// its text as the pupil typed it.
QAccessibleInterface *cellAccessible(CellEdit *cell);

}  // namespace quiz
