#pragma once
// Pictures as the Image control shows them: rendered to the exact pixels of
// the control once, either at start-up or, for the usual 96 dpi at scale 1,
// already when the program is built. Vector drawings are not parsed at run
// time: the build records each one as Qt's paint commands (QPicture), in
// the drawing's own units, and a program replays them at the size it needs.

#include "model/form_spec.h"
#include "model/twips.h"

#include <QDataStream>
#include <QImage>
#include <QPicture>
#include <QSize>
#include <QString>

#include <optional>

namespace quiz {

// Replays an SVG's recording or decodes a raster picture of the resources,
// or takes a quiz file's picture from the store it was decoded into;
// stretched to devicePixels, or at its natural size times ratio when not
// stretched.
QImage renderPicture(const QString &resource, QSize devicePixels, bool stretch, qreal ratio);

// A drawing recorded at build time: its paint commands in the units of its
// view box, and the size it asks for when it is not stretched.
struct Recording {
    QPicture commands;
    QSizeF viewBox;
    QSize naturalSize;
};
// The recording of a drawing (":/lamps/banner.svg" is recorded in
// ":/lamps/banner.svg.recorded"), or nothing when there is none or it is
// damaged.
std::optional<Recording> recordingOf(const QString &resource);
// The recording replayed to exactly devicePixels.
QImage replay(const Recording &recording, QSize devicePixels);
// For the build: writes a recording as recordingOf reads it. The paint
// commands must be recorded with recordingStreamVersion.
bool writeRecording(const Recording &recording, const QString &file);
// The version of Qt's data stream the recordings are made with, so that a
// program of any later Qt still replays them: Qt 6.0's.
constexpr int recordingStreamVersion = QDataStream::Qt_6_0;

// The copy prepared at build time for exactly devicePixels, or a null image
// when there is none for that size. Reading it decodes nothing.
QImage preparedPicture(const QString &resource, QSize devicePixels);

// An image prepared at build time, at whatever size it has; a null image
// when the resource holds none.
QImage preparedImage(const QString &resource);
// For the build: writes the image as preparedImage reads it.
bool writePreparedImage(const QImage &image, const QString &file);

// The pixels an Image control shows its picture in: inside its thin border,
// if it has one.
QSize pictureArea(const ControlSpec &control, Resolution dpi);

// For the build: writes into directory, for each stretched picture of the
// form, NAME.prepared holding it rendered for 96 dpi at scale 1.
bool writePreparedPictures(const FormSpec &form, const QString &directory);

}  // namespace quiz
