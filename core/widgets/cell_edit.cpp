#include "widgets/cell_edit.h"

#include "widgets/qt_text.h"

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

}  // namespace quiz
