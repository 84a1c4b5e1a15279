#include "print/grid_painter.h"

#include "widgets/look.h"

#include <QPainter>

namespace quiz::print {

namespace {

// A light grey that a black-and-white printer still prints as grey.
const QColor keywordShade(0xC8, 0xC8, 0xC8);
const QColor blockShade(0x30, 0x30, 0x30);

// Lines and letters as shares of the square's side.
constexpr qreal lineShare = 0.03;
constexpr qreal barShare = 0.12;
constexpr qreal numberShare = 0.28;
constexpr qreal letterShare = 0.58;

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
    const QFont numberFont = sized({.face = "Arial"}, side * numberShare, unitsPerInch);
    const QFont letterFont = sized({.face = "Arial"}, side * letterShare, unitsPerInch);
    QFont keywordFont = letterFont;
    keywordFont.setBold(true);
    const QPen line(Qt::black, side * lineShare, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin);
    const QPen bar(Qt::black, side * barShare, Qt::SolidLine, Qt::SquareCap);

    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column) {
            const PrintedSquare &square = grid.at(row, column);
            const QRectF rect(origin.x() + column * side, origin.y() + row * side, side, side);
            if (square.block) {
                painter.fillRect(rect, blockShade);
                continue;
            }
            if (!square.open)
                continue;
            if (square.keyword)
                painter.fillRect(rect, keywordShade);
            painter.setPen(line);
            painter.setBrush(Qt::NoBrush);
            painter.drawRect(rect);
            if (square.number > 0) {
                painter.setFont(numberFont);
                const qreal inset = side * 0.06;
                painter.drawText(rect.adjusted(inset, 0, 0, 0), Qt::AlignLeft | Qt::AlignTop,
                                 QString::number(square.number));
            }
            const QString &letter = copy == Copy::TeacherKey ? square.answer : square.given;
            if (!letter.isEmpty()) {
                painter.setFont(square.keyword && copy == Copy::TeacherKey ? keywordFont : letterFont);
                // A little below the middle, clear of the corner's number.
                painter.drawText(rect.adjusted(0, side * 0.12, 0, 0), Qt::AlignCenter, letter);
            }
        }
    // Bars over the squares' lines, so that none of those thins them.
    painter.setPen(bar);
    for (int row = 0; row < grid.height; ++row)
        for (int column = 0; column < grid.width; ++column) {
            const PrintedSquare &square = grid.at(row, column);
            const qreal left = origin.x() + column * side;
            const qreal top = origin.y() + row * side;
            if (square.barRight)
                painter.drawLine(QPointF(left + side, top), QPointF(left + side, top + side));
            if (square.barBelow)
                painter.drawLine(QPointF(left, top + side), QPointF(left + side, top + side));
        }
    painter.restore();
}

}  // namespace quiz::print
