/*
 * Builds a quiz window from a document's form and sets it in a scroll area as an inert picture.
 * show() swaps the new window in, then takes over both window and document; showStale() touches
 * only the label above, whose wording depends on whether a window is already held.
 */
#include "quiz_preview.h"

#include "host/host.h"

#include <QVBoxLayout>

namespace quiz::editor {

QuizPreview::QuizPreview(QWidget *parent) : QWidget(parent), notice_(new QLabel(this)), area_(new QScrollArea(this))
{
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto *heading = new QLabel(QStringLiteral("Так кроссворд увидит ученик:"), this);
    layout->addWidget(heading);
    notice_->setWordWrap(true);
    notice_->setText(QStringLiteral("Кроссворд появится здесь, когда в нём не останется замечаний."));
    layout->addWidget(notice_);
    area_->setFocusPolicy(Qt::NoFocus);
    area_->setAccessibleName(QStringLiteral("Кроссворд, как его увидит ученик"));
    layout->addWidget(area_, 1);
}

QuizPreview::~QuizPreview() = default;

void QuizPreview::show(std::unique_ptr<quizfile::QuizDocument> document)
{
    std::unique_ptr<QuizWindow> window = buildWindow(document->program().form);
    window->setParent(area_, Qt::Widget);
    window->setAttribute(Qt::WA_TransparentForMouseEvents);
    // Each child has its own focus policy, so the window's setting alone would leave Tab stops
    // inside the picture.
    for (QWidget *child : window->findChildren<QWidget *>())
        child->setFocusPolicy(Qt::NoFocus);
    window->setFocusPolicy(Qt::NoFocus);
    area_->takeWidget();  // the old window is ours to delete, after the new one is in
    area_->setWidget(window.get());
    window->show();
    // The old window is destroyed here, while the document it refers to is still held; document_
    // must be replaced after it.
    window_ = std::move(window);
    document_ = std::move(document);
    notice_->hide();
}

void QuizPreview::showStale(bool stale)
{
    notice_->setText(window_ ? QStringLiteral("Пока есть замечания, здесь виден последний кроссворд без них.")
                             : QStringLiteral("Кроссворд появится здесь, когда в нём не останется замечаний."));
    notice_->setVisible(stale);
}

}  // namespace quiz::editor
