/*
 * Runs Qt's preview dialog around a paint function passed in by the caller. Each repaint request
 * calls that function with the copy currently chosen, and changing the choice asks the preview to
 * repaint.
 */
#include "print/preview_dialog.h"

#include "print/page_document.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLocale>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QPrinter>
#include <QScreen>
#include <QToolBar>
#include <QWidget>

#include <algorithm>

namespace quiz::print {

void showPreviewDialog(const PrintedQuiz &quiz, QWidget *parent, PaintCopy paint)
{
    // The printer's own paper where it names one, else the locale's; the
    // margins always ours.
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(quiz.title);
    printer.setPageOrientation(QPageLayout::Portrait);
    printer.setPageMargins(QMarginsF(pageMargin, pageMargin, pageMargin, pageMargin), QPageLayout::Millimeter);

    QPrintPreviewDialog preview(&printer, parent);
    preview.setWindowTitle(QStringLiteral("Печать: %1").arg(quiz.title));
    Copy copy = Copy::PupilSheet;
    // The lambdas hold references to locals; that works because exec() below does not return until
    // the dialog closes.
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
                     [&](QPrinter *target) { paint(*target, quiz, copy); });
    // Which document: a choice on the preview's own tool bar.
    if (auto *bar = preview.findChild<QToolBar *>()) {
        auto *choice = new QComboBox(bar);
        choice->setObjectName(QStringLiteral("copyChoice"));
        choice->addItem(QStringLiteral("Лист ученика"));
        choice->addItem(QStringLiteral("Ответы для учителя"));
        choice->setAccessibleName(QStringLiteral("Что печатать"));
        // With no actions on the bar, value(0) is null and the box is simply appended.
        bar->insertWidget(bar->actions().value(0), choice);
        // Connected after the items are added, since adding the first one already changes the
        // index.
        QObject::connect(choice, &QComboBox::currentIndexChanged, &preview, [&](int index) {
            copy = index == 1 ? Copy::TeacherKey : Copy::PupilSheet;
            if (auto *widget = preview.findChild<QPrintPreviewWidget *>())
                widget->updatePreview();
        });
    }
    // Large enough to read a whole page: most of the screen's height.
    if (const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen()) {
        const QSize room = screen->availableGeometry().size();
        // A screen area of 1920 by 1080 gives a window of 810 by 972; the 9/10 width limit matters
        // on narrow screens.
        preview.resize(std::min(room.width() * 9 / 10, room.height() * 3 / 4), room.height() * 9 / 10);
    }
    preview.exec();
}

}  // namespace quiz::print
