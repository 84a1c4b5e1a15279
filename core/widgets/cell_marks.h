#pragma once
// What a crossword cell shows besides its letter, drawn alike on the screen
// and on paper: its tint, its clue number small in the top-left corner, and
// thick bars on the edges where a word ends between two cells. The cell's
// rectangle may be in any units (pixels, points, millimetres): every mark is
// sized from it.

#include <QColor>
#include <QRectF>

#include <optional>

class QPainter;

namespace quiz {

struct CellMarks {
    int number = 0;  // 0: none
    // Each bar is drawn half inside this cell; the neighbour across the edge
    // draws the other half, so that the bar lies on the edge itself.
    bool barLeft = false;
    bool barTop = false;
    bool barRight = false;
    bool barBelow = false;
    std::optional<QColor> tint;  // fills the cell beneath the other marks; unset: left as it is
    QColor ink = Qt::black;      // of the number and the bars
};

void paintCellMarks(QPainter &painter, const QRectF &cell, const CellMarks &marks);

// How far down the corner number reaches in a cell of that height: the
// letter is drawn clear of it.
qreal cornerNumberDepth(qreal cellHeight);

}  // namespace quiz
