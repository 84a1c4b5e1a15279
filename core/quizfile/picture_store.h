#pragma once
// The pictures of loaded quiz files, decoded once while each file was read,
// for the window that shows them. A form names such a picture by the name
// the store gave it; nothing outside the program's resources is ever read
// from disk while a window paints.

#include <QImage>
#include <QString>
#include <QStringView>

namespace quiz::quizfile {

// Keeps the image and returns the name a form shows it by: never one of a
// resource (":/…"), never one given before.
QString storePicture(const QImage &image);
// Lets go of a picture once nothing shows it any more.
void forgetPicture(const QString &name);
// The picture stored under the name; a null image when there is none.
QImage storedPicture(QStringView name);

}  // namespace quiz::quizfile
