// The print preview loaded from its module, beside the program or in the
// package's library folder. Never from the current folder, a variable of
// the environment or a quiz file: only from where the program itself lies.

#include "print/preview_dialog_loader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace quiz::print {

QStringList previewDialogPlaces()
{
    const QString programFolder = QCoreApplication::applicationDirPath();
    return {programFolder, QDir::cleanPath(programFolder + u'/' + QStringLiteral(QUIZ_PREVIEW_MODULE_FROM_PROGRAMS))};
}

QString previewDialogFileName()
{
    return QStringLiteral(QUIZ_PREVIEW_MODULE_NAME);
}

FoundPreviewDialog loadPreviewDialog(const QStringList &folders)
{
    const QString name = previewDialogFileName();
    for (const QString &folder : folders) {
        const QString path = QDir(folder).filePath(name);
        if (!QFileInfo(path).isFile())
            continue;
        // The library stays loaded for as long as the program runs (a
        // QLibrary that goes does not unload it): the entry is called again
        // at every print.
        QLibrary module(path);
        if (auto show = reinterpret_cast<ShowPreviewDialog>(module.resolve(previewDialogEntry)))
            return {.show = show};
        // A teacher can reinstall; Qt's own reason is for whoever helps them.
        const QString shownPath = QDir::toNativeSeparators(path);
        const QString fault
            = module.isLoaded()
                  ? QStringLiteral("Модуль печати %1 не от этой программы. Установите программу заново.").arg(shownPath)
                  : QStringLiteral("Модуль печати %1 не загружается. Установите программу заново.\n\nПричина: %2")
                        .arg(shownPath, module.errorString());
        module.unload();
        return {.fault = fault};
    }
    QStringList shown;
    for (const QString &folder : folders)
        shown << QDir::toNativeSeparators(folder);
    return {.fault = QStringLiteral("Не найден модуль печати %1 (он должен лежать в %2). Установите программу заново.")
                         .arg(name, shown.join(QStringLiteral(" или ")))};
}

FoundPreviewDialog previewDialog()
{
    // Found once; a module that was missing is looked for again at the next
    // print, so that reinstalling helps without a restart.
    static ShowPreviewDialog found = nullptr;
    if (found)
        return {.show = found};
    FoundPreviewDialog module = loadPreviewDialog(previewDialogPlaces());
    found = module.show;
    return module;
}

}  // namespace quiz::print
