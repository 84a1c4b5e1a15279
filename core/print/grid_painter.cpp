#include "print/grid_painter.h"

#include "widgets/cell_marks.h"
#include "widgets/look.h"

#include <QPainter>

#include <optional>
#include <vector>

namespace quiz::print {

namespace {

// A light grey that a black-and-white printer still prints as grey.
const QColor keywordShade(0xC8, 0xC8, 0xC8);
const QColor blockShade(0x30, 0x30, 0x30);

// Lines and letters as shares of the square's side.
constexpr qreal lineShare = 0.03;
constexpr qreal letterShare = 0.58;

// The empty squares that no path of empty squares joins to the grid's edge:
// inside a freely laid grid, white with lines all round, they would look
// like squares to write in, so they are hatched.
std::vector<bool> enclosedGaps(const PrintedGrid &grid)
{
    const auto gap = [&](int row, int column) {
        const PrintedSquare &square = grid.at(row, column);
        return !square.open && !square.block;
    };
    std::vector<bool> outside(grid.squares.size());
    std::vector<std::pair<int, int>> stack;
    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column)
            if ((row == 0 || column == 0 || row == grid.height - 1 || column == grid.width - 1) && gap(row, column))
                stack.emplace_back(row, column);
    while (!stack.empty()) {
        const auto [row, column] = stack.back();
        stack.pop_back();
        if (row < 0 || column < 0 || row >= grid.height || column >= grid.width || !gap(row, column)
            || outside[std::size_t(row * grid.width + column)])
            continue;
        outside[std::size_t(row * grid.width + column)] = true;
        stack.insert(stack.end(), {{row + 1, column}, {row - 1, column}, {row, column + 1}, {row, column - 1}});
    }
    std::vector<bool> enclosed(grid.squares.size());
    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column)
            enclosed[std::size_t(row * grid.width + column)] =
                gap(row, column) && !outside[std::size_t(row * grid.width + column)];
    return enclosed;
}

QFont sized(const FontSpec &spec, qreal height, qreal unitsPerInch)
{
    QFont font = toQFont(spec);
    font.setPointSizeF(height * 72.0 / unitsPerInch);
    return font;
}

}  // namespace

void paintGrid(QPainter &painter, QPointF origin, qreal side, qreal unitsPerInch, const PrintedGrid &grid, Copy copy)
{
    painter.save();
    const QFont letterFont = sized({.face = "Arial"}, side * letterShare, unitsPerInch);
    QFont keywordFont = letterFont;
    keywordFont.setBold(true);
    const QPen line(Qt::black, side * lineShare, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const auto barAt = [&](int row, int column, bool PrintedSquare::*bar) {
        return row >= 0 && column >= 0 && grid.at(row, column).*bar;
    };
    const std::vector<bool> enclosed = enclosedGaps(grid);
    const QBrush hatch(blockShade, Qt::BDiagPattern);

    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column) {
            const PrintedSquare &square = grid.at(row, column);
            const QRectF rect(origin.x() + column * side, origin.y() + row * side, side, side);
            if (square.block) {
                painter.fillRect(rect, blockShade);
                continue;
            }
            if (enclosed[std::size_t(row * grid.width + column)])
                painter.fillRect(rect, hatch);
            if (!square.open)
                continue;
            // The same marks as the window's cells: the number in the corner,
            // each bar half in this square and half in its neighbour.
            paintCellMarks(painter, rect,
                           {.number = square.number,
                            .barLeft = barAt(row, column - 1, &PrintedSquare::barRight),
                            .barTop = barAt(row - 1, column, &PrintedSquare::barBelow),
                            .barRight = square.barRight,
                            .barBelow = square.barBelow,
                            .tint = square.keyword ? std::optional<QColor>(keywordShade) : std::nullopt});
            painter.setPen(line);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
            const QString &letter = copy == Copy::TeacherKey ? square.answer : square.given;
            if (!letter.isEmpty()) {
                painter.setFont(square.keyword && copy == Copy::TeacherKey ? keywordFont : letterFont);
                // A little below the middle, clear of the corner's number, as
                // in the window's cells.
                painter.drawText(rect.adjusted(0, cornerNumberDepth(side) / 2, 0, 0), Qt::AlignCenter, letter);
            }
        }
    painter.restore();
}

}  // namespace quiz::print
