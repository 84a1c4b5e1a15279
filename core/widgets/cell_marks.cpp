#include "widgets/cell_marks.h"

#include "widgets/look.h"

#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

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
    const CornerNumbers::Shaped *shaped = numbers && painter.deviceTransform().type() <= QTransform::TxTranslate
                                              ? numbers->find(painter.font(), number)
                                              : nullptr;
    if (shaped) {
        // Where text drawn left and centred in a box of the number's height
        // has its line: the top in whole 64ths of a pixel, cut towards zero,
        // as the text layout keeps its positions.
        const QPointF top(0, std::trunc((size - shaped->height) / 2 * 64) / 64);
        for (const QGlyphRun &run : shaped->runs)
            painter.drawGlyphRun(top, run);
    } else {
        painter.drawText(QRectF(0, 0, 4 * size, size), Qt::AlignLeft | Qt::AlignVCenter | Qt::TextDontClip,
                         QString::number(number));
    }
    painter.restore();
}

}  // namespace

CornerNumbers::CornerNumbers(std::vector<int> numbers) : numbers_(std::move(numbers))
{
    std::sort(numbers_.begin(), numbers_.end());
    numbers_.erase(std::unique(numbers_.begin(), numbers_.end()), numbers_.end());
}

const CornerNumbers::Shaped *CornerNumbers::find(const QFont &font, int number)
{
    const auto at = std::lower_bound(numbers_.begin(), numbers_.end(), number);
    if (at == numbers_.end() || *at != number)
        return nullptr;
    auto size = std::find_if(sizes_.begin(), sizes_.end(), [&](const Size &shaped) { return shaped.font == font; });
    if (size == sizes_.end())
        size = sizes_.insert(sizes_.end(), shapeAll(font));
    const std::size_t index = std::size_t(at - numbers_.begin());
    return index < size->shaped.size() ? &size->shaped[index] : nullptr;
}

CornerNumbers::Size CornerNumbers::shapeAll(const QFont &font) const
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
    QTextLayout layout(text, font);
    layout.beginLayout();
    for (const int length : lengths) {
        QTextLine line = layout.createLine();
        if (!line.isValid())
            break;
        line.setNumColumns(length + 1);  // with the space after it
        line.setPosition(QPointF());
    }
    layout.endLayout();
    Size size{.font = font, .shaped = {}};
    size.shaped.reserve(numbers_.size());
    for (int i = 0; i < layout.lineCount() && i < int(lengths.size()); ++i) {
        const QTextLine line = layout.lineAt(i);
        size.shaped.push_back({.runs = line.glyphRuns(line.textStart(), lengths[std::size_t(i)]),
                               .height = line.ascent() + line.descent()});
    }
    return size;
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
