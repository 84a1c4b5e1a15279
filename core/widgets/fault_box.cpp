/*
 * Builds a modal box from an error icon, a read-only text with one fault a line, and an OK button.
 * The text's minimum size comes from its font and the screen, the box itself is capped by the same
 * screen room, and exec() then holds the caller until the box is closed.
 */
#include "widgets/fault_box.h"

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>

namespace quiz {

void showFaults(const QString &title, const QStringList &faults, QWidget *parent)
{
    QDialog box(parent);
    box.setWindowTitle(title);
    auto *icon = new QLabel(&box);
    const int iconSide = box.style()->pixelMetric(QStyle::PM_MessageBoxIconSize, nullptr, &box);
    icon->setPixmap(box.style()->standardIcon(QStyle::SP_MessageBoxCritical, nullptr, &box).pixmap(iconSide));
    icon->setAlignment(Qt::AlignTop);
    auto *text = new QPlainTextEdit(faults.join(u'\n'), &box);
    text->setReadOnly(true);
    text->setAccessibleName(title);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Ok, &box);
    QObject::connect(buttons, &QDialogButtonBox::accepted, &box, &QDialog::accept);

    // This row has no parent until addLayout hands it to the box's own layout.
    auto *row = new QHBoxLayout;
    row->addWidget(icon);
    row->addWidget(text, 1);
    auto *layout = new QVBoxLayout(&box);
    layout->addLayout(row, 1);
    layout->addWidget(buttons);

    // As wide as some ninety letters and as tall as the faults need, but
    // never more than most of the screen: the text scrolls then.
    const QScreen *screen = parent ? parent->screen() : QGuiApplication::primaryScreen();
    // Eight tenths of the available area: 1920 by 1040 gives 1536 by 832.
    const QSize room = screen ? screen->availableGeometry().size() * 8 / 10 : QSize(800, 600);
    const QFontMetrics metrics(text->font());
    // Three faults ask for five line heights. A fault that wraps still counts as one line, and the
    // text scrolls for the rest.
    const int lines = int(faults.size()) + 2;
    text->setMinimumSize(std::min(room.width() - iconSide, 90 * metrics.averageCharWidth()),
                         std::min(room.height() / 2, lines * metrics.lineSpacing()));
    box.setMaximumSize(room);
    box.resize(box.sizeHint().boundedTo(room));
    buttons->button(QDialogButtonBox::Ok)->setFocus();
    box.exec();
}

}  // namespace quiz
