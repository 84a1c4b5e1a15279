/*
 * Keeps and paints the state of one crossword cell on top of QLineEdit. Place, clue number and
 * starting text are read from the spec it refers to, while the wrong mark is a flag of its own
 * that the next change of text clears. Painting goes from the box and letter to the red stroke,
 * then to the number and bars.
 */
#include "widgets/cell_edit.h"

#include "widgets/cell_marks.h"
#include "widgets/qt_text.h"

#include <QPainter>

namespace quiz {

CellEdit::CellEdit(const ControlSpec &spec, QWidget *parent) : QLineEdit(parent), spec_(spec)
{
    Q_ASSERT(spec.cell);
}

bool CellEdit::showsClueNumber() const
{
    return place().clueInCell && text() == QStringView(spec_.text);
}

void CellEdit::clearLetter()
{
    setText(place().clueInCell ? toQString(spec_.text) : QString());
}

void CellEdit::markWrong()
{
    // Connected at the first marking only, so that repeated gradings don't pile up handlers.
    if (!watched_) {
        watched_ = true;
        connect(this, &QLineEdit::textChanged, this, [this] {
            if (wrong_) {
                wrong_ = false;
                update();
            }
        });
    }
    wrong_ = true;
    update();
}

void CellEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    // This painter ends with the block: a widget takes one active painter at a time, and the marks
    // below open another.
    if (wrong_) {
        // Struck through in red, corner to corner: seen in grey too.
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(QColor(0xD0, 0x00, 0x00), qMax(2.0, height() / 14.0), Qt::SolidLine, Qt::RoundCap));
        // A cell 30 high gets a stroke about 2.1 wide, 5 in from each edge.
        const QRectF box = QRectF(rect()).adjusted(height() / 6.0, height() / 6.0, -height() / 6.0, -height() / 6.0);
        painter.drawLine(box.bottomLeft(), box.topRight());
    }
    const CellPlace &at = place();
    const bool numbered = at.cornerNumber && at.clue > 0;
    if (!numbered && !at.barLeft && !at.barTop && !at.barRight && !at.barBelow)
        return;
    // Dark marks on a light cell, light ones on a dark cell.
    const QColor base = palette().color(QPalette::Base);
    CellMarks marks{.number = numbered ? at.clue : 0, .barLeft = at.barLeft, .barTop = at.barTop,
                    .barRight = at.barRight, .barBelow = at.barBelow,
                    .ink = base.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black)};
    QPainter painter(this);
    paintCellMarks(painter, QRectF(rect()), marks);
}

void CellEdit::resizeEvent(QResizeEvent *event)
{
    QLineEdit::resizeEvent(event);
    // Half the number's depth: 40 high gives 14.8, so a top margin of 7.
    if (place().cornerNumber)
        setTextMargins(0, qRound(cornerNumberDepth(height()) / 2), 0, 0);
}

}  // namespace quiz
