#include "widgets/cell_edit.h"

namespace quiz {

CellEdit::CellEdit(const ControlSpec &spec, QWidget *parent) : QLineEdit(parent), spec_(spec)
{
    Q_ASSERT(spec.cell);
}

bool CellEdit::showsClueNumber() const
{
    return place().clueInCell && text() == QStringView(spec_.text);
}

}  // namespace quiz
