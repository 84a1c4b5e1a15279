#include "widgets/clue_list.h"

#include <QAbstractTextDocumentLayout>
#include <QMouseEvent>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace quiz {

namespace {

// The current clue's background: the amber of the current cell, lighter.
constexpr QRgb highlightColor = 0xffffd98a;

}  // namespace

ClueList::ClueList(QWidget *parent) : QLabel(parent)
{
    // Laid out as a word-wrapped label lays out its text: no margin, lines
    // broken between words, a word longer than the line broken anywhere.
    document_.setUndoRedoEnabled(false);
    document_.setDocumentMargin(0);
    QTextOption option = document_.defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_.setDefaultTextOption(option);
    setMouseTracking(true);
}

void ClueList::setLines(const QString &lines)
{
    setText(lines);  // what assistive tools read
    document_.setDefaultFont(font());
    document_.setPlainText(lines);
    document_.setTextWidth(-1);
    updateGeometry();
    update();
}

void ClueList::setClickable(std::vector<int> lines)
{
    std::sort(lines.begin(), lines.end());
    clickable_ = std::move(lines);
}

void ClueList::fitTo(int width) const
{
    if (document_.defaultFont() != font())
        document_.setDefaultFont(font());
    if (document_.textWidth() != width)
        document_.setTextWidth(width);
}

int ClueList::heightForWidth(int width) const
{
    const QMargins margins = contentsMargins();
    fitTo(width - margins.left() - margins.right());
    return int(std::ceil(document_.size().height())) + margins.top() + margins.bottom();
}

QSize ClueList::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

QSize ClueList::minimumSizeHint() const
{
    return {0, 0};
}

void ClueList::highlight(int line)
{
    if (line == highlighted_)
        return;
    const QRect before = lineRect(highlighted_);
    highlighted_ = line;
    update(before);
    update(lineRect(highlighted_));
}

QRect ClueList::lineRect(int line)
{
    const QTextBlock block = document_.findBlockByNumber(line);
    if (line < 0 || !block.isValid())
        return {};
    fitTo(contentsRect().width());
    const QRectF place = document_.documentLayout()->blockBoundingRect(block);
    return place.toAlignedRect().translated(contentsRect().topLeft());
}

void ClueList::paintEvent(QPaintEvent *event)
{
    const QRect contents = contentsRect();
    fitTo(contents.width());
    QPainter painter(this);
    painter.translate(contents.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(event->rect().translated(-contents.topLeft()));
    context.palette = palette();
    context.palette.setColor(QPalette::Text, palette().color(foregroundRole()));
    // The current clue drawn as a selection is: the layout stays as it is.
    if (const QTextBlock block = document_.findBlockByNumber(highlighted_); highlighted_ >= 0 && block.isValid()) {
        QAbstractTextDocumentLayout::Selection current;
        current.cursor = QTextCursor(block);
        current.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        current.format.setBackground(QColor::fromRgb(highlightColor));
        current.format.setForeground(context.palette.color(QPalette::Text));
        context.selections.append(current);
    }
    painter.setClipRect(context.clip);
    document_.documentLayout()->draw(&painter, context);
}

int ClueList::clickableAt(QPointF point)
{
    fitTo(contentsRect().width());
    const int position = document_.documentLayout()->hitTest(point - contentsRect().topLeft(), Qt::ExactHit);
    if (position < 0)
        return -1;
    const int line = document_.findBlock(position).blockNumber();
    return std::binary_search(clickable_.begin(), clickable_.end(), line) ? line : -1;
}

void ClueList::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton ? clickableAt(event->position()) : -1;
    if (pressed_ < 0)
        QLabel::mousePressEvent(event);
}

void ClueList::mouseReleaseEvent(QMouseEvent *event)
{
    const int line = pressed_;
    pressed_ = -1;
    if (line >= 0 && event->button() == Qt::LeftButton && clickableAt(event->position()) == line)
        Q_EMIT lineClicked(line);
    else
        QLabel::mouseReleaseEvent(event);
}

void ClueList::mouseMoveEvent(QMouseEvent *event)
{
    if (clickableAt(event->position()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QLabel::mouseMoveEvent(event);
}

}  // namespace quiz
