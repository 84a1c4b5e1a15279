#pragma once
// One factory per control kind: each turns a ControlSpec into a Qt widget.

#include "model/form_spec.h"

class QWidget;

namespace quiz {

// Builds the widget for a control, with its colours, font, texts and picture,
// as a child of parent. Geometry and stacking are the caller's.
QWidget *createControlWidget(const ControlSpec &control, const FormSpec &form, QWidget *parent);

}  // namespace quiz
