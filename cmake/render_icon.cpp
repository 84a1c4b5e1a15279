// Renders a program's icon drawing at build time, so that a start neither
// draws nor decodes it:
//   render_icon DRAWING.svg OUT_DIR SIZE...       OUT_DIR/SIZE.prepared, for the window
//   render_icon --ico DRAWING.svg OUT.ico SIZE... a Windows icon file of those sizes
#include "widgets/picture.h"
#include "svg_drawing.h"

#include <QBuffer>
#include <QDataStream>
#include <QDir>
#include <QFile>
#include <QGuiApplication>

#include <vector>

namespace {

// An icon file as Windows reads it: a directory of entries, then each size
// as a PNG image, which every Windows since Vista accepts at any size.
bool writeIco(const std::vector<QImage> &images, const QString &file)
{
    std::vector<QByteArray> pngs;
    for (const QImage &image : images) {
        QByteArray png;
        QBuffer buffer(&png);
        if (!buffer.open(QIODevice::WriteOnly) || !image.save(&buffer, "PNG"))
            return false;
        pngs.push_back(png);
    }
    QFile out(file);
    if (!out.open(QIODevice::WriteOnly))
        return false;
    QDataStream stream(&out);
    stream.setByteOrder(QDataStream::LittleEndian);
    stream << quint16(0) << quint16(1) << quint16(images.size());  // reserved, icon, count
    quint32 offset = 6 + 16 * quint32(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        // Width and height 0 mean 256.
        stream << quint8(images[i].width() & 0xff) << quint8(images[i].height() & 0xff) << quint8(0)
               << quint8(0)                  // no palette, reserved
               << quint16(1) << quint16(32)  // colour planes, bits per pixel
               << quint32(pngs[i].size()) << offset;
        offset += quint32(pngs[i].size());
    }
    for (const QByteArray &png : pngs)
        stream.writeRawData(png.constData(), int(png.size()));
    return stream.status() == QDataStream::Ok && out.flush();
}

}  // namespace

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    const bool ico = argc > 1 && QByteArray(argv[1]) == "--ico";
    const int first = ico ? 2 : 1;
    if (argc < first + 3)
        return 2;
    const QString drawing = QString::fromLocal8Bit(argv[first]);
    const QString out = QString::fromLocal8Bit(argv[first + 1]);
    if (!ico && !QDir(out).mkpath(QStringLiteral(".")))
        return 1;
    std::vector<QImage> images;
    for (int i = first + 2; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0 || size > 256)
            return 2;
        const QImage image = quiz::drawSvg(drawing, QSize(size, size));
        if (image.size() != QSize(size, size))
            return 1;
        if (ico)
            images.push_back(image);
        else if (!quiz::writePreparedImage(image, QDir(out).filePath(QStringLiteral("%1.prepared").arg(size))))
            return 1;
    }
    return !ico || writeIco(images, out) ? 0 : 1;
}
