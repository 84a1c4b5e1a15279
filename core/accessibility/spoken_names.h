#pragma once
// The Russian names a screen reader speaks for the window's controls. Cells
// are named from their place in the grid, so no name is written by hand.

#include "model/form_spec.h"
#include "model/quiz_program.h"

#include <QString>

namespace quiz {

// "строка 3, клетка 5", then the word the cell starts and keyword membership.
QString cellName(const CellPlace &place);
// A word as its cells describe it: "2 по горизонтали, 5 букв: Урок пения".
QString wordDescription(const GridWord &word);
// The mark display: "Оценка", or "Оценка: 4" once it shows a mark.
// With the number of cells marked wrong, where they are: "Оценка: 3,
// неверных клеток: 4".
QString markName(const QString &shown, int mistakes = -1);
// A control's caption as a name, or the fallback where it has none.
QString captionOr(std::u16string_view caption, const QString &fallback);

// The grading control: a picture says that clicking it shows the mark, a
// button is named by its caption or "Узнать оценку".
QString gradeTriggerName(const ControlSpec &trigger);
// The exit button: its caption, or "Выход".
QString exitButtonName(const ControlSpec &exit);

}  // namespace quiz
