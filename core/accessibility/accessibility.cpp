#include "accessibility/accessibility.h"

#include "widgets/cell_edit.h"
#include "widgets/picture_view.h"
#include "widgets/qt_text.h"
#include "accessibility/spoken_names.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QPointer>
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

// A picture: a graphic, or a button when clicking it does something. It
// is pressed through its action, as it takes no keyboard focus.
class PictureAccessible : public QAccessibleWidget {
public:
    explicit PictureAccessible(PictureView *view) : QAccessibleWidget(view, QAccessible::Graphic) {}

    QAccessible::Role role() const override
    {
        return view()->isActivatable() ? QAccessible::Button : QAccessible::Graphic;
    }
    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (view()->isActivatable())
            names.prepend(pressAction());
        return names;
    }
    void doAction(const QString &action) override
    {
        if (action == pressAction() && view()->isActivatable())
            view()->activate();
        else
            QAccessibleWidget::doAction(action);
    }

private:
    PictureView *view() const { return static_cast<PictureView *>(widget()); }
};

// Screen readers speak a notification when it appears, wherever the focus
// is, while a changed name is spoken only for the focused control. So the
// mark display has this notice beside it, which tells the display's name
// when shown. It exists only for assistive tools: nothing is drawn.
class MarkNotice : public QAccessibleInterface {
public:
    explicit MarkNotice(QWidget *mark) : mark_(mark) {}

    bool isValid() const override { return !mark_.isNull(); }
    QObject *object() const override { return nullptr; }
    QWindow *window() const override { return markInterface() ? markInterface()->window() : nullptr; }
    QAccessibleInterface *parent() const override { return markInterface(); }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    QAccessibleInterface *childAt(int, int) const override { return nullptr; }
    QString text(QAccessible::Text which) const override
    {
        return which == QAccessible::Name && mark_ ? mark_->accessibleName() : QString();
    }
    void setText(QAccessible::Text, const QString &) override {}
    QRect rect() const override { return markInterface() ? markInterface()->rect() : QRect(); }
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override
    {
        QAccessible::State state;
        state.readOnly = true;
        return state;
    }

private:
    QAccessibleInterface *markInterface() const
    {
        return mark_ ? QAccessible::queryAccessibleInterface(mark_.data()) : nullptr;
    }

    QPointer<QWidget> mark_;
};

// Owns the mark display's notice and goes with the display.
class MarkNotifier : public QObject {
    Q_OBJECT
public:
    explicit MarkNotifier(QWidget *mark)
        : QObject(mark), id_(QAccessible::registerAccessibleInterface(new MarkNotice(mark)))
    {
    }
    ~MarkNotifier() override { QAccessible::deleteAccessibleInterface(id_); }

    void announce() const
    {
        QAccessibleEvent shown(QAccessible::accessibleInterface(id_), QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&shown);
    }

private:
    QAccessible::Id id_;
};

MarkNotifier &notifierOf(QWidget *mark)
{
    auto *notifier = mark->findChild<MarkNotifier *>(QString(), Qt::FindDirectChildrenOnly);
    return notifier ? *notifier : *new MarkNotifier(mark);
}

// The class of the quiz's window, which the host names (it is above us).
const QMetaObject *quizWindowClass = nullptr;

// Qt asks for each class of an object, most derived first.
QAccessibleInterface *quizInterface(const QString &className, QObject *object)
{
    // Qt offers a plain top-level widget as a mere filler; the quiz's window
    // is a window to assistive tools, as a main window would be, so that
    // switching to the program announces it.
    if (quizWindowClass && className == QLatin1StringView(quizWindowClass->className()) && object->isWidgetType())
        return new QAccessibleWidget(static_cast<QWidget *>(object), QAccessible::Window);
    if (className == QLatin1StringView(CellEdit::staticMetaObject.className()))
        if (auto *cell = qobject_cast<CellEdit *>(object))
            return new CellAccessible(cell);
    if (className == QLatin1StringView(PictureView::staticMetaObject.className()))
        if (auto *view = qobject_cast<PictureView *>(object))
            return new PictureAccessible(view);
    return nullptr;
}

}  // namespace

void installAccessibleInterfaces(const QMetaObject &windowClass)
{
    quizWindowClass = &windowClass;
    static const bool installed = [] {
        QAccessible::installFactory(quizInterface);
        return true;
    }();
    Q_UNUSED(installed);
}

void nameWindow(QWidget &window, std::u16string_view title, std::u16string_view caption)
{
    // The title bar keeps the caption; the name says which quiz this is.
    window.setAccessibleName(title.empty() ? captionOr(caption, QString()) : toQString(title));
}

void nameGradeTrigger(QWidget &trigger, const ControlSpec &spec)
{
    trigger.setAccessibleName(gradeTriggerName(spec));
    if (auto *picture = qobject_cast<PictureView *>(&trigger))
        picture->setActivatable(true);
}

void nameExitButton(QWidget &exit, const ControlSpec &spec)
{
    exit.setAccessibleName(exitButtonName(spec));
}

void nameMarkDisplay(QWidget &mark, const QString &shown)
{
    mark.setAccessibleName(markName(shown));
}

void announceMark(QWidget &mark, const QString &shown)
{
    const QString name = markName(shown);
    if (mark.accessibleName() != name) {
        mark.setAccessibleName(name);  // raises NameChanged
    } else {
        // The same mark again is news too: the pupil graded once more.
        QAccessibleEvent again(&mark, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&again);
    }
    notifierOf(&mark).announce();
}

}  // namespace quiz

#include "accessibility.moc"
