#pragma once
// Finds the print preview (preview_dialog.h) when it is first asked for:
// linked into the program, or loaded from its module and kept.

#include "print/preview_dialog.h"

#include <QString>
#include <QStringList>

namespace quiz::print {

// The preview, or why there is none: a sentence for the message box.
struct FoundPreviewDialog {
    ShowPreviewDialog show = nullptr;
    QString fault;
};

// The preview of this program. The module is looked for only in the places
// tied to the program itself (previewDialogPlaces); once loaded it stays.
FoundPreviewDialog previewDialog();

// Where the preview is a module of its own (Linux):

// Where the module may lie: beside the program (as in the build tree), then
// the package's library folder, found from the program's own folder.
QStringList previewDialogPlaces();

// The module's file name, the same in each of those places.
QString previewDialogFileName();

// Loads the module from the first of the folders that holds one.
FoundPreviewDialog loadPreviewDialog(const QStringList &folders);

}  // namespace quiz::print
