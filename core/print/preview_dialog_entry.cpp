// The print preview module's entry point (preview_dialog.h), exported by
// name: the module hides every other symbol.

#include "print/preview_dialog.h"

#include <QtGlobal>

#include <string_view>

extern "C" Q_DECL_EXPORT void quiz_show_preview_dialog(const quiz::print::PrintedQuiz &quiz, QWidget *parent,
                                                       quiz::print::PaintCopy paint)
{
    quiz::print::showPreviewDialog(quiz, parent, paint);
}

// The loader looks the entry up by this name.
static_assert(std::string_view(quiz::print::previewDialogEntry) == "quiz_show_preview_dialog");
