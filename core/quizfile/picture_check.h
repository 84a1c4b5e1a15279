#pragma once
// Pictures a quiz file names: only files in the quiz file's own folder (no
// absolute path, no "..", no address on the web), PNG or JPEG, of a size a
// window can show. The header alone is read here; the window decodes the
// picture once when it shows it.

#include "quizfile/file_fault.h"

#include <QSize>
#include <QString>

#include <optional>

namespace quiz::quizfile {

struct CheckedPicture {
    QString path;  // absolute path of the file
    QSize size;    // in pixels
};

// Large enough for a photograph, small enough to decode in a blink.
inline constexpr int largestPictureSide = 4000;
inline constexpr int pictureAllocationLimitMegabytes = 64;

std::optional<CheckedPicture> checkPicture(const QString &name, const QString &folder, const QString &place,
                                           FileFaults &faults);

}  // namespace quiz::quizfile
