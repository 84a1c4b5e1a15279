#include "accessibility/cell_accessible.h"

#include "accessibility/spoken_names.h"
#include "widgets/cell_edit.h"

#include <QAccessibleWidget>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <tuple>
#include <utility>

namespace quiz {

namespace {

// A crossword cell as a screen reader meets it: named from its place in the
// grid, and empty while it still holds its clue number, so that the number is
// not read out as if the pupil had typed it. Everything else is the line
// edit's own text, caret and selection.
class CellAccessible : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface {
public:
    explicit CellAccessible(CellEdit *cell) : QAccessibleWidget(cell, QAccessible::EditableText) {}

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    QString text(QAccessible::Text which) const override
    {
        switch (which) {
        case QAccessible::Name:
            return cell()->accessibleName().isEmpty() ? cellName(cell()->place()) : cell()->accessibleName();
        case QAccessible::Value:
            return shown();
        default:
            return QAccessibleWidget::text(which);
        }
    }

    void setText(QAccessible::Text which, const QString &text) override
    {
        if (which == QAccessible::Value)
            cell()->setText(text);
        else
            QAccessibleWidget::setText(which, text);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.editable = !cell()->isReadOnly();
        state.readOnly = cell()->isReadOnly();
        state.selectableText = true;
        return state;
    }

    // QAccessibleTextInterface: offsets are into the text as it is spoken.
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1) {
            *start = cell()->selectionStart();
            *end = cell()->selectionEnd();
        }
    }
    int selectionCount() const override { return !cell()->showsClueNumber() && cell()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { cell()->deselect(); }
    void setSelection(int, int start, int end) override
    {
        start = clamped(start);
        end = clamped(end);
        if (start != end)
            cell()->setSelection(start, end - start);
    }
    int cursorPosition() const override { return cell()->showsClueNumber() ? 0 : cell()->cursorPosition(); }
    void setCursorPosition(int position) override
    {
        if (!cell()->showsClueNumber())
            cell()->setCursorPosition(clamped(position));
    }
    // Qt's own versions of these three can loop for ever (a word at the end
    // of "a"); a screen reader asks them with any offset at all.
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        std::tie(*start, *end) = pieceAround(clamped(offset), type);
        return text(*start, *end);
    }
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const int at = pieceAround(clamped(offset), type).first;
        std::tie(*start, *end) = at > 0 ? pieceAround(at - 1, type) : std::pair(0, 0);
        return text(*start, *end);
    }
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const override
    {
        const int count = characterCount();
        const int at = pieceAround(clamped(offset), type).second;
        std::tie(*start, *end) = at < count ? pieceAround(at, type) : std::pair(count, count);
        return text(*start, *end);
    }
    QString text(int start, int end) const override
    {
        start = clamped(start);
        end = clamped(end);
        return start < end ? shown().mid(start, end - start) : QString();
    }
    int characterCount() const override { return int(shown().size()); }
    QRect characterRect(int offset) const override
    {
        // A cell is made for one letter, drawn in its middle: its square is
        // where to look for any of its characters.
        return offset >= 0 && offset < characterCount() ? rect() : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        if (!rect().contains(point))
            return -1;
        return clamped(cell()->cursorPositionAt(cell()->mapFromGlobal(point)));
    }
    void scrollToSubstring(int, int end) override { setCursorPosition(end); }
    QString attributes(int, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        return {};
    }

    // QAccessibleEditableTextInterface
    void deleteText(int start, int end) override { replaceText(start, end, QString()); }
    void insertText(int offset, const QString &text) override { replaceText(offset, offset, text); }
    void replaceText(int start, int end, const QString &text) override
    {
        start = clamped(start);
        end = std::max(start, clamped(end));
        cell()->setText(shown().replace(start, end - start, text));
    }

private:
    // The character, word or sentence of the spoken text that holds the
    // offset, as [start, end); empty at the end of the text. A cell is one
    // line, so a line or paragraph is all of it.
    std::pair<int, int> pieceAround(int offset, QAccessible::TextBoundaryType type) const
    {
        const QString all = shown();
        const int count = int(all.size());
        if (type != QAccessible::CharBoundary && type != QAccessible::WordBoundary
            && type != QAccessible::SentenceBoundary)
            return {0, count};
        QTextBoundaryFinder finder(type == QAccessible::CharBoundary   ? QTextBoundaryFinder::Grapheme
                                   : type == QAccessible::WordBoundary ? QTextBoundaryFinder::Word
                                                                       : QTextBoundaryFinder::Sentence,
                                   all);
        finder.setPosition(offset);
        const int start = finder.isAtBoundary() ? offset : std::max(0, int(finder.toPreviousBoundary()));
        finder.setPosition(offset);
        const qsizetype next = finder.toNextBoundary();
        return {start, next < 0 ? count : int(next)};
    }

    CellEdit *cell() const { return static_cast<CellEdit *>(widget()); }
    QString shown() const { return cell()->showsClueNumber() ? QString() : cell()->text(); }
    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }
};

}  // namespace

QAccessibleInterface *cellAccessible(CellEdit *cell)
{
    return new CellAccessible(cell);
}

}  // namespace quiz
