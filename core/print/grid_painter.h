#pragma once
// The crossword grid on paper: squares, clue numbers in the corners, bars,
// the keyword's grey, and the letters the copy shows. Drawn as lines and
// text in the painter's own units, so that a PDF keeps both as they are.

#include "print/printed_quiz.h"

#include <QPointF>

class QPainter;

namespace quiz::print {

// Draws the grid with its top-left corner at origin, each square side long
// (in the painter's units; a point there is 72 / unitsPerInch of them).
void paintGrid(QPainter &painter, QPointF origin, qreal side, qreal unitsPerInch, const PrintedGrid &grid, Copy copy);

}  // namespace quiz::print
