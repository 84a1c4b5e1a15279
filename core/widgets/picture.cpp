#include "widgets/picture.h"

#include "quizfile/picture_store.h"
#include "widgets/qt_text.h"
#include "widgets/twips_rect.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QPainter>
#include <QResource>

#include <cstring>

namespace quiz {

namespace {

// A prepared picture: this header, then the rows of premultiplied ARGB32
// pixels, in the byte order of the machine that built it.
struct PreparedHeader {
    char magic[4] = {'Q', 'Z', 'P', 'X'};
    quint32 width = 0;
    quint32 height = 0;
    quint32 reserved = 0;
};

QString preparedPath(const QString &resource)
{
    return resource + QLatin1String(".prepared");
}

// A recording: this magic, the view box and natural size, then the paint
// commands, all in a data stream of recordingStreamVersion.
constexpr quint32 recordingMagic = 0x515a5243;  // "QZRC"

}  // namespace

QSize pictureArea(const ControlSpec &control, Resolution dpi)
{
    QRect area = twipsToPixels(control.left, control.top, control.width, control.height, dpi);
    if (control.borderStyle.value_or(BorderStyle::None) == BorderStyle::FixedSingle)
        area.adjust(1, 1, -1, -1);
    return area.size();
}

QImage renderPicture(const QString &resource, QSize devicePixels, bool stretch, qreal ratio)
{
    // A quiz file's picture was decoded while the file was read; nothing
    // from outside the resources is read here.
    const bool isResource = resource.startsWith(QLatin1String(":/"));
    if (isResource && resource.endsWith(QLatin1String(".svg"))) {
        // Vector pictures are replayed straight at the target size, so they
        // stay crisp at any scale.
        const std::optional<Recording> recording = recordingOf(resource);
        if (!recording)
            return {};
        return replay(*recording, stretch ? devicePixels : (QSizeF(recording->naturalSize) * ratio).toSize());
    }
    QImage image = isResource ? QImage(resource) : quizfile::storedPicture(resource);
    if (stretch && !image.isNull() && image.size() != devicePixels)
        image = image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return image;
}

std::optional<Recording> recordingOf(const QString &resource)
{
    const QByteArray bytes = QResource(resource + QLatin1String(".recorded")).uncompressedData();
    QDataStream in(bytes);
    in.setVersion(recordingStreamVersion);
    quint32 magic = 0;
    Recording recording;
    in >> magic >> recording.viewBox >> recording.naturalSize >> recording.commands;
    if (in.status() != QDataStream::Ok || magic != recordingMagic || recording.viewBox.isEmpty())
        return std::nullopt;
    return recording;
}

QImage replay(const Recording &recording, QSize devicePixels)
{
    if (devicePixels.isEmpty())
        return {};
    // As Qt Svg draws into an image: premultiplied, transparent where the
    // drawing leaves it so.
    QImage image(devicePixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter painter(&image);
    painter.scale(devicePixels.width() / recording.viewBox.width(), devicePixels.height() / recording.viewBox.height());
    painter.drawPicture(0, 0, recording.commands);
    return image;
}

bool writeRecording(const Recording &recording, const QString &file)
{
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    stream.setVersion(recordingStreamVersion);
    stream << recordingMagic << recording.viewBox << recording.naturalSize << recording.commands;
    return stream.status() == QDataStream::Ok && out.flush();
}

QImage preparedImage(const QString &resource)
{
    const QResource prepared(resource);
    PreparedHeader header;
    if (!prepared.isValid() || prepared.compressionAlgorithm() != QResource::NoCompression
        || prepared.size() < qint64(sizeof header))
        return {};
    std::memcpy(&header, prepared.data(), sizeof header);
    const QSize size(int(header.width), int(header.height));
    const qint64 bytes = qint64(size.width()) * size.height() * 4;
    if (std::memcmp(header.magic, PreparedHeader().magic, 4) != 0 || prepared.size() != qint64(sizeof header) + bytes)
        return {};
    // One copy into an aligned image; resource data carries no alignment.
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < size.height(); ++y)
        std::memcpy(image.scanLine(y), prepared.data() + sizeof header + qint64(y) * size.width() * 4,
                    std::size_t(size.width()) * 4);
    return image;
}

QImage preparedPicture(const QString &resource, QSize devicePixels)
{
    QImage image = preparedImage(preparedPath(resource));
    return image.size() == devicePixels ? image : QImage();
}

bool writePreparedImage(const QImage &image, const QString &file)
{
    const QImage pixels = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    PreparedHeader header;
    header.width = quint32(pixels.width());
    header.height = quint32(pixels.height());
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    out.write(reinterpret_cast<const char *>(&header), sizeof header);
    for (int y = 0; y < pixels.height(); ++y)
        out.write(reinterpret_cast<const char *>(pixels.constScanLine(y)), qint64(pixels.width()) * 4);
    return out.flush();
}

bool writePreparedPictures(const FormSpec &form, const QString &directory)
{
    QDir().mkpath(directory);
    for (const ControlSpec &control : form.controls) {
        if (control.kind != ControlKind::Image || control.picture.empty() || !control.stretch)
            continue;
        const QString resource = toQString(control.picture);
        const QSize size = pictureArea(control, Resolution{96.0, 96.0});
        const QImage image = renderPicture(resource, size, true, 1.0);
        if (image.size() != size
            || !writePreparedImage(image, directory + QLatin1Char('/') + QFileInfo(resource).fileName()
                                              + QLatin1String(".prepared")))
            return false;
    }
    return true;
}

}  // namespace quiz
