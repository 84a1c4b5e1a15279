#pragma once
// The clue list of a crossword: its lines laid out once in a text document,
// one block a line, drawn only where they are in view. One line can stand
// out as the current clue, which changes how it is drawn, not its layout, and
// a click on a clue line says which line it was. To assistive tools it is the
// label of plain lines it shows.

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

    int heightForWidth(int width) const override;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

Q_SIGNALS:
    void lineClicked(int line);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;

private:
    // The document laid out for that width of text.
    void fitTo(int width) const;
    // The clickable line under the point, or -1.
    int clickableAt(QPointF point);

    mutable QTextDocument document_;
    std::vector<int> clickable_;
    int highlighted_ = -1;
    int pressed_ = -1;
};

}  // namespace quiz
