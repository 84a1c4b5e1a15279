#pragma once
// Pictures a quiz file names: only files in the quiz file's own folder (no
// absolute path, no "..", no address on the web), PNG or JPEG by their
// content, of a size a window can show. Each is decoded here, once, while
// the file is read, under the same limits for `--check` and the window:
// what passes the check is what the window shows.

#include "quizfile/file_fault.h"

#include <QDeadlineTimer>
#include <QImage>
#include <QSize>
#include <QString>

#include <chrono>
#include <optional>

namespace quiz::quizfile {

struct CheckedPicture {
    QString path;  // absolute path of the file
    QSize size;    // in pixels, as the file has it
    QImage image;  // decoded in true colour, at most largestShownSide on a side
};

// Phone photographs are accepted: large ones are scaled down while they are
// read, so that memory stays within the allocation limit. Only pictures
// that cannot be scaled while reading (PNG) must fit the limit whole.
inline constexpr int largestPictureSide = 10000;
inline constexpr int pictureAllocationLimitMegabytes = 64;
// Enough for the largest picture slot at three times the usual pixel density.
inline constexpr int largestShownSide = 1440;
// The time all the pictures of a quiz may take to decode, ten phone photos'
// worth on a slow machine; the picture that runs over it is refused: a
// hostile file can make a small one cost minutes.
inline constexpr std::chrono::milliseconds pictureDecodeBudget{10000};
// The most scans a progressive JPEG may have.
inline constexpr int mostJpegScans = 100;

// The picture named in the quiz file, decoded before the deadline, or
// nothing and a fault.
std::optional<CheckedPicture> checkPicture(const QString &name, const QString &folder, const QString &place,
                                           const QDeadlineTimer &deadline, FileFaults &faults);

}  // namespace quiz::quizfile
