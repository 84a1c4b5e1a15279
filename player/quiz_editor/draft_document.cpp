#include "draft_document.h"

#include <QUndoCommand>

namespace quiz::editor {

// One change of the draft: the draft before and after it.
class DraftChange : public QUndoCommand {
public:
    DraftChange(DraftDocument &document, QuizDraft before, QuizDraft after, const QString &what, int fieldKey)
        : QUndoCommand(what), document_(document), before_(std::move(before)), after_(std::move(after)), key_(fieldKey)
    {
    }

    /// Commands of one kind: those that may merge.
    int id() const override { return key_ < 0 ? -1 : 1; }
    /// Typing on in the same field: the same command, now ending later.
    bool mergeWith(const QUndoCommand *other) override
    {
        const auto *next = static_cast<const DraftChange *>(other);
        if (next->key_ != key_)
            return false;
        after_ = next->after_;
        setObsolete(after_ == before_);
        return true;
    }
    void undo() override { document_.put(before_); }
    void redo() override { document_.put(after_); }

private:
    DraftDocument &document_;
    const QuizDraft before_;
    QuizDraft after_;
    const int key_;
};

DraftDocument::DraftDocument(QObject *parent) : QObject(parent), draft_(emptyDraft()) {}

void DraftDocument::change(const QuizDraft &after, const QString &what, int fieldKey)
{
    if (after == draft_)
        return;
    history_.push(new DraftChange(*this, draft_, after, what, fieldKey));
}

void DraftDocument::reset(const QuizDraft &draft)
{
    history_.clear();
    put(draft);
}

void DraftDocument::put(const QuizDraft &draft)
{
    draft_ = draft;
    Q_EMIT changed();
}

}  // namespace quiz::editor
