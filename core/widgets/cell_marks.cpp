#include "widgets/cell_marks.h"

#include "widgets/look.h"

#include <QPainter>

#include <algorithm>

namespace quiz {

namespace {

// Proportions of the cell's side, as crossword grids in print have them.
constexpr qreal numberShare = 0.3;    // the number's height
constexpr qreal insetShare = 0.07;    // its distance from the corner's edges
constexpr qreal halfBarShare = 0.05;  // half a bar's width

// Below this many units a font's size is too coarse to be set directly (a
// page measured in millimetres): the number is drawn large and scaled down.
constexpr qreal smallestDirectSize = 6;
constexpr int scaledSize = 64;

void paintNumber(QPainter &painter, const QRectF &cell, int number, const QColor &ink)
{
    const qreal side = std::min(cell.width(), cell.height());
    const qreal height = side * numberShare;
    const qreal inset = side * insetShare;
    const QString text = QString::number(number);
    QFont font = toQFont(FontSpec{.face = "Arial"});
    painter.save();
    painter.setPen(ink);
    painter.translate(cell.topLeft() + QPointF(inset, inset));
    qreal size = height;
    if (height < smallestDirectSize) {
        painter.scale(height / scaledSize, height / scaledSize);
        size = scaledSize;
    }
    font.setPixelSize(std::max(1, qRound(size)));
    painter.setFont(font);
    painter.drawText(QRectF(0, 0, 4 * size, size), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip, text);
    painter.restore();
}

}  // namespace

qreal cornerNumberDepth(qreal cellHeight)
{
    return cellHeight * (numberShare + insetShare);
}

void paintCellMarks(QPainter &painter, const QRectF &cell, const CellMarks &marks)
{
    if (marks.tint)
        painter.fillRect(cell, *marks.tint);
    if (marks.number > 0)
        paintNumber(painter, cell, marks.number, marks.ink);
    const qreal half = std::min(cell.width(), cell.height()) * halfBarShare;
    if (marks.barLeft)
        painter.fillRect(QRectF(cell.left(), cell.top(), half, cell.height()), marks.ink);
    if (marks.barTop)
        painter.fillRect(QRectF(cell.left(), cell.top(), cell.width(), half), marks.ink);
    if (marks.barRight)
        painter.fillRect(QRectF(cell.right() - half, cell.top(), half, cell.height()), marks.ink);
    if (marks.barBelow)
        painter.fillRect(QRectF(cell.left(), cell.bottom() - half, cell.width(), half), marks.ink);
}

}  // namespace quiz
