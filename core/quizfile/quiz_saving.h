#pragma once
// Saving a quiz file where the teacher chose: written whole or not at all,
// so that a full disk or a pulled memory stick leaves the old file as it
// was, and with its pictures beside it, since the player takes pictures from
// the quiz file's own folder only.

#include "quizfile/crossword.h"

#include <QByteArray>
#include <QString>

namespace quiz::quizfile {

// Empty when saved; else what went wrong, in Russian, naming the file.
QString saveFileWhole(const QString &path, const QByteArray &bytes);

// Puts the picture file source into folder under wantedName (a name that
// may hold a subfolder), unless it is there already, and returns the name
// it has there: wantedName, or "name (2).png" where another picture has
// taken it. Empty with error set when it cannot be copied.
QString placePicture(const QString &source, const QString &folder, const QString &wantedName, QString &error);

// The crossword's pictures, named relative to fromFolder, placed in
// toFolder, their names updated; false with error set when one cannot be.
bool placePictures(Crossword &crossword, const QString &fromFolder, const QString &toFolder, QString &error);

}  // namespace quiz::quizfile
