#pragma once
// What a crossword cell shows besides its letter, drawn alike on the screen
// and on paper: its tint, its clue number small in the top-left corner, and
// thick bars on the edges where a word ends between two cells. The cell's
// rectangle may be in any units (pixels, points, millimetres): every mark is
// sized from it.

#include <QColor>
#include <QFont>
#include <QTextLayout>
#include <QRectF>

#include <memory>
#include <optional>
#include <vector>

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

// The corner numbers of one grid, laid out together once for each font they
// are drawn in. A number laid out on its own costs several times what
// drawing it does, and in a grid every number is another one; laid out side
// by side in one text, one line a number, each line is the same glyphs at
// the same places as the number alone, and is drawn as text is.
class CornerNumbers {
public:
    // numbers: every number the grid may ask for.
    explicit CornerNumbers(std::vector<int> numbers);

    // The number's line in that font; not valid where it was not named.
    QTextLine find(const QFont &font, int number);

private:
    struct Size {
        QFont font;
        std::unique_ptr<QTextLayout> layout;  // its lines as numbers_
    };
    std::unique_ptr<QTextLayout> layOut(const QFont &font) const;

    std::vector<int> numbers_;  // sorted
    std::vector<Size> sizes_;
};

// numbers: where given, the corner number is drawn from its glyphs there.
void paintCellMarks(QPainter &painter, const QRectF &cell, const CellMarks &marks, CornerNumbers *numbers = nullptr);

// How far down the corner number reaches in a cell of that height: the
// letter is drawn clear of it.
qreal cornerNumberDepth(qreal cellHeight);

}  // namespace quiz
