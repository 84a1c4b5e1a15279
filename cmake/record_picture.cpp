// Records an SVG drawing as Qt's paint commands, at build time, so that the
// programs replay it without parsing SVG.
//   record_picture DRAWING.svg OUT.recorded
#include "svg_drawing.h"

#include <QGuiApplication>

#include <cstdio>

int main(int argc, char **argv)
{
    QGuiApplication app(argc, argv);
    if (argc != 3)
        return 2;
    const QString drawing = QString::fromLocal8Bit(argv[1]);
    const std::optional<quiz::Recording> recording = quiz::recordSvg(drawing);
    if (!recording) {
        std::fprintf(stderr, "%s: not an SVG drawing with a view box\n", argv[1]);
        return 1;
    }
    return quiz::writeRecording(*recording, QString::fromLocal8Bit(argv[2])) ? 0 : 1;
}
