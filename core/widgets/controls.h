#pragma once
// One factory per control kind: each turns a ControlSpec into a Qt widget.

#include "model/form_spec.h"

#include <QFont>
#include <QPalette>

class QWidget;

namespace quiz {

// Builds the widget for a control, with its colours, font, texts and picture,
// as a child of parent. Geometry and stacking are the caller's.
QWidget *createControlWidget(const ControlSpec &control, const FormSpec &form, QWidget *parent);

// The font a control is drawn in: its own, else the form's.
QFont controlFont(const ControlSpec &control, const FormSpec &form);
// A label's palette: the one it inherits with the label's own colours.
QPalette labelPalette(const ControlSpec &control, QPalette inherited);

}  // namespace quiz
