#include "host/program_identity.h"

#include "widgets/picture.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>
#include <QPixmap>

namespace quiz {

void identifyProgram()
{
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    // The sizes were rendered at build time from the icon's drawing, as
    // plain pixels: reading them decodes nothing.
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/quiz/icon"), QDir::Files); sizes.hasNext();) {
        const QImage image = preparedImage(sizes.next());
        if (!image.isNull())
            icon.addPixmap(QPixmap::fromImage(image));
    }
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

}  // namespace quiz
