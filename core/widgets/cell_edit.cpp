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

void CellEdit::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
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
    if (place().cornerNumber)
        setTextMargins(0, qRound(cornerNumberDepth(height()) / 2), 0, 0);
}

}  // namespace quiz
