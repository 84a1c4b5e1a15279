#pragma once
// The clue list of a crossword: its lines laid out in a text document, one
// block a line, drawn only where they are in view (clue_lines.h). One line
// can stand out as the current clue, which changes how it is drawn, not its
// layout, and a click on a clue line says which line it was. To assistive
// tools it is the label of plain lines it shows.
//
// A long list is handed to its document a few lines at a time: what is in
// view is laid out before the list is first drawn, the rest right after, in
// small steps, unless something needs a line sooner (a paint, a click, the
// current clue). Until then its height beyond the laid-out lines is an
// estimate from their length.
//
// What a scrolling list shows first can be laid out and drawn on another
// thread while the window is built and shown (paintAhead); its first paint
// then copies that picture, or, where anything changed meanwhile, draws as
// it would have without it.

#include "widgets/clue_view_ahead.h"

#include <QBasicTimer>
#include <QLabel>

#include <memory>
#include <optional>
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

    // Starts laying out and drawing what the list will show first, on a
    // thread of its own: in a scroll area's view of that size, or, with no
    // scroll bar, as it stands. Nothing where the list was laid out already, what
    // lies under it is not one colour, or no thread can be had.
    // Where early already draws what the list shows first (begun before the
    // list was made), it takes that drawing over instead.
    void paintAhead(QSize view = {}, std::optional<int> scrollBarExtent = std::nullopt, ClueViewAhead *early = nullptr);
    // Whether the first paint copied what was drawn ahead.
    bool paintedAhead() const { return paintedAhead_; }
    // Whether it took over a drawing begun before it was made.
    bool tookEarlyDrawing() const { return tookEarly_; }

    // The palette lines are drawn in: the text in the colour of that role.
    static QPalette drawingPalette(QPalette palette, QPalette::ColorRole foreground);

    // The height the lines need at that width, laid out exactly as far down
    // as exactTo (all of them where they end above it) and estimated beyond.
    int heightForWidth(int width, int exactTo) const;
    // Whether every line is laid out, so that heights are exact.
    bool laidOut() const { return lines().laidOut(); }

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
    // The lines, taken over from the drawing ahead where there is one.
    ClueLines &lines() const;
    // The lines laid out for the width of text the widget has.
    ClueLines &fitted() const;
    // The palette the lines are drawn in: the list's text colour as the text's.
    QPalette drawingPalette() const;
    // The one colour under the list where it or its page or view fills it.
    std::optional<QColor> background() const;
    // Copies the picture drawn ahead where the paint is what it shows; false
    // where anything differs.
    bool copyDrawnAhead(QPainter &painter, const QRect &rect);
    // The clickable line under the point, or -1.
    int clickableAt(QPointF point);

    mutable ClueViewAhead ahead_;  // before the lines: its thread outlives their document
    mutable std::unique_ptr<ClueLines> lines_;
    mutable QImage drawnAhead_;  // the first view drawn ahead, until the first paint
    mutable QRect drawnRect_;    // where it lies in the list
    // Whether the heights found ahead still answer, until the lines are
    // used otherwise.
    mutable bool heightsAhead_ = false;
    QBasicTimer rest_;  // gives the rest, step by step, once drawn
    std::vector<int> clickable_;
    int highlighted_ = -1;
    int pressed_ = -1;
    bool paintedAhead_ = false;
    bool tookEarly_ = false;
};

}  // namespace quiz
