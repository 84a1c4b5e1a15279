#include "accessibility/cell_accessible.h"

#include "accessibility/spoken_names.h"
#include "widgets/cell_edit.h"
#include "widgets/crossword_grid.h"

#include <QAccessibleWidget>
#include <QPointer>
#include <QTextBoundaryFinder>

#include <algorithm>
#include <tuple>
#include <utility>
#include <vector>

namespace quiz {

namespace {

// A cell's text as a screen reader reads and edits it, over what the cell
// shows (without an untouched clue number), its caret and its selection.
// Offsets are into the text as it is spoken.
class CellText : public QAccessibleTextInterface, public QAccessibleEditableTextInterface {
public:
    // QAccessibleTextInterface
    void selection(int index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (index == 0 && selectionCount() == 1)
            std::tie(*start, *end) = selected();
    }
    int selectionCount() const override
    {
        const auto [start, end] = selected();
        return start != end ? 1 : 0;
    }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { select(0, 0); }
    void setSelection(int, int start, int end) override
    {
        start = clamped(start);
        end = clamped(end);
        if (start != end)
            select(start, end);
    }
    int cursorPosition() const override { return clamped(caret()); }
    void setCursorPosition(int position) override { moveCaret(clamped(position)); }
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
        return offset >= 0 && offset < characterCount() ? square() : QRect();
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        return square().contains(point) ? clamped(offsetAt(point)) : -1;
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
        replaceShown(shown().replace(start, end - start, text), text);
    }

protected:
    virtual QString shown() const = 0;
    // Where the cell is on the screen.
    virtual QRect square() const = 0;
    virtual std::pair<int, int> selected() const = 0;
    virtual void select(int start, int end) = 0;
    virtual int caret() const = 0;
    virtual void moveCaret(int position) = 0;
    // The offset nearest a point on the screen.
    virtual int offsetAt(const QPoint &point) const = 0;
    // The cell's text becomes `whole`, by putting `inserted` in.
    virtual void replaceShown(const QString &whole, const QString &inserted) = 0;

    int clamped(int offset) const { return std::clamp(offset, 0, characterCount()); }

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
};

// A crossword cell of a built-in quiz as a screen reader meets it: named
// from its place in the grid, and empty while it still holds its clue
// number, so that the number is not read out as if the pupil had typed it.
// Everything else is the line edit's own text, caret and selection.
class CellAccessible : public QAccessibleWidget, public CellText {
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
    using CellText::text;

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

protected:
    QString shown() const override { return cell()->showsClueNumber() ? QString() : cell()->text(); }
    QRect square() const override { return rect(); }
    std::pair<int, int> selected() const override
    {
        if (cell()->showsClueNumber() || !cell()->hasSelectedText())
            return {0, 0};
        return {cell()->selectionStart(), cell()->selectionEnd()};
    }
    void select(int start, int end) override
    {
        if (start == end)
            cell()->deselect();
        else
            cell()->setSelection(start, end - start);
    }
    int caret() const override { return cell()->showsClueNumber() ? 0 : cell()->cursorPosition(); }
    void moveCaret(int position) override
    {
        if (!cell()->showsClueNumber())
            cell()->setCursorPosition(position);
    }
    int offsetAt(const QPoint &point) const override { return cell()->cursorPositionAt(cell()->mapFromGlobal(point)); }
    void replaceShown(const QString &whole, const QString &) override { cell()->setText(whole); }

private:
    CellEdit *cell() const { return static_cast<CellEdit *>(widget()); }
};

// A cell of a quiz file's grid, which has no widget of its own: named and
// described as the text box a cell was, holding its letter, with the caret
// after it.
class GridCellAccessible : public QAccessibleInterface, public CellText {
public:
    GridCellAccessible(CrosswordGrid *grid, int cell) : grid_(grid), cell_(cell) {}

