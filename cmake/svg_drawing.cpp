/*
 * Draws SVG files with Qt Svg, either straight into pixels or into a QPicture of paint commands,
 * and checks the second against the first. The check walks a form's image controls, replays each
 * recording at every checked scale and counts the pixels that differ from a fresh drawing of the
 * file. A failed picture makes the result false but does not end the loop, so one run reports on
 * all the form's pictures.
 */
#include "svg_drawing.h"

#include "widgets/qt_text.h"

#include <QPainter>
#include <QSvgRenderer>

#include <cstdio>

namespace quiz {

QImage drawSvg(const QString &file, QSize pixels)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid() || pixels.isEmpty())
        return {};
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds uninitialised memory, so without this the parts the drawing leaves bare
    // would show garbage.
    image.fill(Qt::transparent);
    QPainter painter(&image);
    renderer.render(&painter, QRectF(QPointF(), QSizeF(pixels)));
    return image;
}

std::optional<Recording> recordSvg(const QString &file)
{
    QSvgRenderer renderer(file);
    if (!renderer.isValid() || renderer.viewBoxF().isEmpty())
        return std::nullopt;
    Recording recording{QPicture(recordingStreamVersion), renderer.viewBoxF().size(), renderer.defaultSize()};
    QPainter painter(&recording.commands);
    renderer.render(&painter, QRectF(QPointF(), recording.viewBox));
    // Ending the painter here completes the command stream before the picture is handed back;
    // otherwise it would be returned while still being painted on.
    if (!painter.end())
        return std::nullopt;
    return recording;
}

qint64 differingPixels(const QImage &a, const QImage &b)
{
    // A null image lands here too: against one of 40x30 it counts as 1200 differing pixels, so a
    // drawing that failed cannot pass for a match.
    if (a.size() != b.size())
        return qint64(std::max(a.width(), b.width())) * std::max(a.height(), b.height());
    // One common 32-bit format lets the rows be read as QRgb and compared as whole values.
    const QImage x = a.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage y = b.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    qint64 differing = 0;
    for (int row = 0; row < x.height(); ++row) {
        const auto *p = reinterpret_cast<const QRgb *>(x.constScanLine(row));
        const auto *q = reinterpret_cast<const QRgb *>(y.constScanLine(row));
        for (int column = 0; column < x.width(); ++column)
            differing += p[column] != q[column];
    }
    return differing;
}

namespace {

// The data stream version a QPicture's commands were written with: its
// header is "QPIC", a checksum, then that version.
int streamVersionOf(const QPicture &commands)
{
    QDataStream header(QByteArray::fromRawData(commands.data(), commands.size()));
    quint16 version = 0;
    // Four bytes of "QPIC" and two of checksum come before the version.
    header.skipRawData(6);
    header >> version;
    return version;
}

}  // namespace

bool recordingsMatchTheirDrawings(const FormSpec &form, const QString &prefix, const QString &base)
{
    const QString resourcePrefix = QLatin1Char(':') + prefix + QLatin1Char('/');
    bool match = true;
    for (const ControlSpec &control : form.controls) {
        const QString resource = toQString(control.picture);
        if (control.kind != ControlKind::Image || !resource.endsWith(QLatin1String(".svg")))
            continue;
        const std::optional<Recording> recording = recordingOf(resource);
        if (!resource.startsWith(resourcePrefix) || !recording) {
            std::fprintf(stderr, "picture %s: no recording of it\n", qPrintable(resource));
            match = false;
            continue;
        }
        // A wrong version fails the picture, yet its pixels are still compared below.
        if (const int version = streamVersionOf(recording->commands); version != recordingStreamVersion) {
            std::fprintf(stderr, "picture %s: recorded in data stream version %d, not %d\n", qPrintable(resource),
                         version, recordingStreamVersion);
            match = false;
        }
        // With prefix "pics" and base "art", ":pics/cat.svg" becomes "art/cat.svg".
        const QString file = base + QLatin1Char('/') + resource.mid(resourcePrefix.size());
        // The sizes the control asks for, as the Image control computes them.
        const QSizeF natural = control.stretch ? QSizeF(pictureArea(control, Resolution{}))
                                               : QSizeF(recording->naturalSize);
        for (const qreal scale : checkedScales) {
            // Rounds to whole pixels: 33x20 at scale 1.25 is 41.25x25, drawn as 41x25.
            const QSize pixels = (natural * scale).toSize();
            const qint64 differing = differingPixels(renderPicture(resource, pixels, true, scale),
                                                     drawSvg(file, pixels));
            if (differing != 0) {
                std::fprintf(stderr, "picture %s at scale %g (%dx%d px): %lld pixels differ from its drawing\n",
                             qPrintable(resource), scale, pixels.width(), pixels.height(),
                             static_cast<long long>(differing));
                match = false;
            }
        }
    }
    return match;
}

}  // namespace quiz
