#pragma once
// The one look every quiz window has, whatever the desktop: one explicit
// widget style, its standard palette, and the classic face names, drawn with
// metric-compatible faces where a machine lacks them.

#include "model/form_spec.h"

#include <QColor>
#include <QFont>
#include <QPalette>

#include <optional>

class QApplication;

namespace quiz {

// Fixes style, palette and default font for the whole application. The own
// font configuration (platform/font_setup.h) is set up here, unless it was
// already, with the result given.
void applyLookAndFeel(QApplication &app, std::optional<bool> ownFontConfiguration = std::nullopt);

QFont toQFont(const FontSpec &font);
// The dialog font that controls use when neither they nor the window name one.
const FontSpec &dialogFont();
QColor toQColor(const ColorSpec &color, const QPalette &standard);

}  // namespace quiz