    bool isValid() const override { return !grid_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return gridInterface() ? gridInterface()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return gridInterface(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QAccessible::Role role() const override { return QAccessible::EditableText; }

    QString text(QAccessible::Text which) const override
    {
        if (!grid_)
            return {};
        switch (which) {
        case QAccessible::Name:
            return cellName(grid_->place(cell_));
        case QAccessible::Description:
            return grid_->description(cell_);
        case QAccessible::Value:
            return shown();
        default:
            return {};
        }
    }
    using CellText::text;
    void setText(QAccessible::Text which, const QString &text) override
    {
        if (which == QAccessible::Value && grid_)
            grid_->edit(cell_, text, text);
    }
    QRect rect() const override
    {
        if (!grid_)
            return {};
        const QRect local = grid_->cellRect(cell_);
        return QRect(grid_->mapToGlobal(local.topLeft()), local.size());
    }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        if (!grid_)
            return state;
        const bool given = grid_->place(cell_).given;
        state.focusable = true;
        state.focused = grid_->hasFocus() && grid_->currentCell() == cell_;
        state.editable = !given;
        state.readOnly = given;
        state.selectableText = true;
        state.invisible = !grid_->isVisible();
        return state;
    }
    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TextInterface)
            return static_cast<QAccessibleTextInterface *>(this);
        if (type == QAccessible::EditableTextInterface)
            return static_cast<QAccessibleEditableTextInterface *>(this);
        return nullptr;
    }

protected:
    QString shown() const override { return grid_ ? grid_->text(cell_) : QString(); }
    QRect square() const override { return rect(); }
    std::pair<int, int> selected() const override { return {0, 0}; }
    void select(int, int) override {}
    int caret() const override { return characterCount(); }
    void moveCaret(int) override {}
    int offsetAt(const QPoint &point) const override { return point.x() < rect().center().x() ? 0 : characterCount(); }
    void replaceShown(const QString &whole, const QString &inserted) override
    {
        if (grid_)
            grid_->edit(cell_, whole, inserted);
    }

private:
    QAccessibleInterface *gridInterface() const
    {
        return grid_ ? QAccessible::queryAccessibleInterface(grid_.data()) : nullptr;
    }

    QPointer<CrosswordGrid> grid_;
    int cell_;
};

// The grid of a quiz file: nothing a screen reader names or stops at
// itself, its cells as its children, made once and kept while it lives, so
// that each keeps the same identity on the accessibility bus.
class GridAccessible : public QAccessibleWidget {
public:
    explicit GridAccessible(CrosswordGrid *grid) : QAccessibleWidget(grid, QAccessible::Client) {}
    ~GridAccessible() override
    {
        for (const QAccessible::Id id : cells_)
            if (id)
                QAccessible::deleteAccessibleInterface(id);
    }

    int childCount() const override { return grid()->cellCount(); }
    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (cells_.empty())
            cells_.assign(std::size_t(childCount()), 0);
        QAccessible::Id &id = cells_[std::size_t(index)];
        if (!id)
            id = QAccessible::registerAccessibleInterface(new GridCellAccessible(grid(), index));
        return QAccessible::accessibleInterface(id);
    }
    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (std::size_t i = 0; i < cells_.size(); ++i)
            if (cells_[i] && QAccessible::accessibleInterface(cells_[i]) == child)
                return int(i);
        return -1;
    }
    QAccessibleInterface *childAt(int x, int y) const override
    {
        const int cell = grid()->cellAt(grid()->mapFromGlobal(QPoint(x, y)));
        return cell < 0 ? nullptr : child(cell);
    }
    // The focus is on the cell with the cursor, not on the grid around it.
    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.focused = false;
        return state;
    }
    QAccessibleInterface *focusChild() const override
    {
        return grid()->hasFocus() && grid()->currentCell() >= 0 ? child(grid()->currentCell()) : nullptr;
    }

private:
    CrosswordGrid *grid() const { return static_cast<CrosswordGrid *>(widget()); }

    mutable std::vector<QAccessible::Id> cells_;  // registered as they are first asked for
};

}  // namespace

QAccessibleInterface *cellAccessible(CellEdit *cell)
{
    return new CellAccessible(cell);
}

QAccessibleInterface *gridAccessible(CrosswordGrid *grid)
{
    return new GridAccessible(grid);
}

}  // namespace quiz
