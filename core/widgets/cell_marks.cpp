#include "widgets/cell_marks.h"

#include "widgets/look.h"

#include <QPainter>
#include <QTextLayout>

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

void paintNumber(QPainter &painter, const QRectF &cell, int number, const QColor &ink, CornerNumbers *numbers)
{
    const qreal side = std::min(cell.width(), cell.height());
    const qreal height = side * numberShare;
    const qreal inset = side * insetShare;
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
    // Drawn as text is drawn left and centred in a box of the number's
    // height: the same line at the same place.
    if (const QTextLine line = numbers ? numbers->find(painter.font(), number) : QTextLine(); line.isValid())
        line.draw(&painter, QPointF(0, (size - (line.ascent() + line.descent())) / 2));
    else
        painter.drawText(QRectF(0, 0, 4 * size, size), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::number(number));
    painter.restore();
}

}  // namespace

CornerNumbers::CornerNumbers(std::vector<int> numbers) : numbers_(std::move(numbers))
{
    std::sort(numbers_.begin(), numbers_.end());
    numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
}

QTextLine CornerNumbers::find(const QFont &font, int number)
{
    const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    if (at == numbers_.end() || *at != number)
        return {};
    auto size = std::find_if(sizes_.begin(), sizes_.end(), [&](const Size &laid) { return laid.font == font; });
    if (size == sizes_.end())
        size = sizes_.insert(sizes_.end(), {font, layOut(font)});
    const int index = int(at - numbers_.begin());
    return index < size->layout->lineCount() ? size->layout->lineAt(index) : QTextLine();
}

std::unique_ptr<QTextLayout> CornerNumbers::layOut(const QFont &font) const
{
    // All numbers in one text, a space between them, shaped at once; then
    // one line a number, so that each starts at the left edge as alone.
    QString text;
    std::vector<int> lengths;
    lengths.reserve(numbers_.size());
    for (const int number : numbers_) {
        if (!text.isEmpty())
            text += u' ';
        const QString digits = QString::number(number);
        text += digits;
        lengths.push_back(int(digits.size()));
    }
    auto layout = std::make_unique<QTextLayout>(text, font);
    layout->setCacheEnabled(true);  // kept shaped for drawing
    layout->beginLayout();
    for (const int length : lengths) {
        QTextLine line = layout->createLine();
        if (!line.isValid())
            break;
        line.setNumColumns(length + 1);  // with the space after it
        line.setPosition(QPointF());
    }
    layout->endLayout();
    return layout;
}

qreal cornerNumberDepth(qreal cellHeight)
{
    return cellHeight * (numberShare + insetShare);
}

void paintCellMarks(QPainter &painter, const QRectF &cell, const CellMarks &marks, CornerNumbers *numbers)
{
    if (marks.tint)
        painter.fillRect(cell, *marks.tint);
    if (marks.number > 0)
        paintNumber(painter, cell, marks.number, marks.ink, numbers);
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
