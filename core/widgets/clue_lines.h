#pragma once
// The lines of a clue list laid out in a text document, one block a line,
// without the widget that shows them, so that they can be laid out and drawn
// on any thread: the window's, or one that draws the list's first view ahead
// (clue_view_ahead.h).
//
// A long list is handed to its document a few lines at a time, as far down
// as it is needed; below that its height is an estimate from the lines'
// lengths.

#include <QFont>
#include <QPalette>
#include <QString>
#include <QTextDocument>

#include <functional>
#include <memory>

class QPainter;

namespace quiz {

class ClueLines {
public:
    ClueLines();

    // The lines, separated by line breaks, to be laid out in that font.
    void setLines(const QString &lines, const QFont &font);
    const QString &lines() const { return lines_; }

    // The document laid out for that font and width of text.
    void fitTo(const QFont &font, int width);
    // The height the lines need at the current width, laid out exactly as
    // far down as exactTo (all of them where they end above it) and
    // estimated beyond.
    qreal heightTo(qreal exactTo);
    // The height of a widget with those margins that shows the lines at
    // its width in that font, laid out exactly as far down as its exactTo.
    int widgetHeight(const QFont &font, const QMargins &margins, int width, int exactTo);
    // Whether every line is laid out, so that heights are exact.
    bool laidOut() const { return given_ == lines_.size(); }
    // How much of the text the document has (it grows as lines are needed).
    qsizetype given() const { return given_; }
    // Lays out the next lines of about that many characters.
    void step(qsizetype characters);

    // Where the line stands, all its wrapped parts; empty where there is no
    // such line.
    QRectF lineRect(int line);
    // The line at that point, or -1.
    int lineAt(QPointF point);
    // Draws the lines within clip, in the palette's text colour; the
    // highlighted line (-1: none) on the current clue's background.
    void draw(QPainter &painter, const QRectF &clip, const QPalette &palette, int highlighted);

    // The document, for handing it over to another thread.
    QTextDocument &document() { return *document_; }

private:
    // Hands the document the lines before that place of lines_ (a line
    // break, or its end) and lays them out.
    void giveUpTo(qsizetype end);
    // Gives the document every line that starts above y.
    void giveTo(qreal y);
    // Gives the document the lines up to that one.
    void giveLine(int line);
    // The estimated height of the lines not yet given, at the current width.
    qreal restHeight() const;

    QString lines_;
    std::unique_ptr<QTextDocument> document_;
    qsizetype given_ = 0;  // lines_ before it are in the document; -1: none
};

// How a text that scrolls down is fitted to its view: at the view's width
// where it fits, else at the width that the scroll bar it brings leaves.
// heightAt gives the text's height at a width, exact as far down as the
// view. The size to give the text: at least the view's height.
QSize fitToView(QSize view, int scrollBarExtent, bool scrollBarShown, const std::function<int(int width)> &heightAt);

}  // namespace quiz
