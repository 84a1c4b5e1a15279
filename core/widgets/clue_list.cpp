#include "widgets/clue_list.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QMouseEvent>
#include <QPainter>
#include <QResizeEvent>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>
#include <limits>

namespace quiz {

namespace {

// The current clue's background: the amber of the current cell, lighter.
constexpr QRgb highlightColor = 0xffffd98a;

// Characters laid out in one step after the list is first drawn, as the
// toolkit's own text views step: under a millisecond each, so that a key
// pressed meanwhile hardly waits.
constexpr qsizetype stepCharacters = 500;

// The end of the count lines after from (a line break, the text's end, or -1
// before its first line).
qsizetype endOfLines(const QString &text, qsizetype from, qsizetype count)
{
    qsizetype end = from;
    for (; count > 0 && end < text.size(); --count) {
        const qsizetype next = text.indexOf(u'\n', end + 1);
        end = next < 0 ? text.size() : next;
    }
    return end;
}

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
    // Its lines stay where they are when only its height changes, as it does
    // once the lines beyond the view are laid out: nothing in view is drawn
    // again then. A new width wraps them anew (resizeEvent).
    setAttribute(Qt::WA_StaticContents);
}

void ClueList::setLines(const QString &lines)
{
    setText(lines);  // what assistive tools read
    rest_.stop();
    lines_ = lines;
    // No line yet: they follow as far as they are needed, all that a view
    // needs at once, so that they are laid out together. No text is laid
    // out as it is, with nothing to follow.
    given_ = lines.isEmpty() ? 0 : -1;
    document_.setDefaultFont(font());
    document_.setPlainText(QString());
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

void ClueList::giveUpTo(qsizetype end) const
{
    if (end <= given_)
        return;
    if (given_ < 0) {
        document_.setPlainText(lines_.first(end));
    } else {
        // From the line break after the last line given: the document gets
        // the same blocks as from the whole text at once.
        QTextCursor cursor(&document_);
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(lines_.sliced(given_, end - given_));
    }
    given_ = end;
}

bool ClueList::giveTo(qreal y) const
{
    const qsizetype before = given_;
    const qreal lineHeight = QFontMetricsF(document_.defaultFont()).lineSpacing();
    for (qreal height = given_ < 0 ? 0 : document_.size().height(); !laidOut() && height <= y;
         height = document_.size().height()) {
        // A line is at least a line high: as many more as could reach y.
        const qreal more = std::min((y - height) / lineHeight + 1, qreal(lines_.size()));
        giveUpTo(endOfLines(lines_, given_, qsizetype(more)));
    }
    return given_ != before;
}

bool ClueList::giveLine(int line) const
{
    const int missing = line + 1 - (given_ < 0 ? 0 : document_.blockCount());
    if (missing <= 0 || laidOut())
        return false;
    giveUpTo(endOfLines(lines_, given_, missing));
    return true;
}

qreal ClueList::restHeight() const
{
    // Each line not given as many lines high as its characters of average
    // width take, and at least one.
    const QFontMetricsF metrics(document_.defaultFont());
    const qreal perLine = std::max(document_.textWidth() / metrics.averageCharWidth(), qreal(1));
    qreal lines = 0;
    for (qsizetype start = given_; start < lines_.size();) {
        const qsizetype next = lines_.indexOf(u'\n', start + 1);
        const qsizetype end = next < 0 ? lines_.size() : next;
        lines += std::max(std::ceil(qreal(end - start - 1) / perLine), qreal(1));
        start = end;
    }
    return lines * metrics.lineSpacing();
}

int ClueList::heightForWidth(int width, int exactTo) const
{
    const QMargins margins = contentsMargins();
    fitTo(width - margins.left() - margins.right());
    giveTo(exactTo - margins.top());
    const qreal height = document_.size().height() + restHeight();
    return int(std::ceil(height)) + margins.top() + margins.bottom();
}

int ClueList::heightForWidth(int width) const
{
    return heightForWidth(width, std::numeric_limits<int>::max());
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
    if (line < 0)
        return {};
    fitTo(contentsRect().width());
    const bool grew = giveLine(line);
    const QTextBlock block = document_.findBlockByNumber(line);
    if (!block.isValid())
        return {};
    const QRectF place = document_.documentLayout()->blockBoundingRect(block);
    if (grew)
        Q_EMIT heightChanged();  // so that whoever scrolls the list has room for the line
    return place.toAlignedRect().translated(contentsRect().topLeft());
}

void ClueList::paintEvent(QPaintEvent *event)
{
    const QRect contents = contentsRect();
    fitTo(contents.width());
    const QRectF clip(event->rect().translated(-contents.topLeft()));
    giveTo(clip.bottom());
    QPainter painter(this);
    painter.translate(contents.topLeft());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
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
    // What was not in view is laid out once the window is on the screen.
    if (!laidOut() && !rest_.isActive())
        rest_.start(0, this);
}

void ClueList::resizeEvent(QResizeEvent *event)
{
    if (event->size().width() != event->oldSize().width())
        update();
    QLabel::resizeEvent(event);
}

void ClueList::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != rest_.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    fitTo(contentsRect().width());
    const qsizetype stepEnd = lines_.indexOf(u'\n', std::min(given_ + stepCharacters, lines_.size()));
    giveUpTo(stepEnd < 0 ? lines_.size() : stepEnd);
    if (!laidOut())
        return;
    rest_.stop();
    Q_EMIT heightChanged();
}

int ClueList::clickableAt(QPointF point)
{
    fitTo(contentsRect().width());
    const QPointF inDocument = point - contentsRect().topLeft();
    giveTo(inDocument.y());
    const int position = document_.documentLayout()->hitTest(inDocument, Qt::ExactHit);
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
