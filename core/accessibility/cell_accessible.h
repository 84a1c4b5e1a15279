#pragma once
// The accessible interfaces of crossword cells.

class QAccessibleInterface;

namespace quiz {

class CellEdit;
class CrosswordGrid;

// A built-in quiz's cell as a screen reader meets it: named from its place
// in the grid, its text as the pupil typed it.
QAccessibleInterface *cellAccessible(CellEdit *cell);
// A quiz file's grid: each of its cells a child of its own, named,
// described and read as a text box cell is.
QAccessibleInterface *gridAccessible(CrosswordGrid *grid);

}  // namespace quiz
