#pragma once
// The quiz as the pupil will see it, beside the editor's table: a window
// made by the same host and widgets as the player's, from the quiz the draft
// builds, shown at its real size (scrolled where the pane is smaller). It is
// a picture to look at: clicks and the keyboard focus pass it by.

#include "quizfile/quiz_document.h"
#include "widgets/quiz_window.h"

#include <QLabel>
#include <QScrollArea>

#include <memory>

namespace quiz::editor {

class QuizPreview : public QWidget {
    Q_OBJECT
public:
    explicit QuizPreview(QWidget *parent = nullptr);
    ~QuizPreview() override;

    // Shows the quiz; the preview keeps the document as long as it shows it.
    void show(std::unique_ptr<quizfile::QuizDocument> document);
    // Says the draft has faults; the last quiz that had none stays in view.
    void showStale(bool stale);

    const QuizWindow *window() const { return window_.get(); }

private:
    QLabel *notice_;
    QScrollArea *area_;
    // The window refers to the document, so it goes first.
    std::unique_ptr<quizfile::QuizDocument> document_;
    std::unique_ptr<QuizWindow> window_;
};

}  // namespace quiz::editor
