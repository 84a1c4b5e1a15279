// Renders a program's icon drawing into the sizes its window offers the
// desktop, at build time, so that a start neither draws nor decodes it.
//   render_icon DRAWING.svg OUT_DIR SIZE...   writes OUT_DIR/SIZE.prepared
#include "widgets/picture.h"

#include <QDir>
#include <QGuiApplication>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc < 4)
        return 2;
    const QString drawing = QString::fromLocal8Bit(argv[1]);
    const QDir out(QString::fromLocal8Bit(argv[2]));
    if (!out.mkpath(QStringLiteral(".")))
        return 1;
    for (int i = 3; i < argc; ++i) {
        const int size = QByteArray(argv[i]).toInt();
        if (size <= 0)
            return 2;
        const QImage image = quiz::renderPicture(drawing, QSize(size, size), true, 1.0);
        if (image.size() != QSize(size, size)
            || !quiz::writePreparedImage(image, out.filePath(QStringLiteral("%1.prepared").arg(size))))
            return 1;
    }
    return 0;
}
