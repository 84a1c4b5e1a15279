#pragma once
// For the build-time tools only, which run on the build machine: Qt Svg's
// own drawing of the SVG files. The programs never parse SVG; they replay
// the recordings made here (picture.h), and these drawings are what every
// recording is checked against.

#include "model/form_spec.h"
#include "widgets/picture.h"

#include <QImage>
#include <QList>
#include <QSize>
#include <QString>

#include <optional>

namespace quiz {

// The drawing of an SVG file stretched to exactly pixels, as Qt Svg makes it:
// premultiplied, transparent where the drawing leaves it so.
QImage drawSvg(const QString &file, QSize pixels);

// The drawing's paint commands in its view box units; nothing when the file
// is no SVG drawing.
std::optional<Recording> recordSvg(const QString &file);

// How many pixels differ between two images of one size (all of them when
// the sizes differ).
qint64 differingPixels(const QImage &a, const QImage &b);

// The screen scales at which the programs' pictures are checked: those
// Windows and the desktops offer, and some in between.
inline const QList<qreal> checkedScales{1, 1.1, 1.25, 1.33, 1.5, 1.75, 2, 2.25, 2.5, 3, 4};

// Replays every recorded picture of the form as a program does, at each
// checked scale, against Qt Svg's drawing of its file: the file of resource
// ":PREFIX/NAME" is BASE/NAME. Says on stderr which picture differs at which
// scale, and by how many pixels; true when none does.
bool recordingsMatchTheirDrawings(const FormSpec &form, const QString &prefix, const QString &base);

}  // namespace quiz
