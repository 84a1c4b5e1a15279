/*
 * Connects a window's print command to the preview dialog. The dialog is looked up at each print
 * and given paintDocument as its painter, so the preview needs no page layout of its own.
 */
#include "print/print_preview.h"

#include "print/page_document.h"
#include "print/preview_dialog_loader.h"

#include <QAction>
#include <QMessageBox>
#include <QWidget>

#include <memory>
#include <optional>

namespace quiz::print {

void showPrintPreview(const PrintedQuiz &quiz, QWidget *parent)
{
    const FoundPreviewDialog preview = previewDialog();
    if (!preview.show) {
        // The window goes on without printing; the PDF files still work.
        QMessageBox::warning(parent, QStringLiteral("Печать недоступна"), preview.fault);
        return;
    }
    preview.show(quiz, parent, &paintDocument);
}

QAction *addPrintCommand(QWidget &window, std::function<PrintedQuiz()> makeQuiz)
{
    auto *action = new QAction(QStringLiteral("Печать…"), &window);
    action->setShortcut(QKeySequence::Print);
    action->setShortcutContext(Qt::WindowShortcut);
    // The shortcut works only once the action belongs to the window, and the context menu lists
    // the same actions.
    window.addAction(action);
    window.setContextMenuPolicy(Qt::ActionsContextMenu);
    // Starts empty and is owned by the connection's lambda: the first print fills it, later ones
    // reuse it.
    auto made = std::make_shared<std::optional<PrintedQuiz>>();
    QObject::connect(action, &QAction::triggered, &window, [&window, made, makeQuiz = std::move(makeQuiz)] {
        if (!*made)
            *made = makeQuiz();
        showPrintPreview(**made, &window);
    });
    return action;
}

}  // namespace quiz::print
