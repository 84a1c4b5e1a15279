#pragma once
// The clue list of a crossword: its lines laid out in a text document, one
// block a line, drawn only where they are in view. One line can stand out as
// the current clue, which changes how it is drawn, not its layout, and a
// click on a clue line says which line it was. To assistive tools it is the
// label of plain lines it shows.
//
// A long list is handed to its document a few lines at a time: what is in
// view is laid out before the list is first drawn, the rest right after, in
// small steps, unless something needs a line sooner (a paint, a click, the
// current clue). Until then its height beyond the laid-out lines is an
// estimate from their length.

#include <QBasicTimer>
#include <QLabel>
#include <QTextDocument>

#include <vector>

namespace quiz {

class ClueList : public QLabel {
    Q_OBJECT
public:
    explicit ClueList(QWidget *parent);

    // The lines, separated by line breaks: the clues, their headings, gaps.
    void setLines(const QString &lines);
    // Lines that a click on them reports, and that the pointer shows as such.
    void setClickable(std::vector<int> lines);
    // Draws that line as the current clue (-1: none).
    void highlight(int line);
    int highlighted() const { return highlighted_; }
    // Where the line stands in the widget, all its wrapped parts.
    QRect lineRect(int line);

    // The height the lines need at that width, laid out exactly as far down
    // as exactTo (all of them where they end above it) and estimated beyond.
    int heightForWidth(int width, int exactTo) const;
    // Whether every line is laid out, so that heights are exact.
    bool laidOut() const { return given_ == lines_.size(); }

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void lineClicked(int line);
    // More lines were laid out, so heightForWidth has changed; the last time
    // with every line laid out.
    void heightChanged();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void timerEvent(QTimerEvent *event) override;

private:
    // The document laid out for that width of text.
    void fitTo(int width) const;
    // Hands the document the lines before that place of lines_ (a line
    // break, or its end) and lays them out.
    void giveUpTo(qsizetype end) const;
    // Gives the document every line that starts above y, in its own
    // coordinates; true where that gave it more.
    bool giveTo(qreal y) const;
    // Gives the document the lines up to that one; true where that gave it more.
    bool giveLine(int line) const;
    // The estimated height of the lines not yet given, at the current width.
    qreal restHeight() const;
    // The clickable line under the point, or -1.
    int clickableAt(QPointF point);

    QString lines_;
    mutable QTextDocument document_;
    mutable qsizetype given_ = 0;  // lines_ before it are in the document; -1: none
    QBasicTimer rest_;             // gives the rest, step by step, once drawn
    std::vector<int> clickable_;
    int highlighted_ = -1;
    int pressed_ = -1;
};

}  // namespace quiz
