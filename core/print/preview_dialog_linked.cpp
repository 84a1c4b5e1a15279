// The print preview linked into the program, where Qt itself is linked in
// (Windows): nothing to look for.

#include "print/preview_dialog_loader.h"

namespace quiz::print {

FoundPreviewDialog previewDialog()
{
    return {.show = &showPreviewDialog};
}

}  // namespace quiz::print
