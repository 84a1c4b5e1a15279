#include "program_identity.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QIcon>

namespace quiz {

void identifyProgram()
{
    QGuiApplication::setDesktopFileName(QCoreApplication::applicationName());
    // The sizes were rendered at build time from the icon's drawing.
    QIcon icon;
    for (QDirIterator sizes(QStringLiteral(":/quiz/icon"), QDir::Files); sizes.hasNext();)
        icon.addFile(sizes.next());
    if (!icon.isNull())
        QGuiApplication::setWindowIcon(icon);
}

}  // namespace quiz
