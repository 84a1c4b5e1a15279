#include "widgets/clue_lines.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPainter>
#include <QTextBlock>
#include <QTextCursor>

#include <algorithm>
#include <cmath>

namespace quiz {

namespace {

// The current clue's background: the amber of the current cell, lighter.
constexpr QRgb highlightColor = 0xffffd98a;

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

ClueLines::ClueLines() : document_(std::make_unique<QTextDocument>())
{
    // Laid out as a word-wrapped label lays out its text: no margin, lines
    // broken between words, a word longer than the line broken anywhere.
    document_->setUndoRedoEnabled(false);
    document_->setDocumentMargin(0);
    QTextOption option = document_->defaultTextOption();
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    document_->setDefaultTextOption(option);
}

void ClueLines::setLines(const QString &lines, const QFont &font)
{
    lines_ = lines;
    // No line yet: they follow as far as they are needed, all that a view
    // needs at once, so that they are laid out together. No text is laid
    // out as it is, with nothing to follow.
    given_ = lines.isEmpty() ? 0 : -1;
    document_->setDefaultFont(font);
    document_->setPlainText(QString());
    document_->setTextWidth(-1);
}

void ClueLines::fitTo(const QFont &font, int width)
{
    if (document_->defaultFont() != font)
        document_->setDefaultFont(font);
    if (document_->textWidth() != width)
        document_->setTextWidth(width);
}

void ClueLines::giveUpTo(qsizetype end)
{
    if (end <= given_)
        return;
    if (given_ < 0) {
        document_->setPlainText(lines_.first(end));
    } else {
        // From the line break after the last line given: the document gets
        // the same blocks as from the whole text at once.
        QTextCursor cursor(document_.get());
        cursor.movePosition(QTextCursor::End);
        cursor.insertText(lines_.sliced(given_, end - given_));
    }
    given_ = end;
}

void ClueLines::giveTo(qreal y)
{
    const qreal lineHeight = QFontMetricsF(document_->defaultFont()).lineSpacing();
    for (qreal height = given_ < 0 ? 0 : document_->size().height(); !laidOut() && height <= y;
         height = document_->size().height()) {
        // A line is at least a line high: as many more as could reach y.
        const qreal more = std::min((y - height) / lineHeight + 1, qreal(lines_.size()));
        giveUpTo(endOfLines(lines_, given_, qsizetype(more)));
    }
}

void ClueLines::giveLine(int line)
{
    const int missing = line + 1 - (given_ < 0 ? 0 : document_->blockCount());
    if (missing > 0 && !laidOut())
        giveUpTo(endOfLines(lines_, given_, missing));
}

void ClueLines::step(qsizetype characters)
{
    const qsizetype stepEnd = lines_.indexOf(u'\n', std::min(given_ + characters, lines_.size()));
    giveUpTo(stepEnd < 0 ? lines_.size() : stepEnd);
}

qreal ClueLines::restHeight() const
{
    // Each line not given as many lines high as its characters of average
    // width take, and at least one.
    const QFontMetricsF metrics(document_->defaultFont());
    const qreal perLine = std::max(document_->textWidth() / metrics.averageCharWidth(), qreal(1));
    qreal lines = 0;
    for (qsizetype start = given_; start < lines_.size();) {
        const qsizetype next = lines_.indexOf(u'\n', start + 1);
        const qsizetype end = next < 0 ? lines_.size() : next;
        lines += std::max(std::ceil(qreal(end - start - 1) / perLine), qreal(1));
        start = end;
    }
    return lines * metrics.lineSpacing();
}

qreal ClueLines::heightTo(qreal exactTo)
{
    giveTo(exactTo);
    return document_->size().height() + restHeight();
}

int ClueLines::widgetHeight(const QFont &font, const QMargins &margins, int width, int exactTo)
{
    fitTo(font, width - margins.left() - margins.right());
    return int(std::ceil(heightTo(exactTo - margins.top()))) + margins.top() + margins.bottom();
}

QRectF ClueLines::lineRect(int line)
{
    if (line < 0)
        return {};
    giveLine(line);
    const QTextBlock block = document_->findBlockByNumber(line);
    if (!block.isValid())
        return {};
    return document_->documentLayout()->blockBoundingRect(block);
}

int ClueLines::lineAt(QPointF point)
{
    giveTo(point.y());
    const int position = document_->documentLayout()->hitTest(point, Qt::ExactHit);
    return position < 0 ? -1 : document_->findBlock(position).blockNumber();
}

void ClueLines::draw(QPainter &painter, const QRectF &clip, const QPalette &palette, int highlighted)
{
    giveTo(clip.bottom());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = clip;
    context.palette = palette;
    // The current clue drawn as a selection is: the layout stays as it is.
    if (const QTextBlock block = document_->findBlockByNumber(highlighted); highlighted >= 0 && block.isValid()) {
        QAbstractTextDocumentLayout::Selection current;
        current.cursor = QTextCursor(block);
        current.cursor.movePosition(QTextCursor::EndOfBlock, QTextCursor::KeepAnchor);
        current.format.setBackground(QColor::fromRgb(highlightColor));
        current.format.setForeground(palette.color(QPalette::Text));
        context.selections.append(current);
    }
    painter.setClipRect(context.clip);
    document_->documentLayout()->draw(&painter, context);
}

QSize fitToView(QSize view, int scrollBarExtent, bool scrollBarShown, const std::function<int(int width)> &heightAt)
{
    int width = view.width();
    int height = -1;
    if (!scrollBarShown) {
        // A text too long for the view brings the scroll bar, which narrows
        // it: fitted to that width at once.
        const int narrower = width - scrollBarExtent;
        height = heightAt(narrower);
        if (height > view.height())
            width = narrower;
        else
            height = -1;
    }
    if (height < 0)
        height = heightAt(width);
    return {width, std::max(height, view.height())};
}

}  // namespace quiz
