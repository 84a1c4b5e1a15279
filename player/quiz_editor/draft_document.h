#pragma once
// The draft being edited, and its history: every change is one command on
// the undo stack, which puts back the whole draft as it was (a draft is a
// few kilobytes). Typing in one field merges into one command, so Undo takes
// back a word, not a letter. The stack's clean state is the saved file's.

#include "quiz_draft.h"

#include <QObject>
#include <QUndoStack>

namespace quiz::editor {

class DraftDocument : public QObject {
    Q_OBJECT
public:
    explicit DraftDocument(QObject *parent = nullptr);

    const QuizDraft &draft() const { return draft_; }
    QUndoStack &history() { return history_; }

    // Makes the draft after, as one command named what. Commands with the
    // same field key (>= 0) that follow each other merge into one; -1
    // merges with nothing.
    void change(const QuizDraft &after, const QString &what, int fieldKey = -1);
    // Starts anew with this draft and no history, as opening a file does.
    void reset(const QuizDraft &draft);

    // Field keys for change(): the settings' own, and a row's cell.
    static int rowFieldKey(int row, int column) { return 1000 + row * 8 + column; }

Q_SIGNALS:
    void changed();

private:
    friend class DraftChange;
    void put(const QuizDraft &draft);

    QuizDraft draft_;
    QUndoStack history_;
};

}  // namespace quiz::editor
