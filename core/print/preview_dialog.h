#pragma once
// The print preview itself, the one part of printing that needs Qt's print
// support. Where Qt is shared (Linux) it is a module of its own, loaded when
// a teacher or pupil first prints (preview_dialog_loader.h), so that starting
// a window never maps and binds Qt's print support library; elsewhere it is
// linked in. The programs call print_preview.h, never this.

#include "print/printed_quiz.h"

class QPagedPaintDevice;
class QWidget;

namespace quiz::print {

// Paints a copy on the printer: the program's own page_document.h, handed
// in, since the module holds none of the program's code.
using PaintCopy = int (*)(QPagedPaintDevice &, const PrintedQuiz &, Copy);

// Shows Qt's preview of the quiz, modal over parent, with the choice of copy
// on its tool bar, until it is printed or closed.
void showPreviewDialog(const PrintedQuiz &quiz, QWidget *parent, PaintCopy paint);
using ShowPreviewDialog = decltype(&showPreviewDialog);

// The module's one entry point, an unmangled name for the loader to find.
// The module comes from the same build as the program (beside it, or
// installed with it by the same package), so the types it takes agree.
inline constexpr char previewDialogEntry[] = "quiz_show_preview_dialog";

}  // namespace quiz::print
