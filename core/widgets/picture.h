#pragma once
// Pictures as the Image control shows them: rendered to the exact pixels of
// the control once, either at start-up or, for the usual 96 dpi at scale 1,
// already when the program is built.

#include "model/form_spec.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace quiz {

// Draws an SVG or decodes a raster picture, stretched to devicePixels, or at
// its natural size times ratio when not stretched.
QImage renderPicture(const QString &resource, QSize devicePixels, bool stretch, qreal ratio);

// The copy prepared at build time for exactly devicePixels, or a null image
// when there is none for that size. Reading it decodes nothing.
QImage preparedPicture(const QString &resource, QSize devicePixels);

// An image prepared at build time, at whatever size it has; a null image
// when the resource holds none.
QImage preparedImage(const QString &resource);
// For the build: writes the image as preparedImage reads it.
bool writePreparedImage(const QImage &image, const QString &file);

// For the build: writes into directory, for each stretched picture of the
// form, NAME.prepared holding it rendered for 96 dpi at scale 1.
bool writePreparedPictures(const FormSpec &form, const QString &directory);

}  // namespace quiz
