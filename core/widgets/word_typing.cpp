/*
 * Makes a crossword of single-letter text boxes behave as one typing surface: letters run along a
 * word, arrows cross blocks and Tab goes from word to word. An event filter on the boxes and on
 * the other focusable controls takes the keys first and turns them into calls that write letters
 * or move the focus. Moves end in setCurrent, which settles the word and direction and recolours
 * the boxes. Cells are handled by their index in cells_, words by their index in words_, and -1
 * stands for none. Text that reaches a box by another way is picked up from its change signal and
 * then spread along the word as if typed.
 */
#include "widgets/word_typing.h"

#include "widgets/cell_edit.h"
#include "widgets/quiz_window.h"

#include <QApplication>
#include <QClipboard>
#include <QKeyEvent>
#include <QTextBoundaryFinder>
#include <QTimer>

#include <algorithm>

namespace quiz {

namespace {

// The values index the word and position pairs of a cell, and 1 - direction gives the other one,
// so they must stay 0 and 1.
enum Direction { Across = 0, Down = 1 };

// Letters as the pupil sees them: a letter with its accents is one.
class Graphemes {
public:
    explicit Graphemes(const QString &text) : text_(text), finder_(QTextBoundaryFinder::Grapheme, text_) {}
    // The next one, or an empty text after the last.
    QString next()
    {
        const qsizetype start = finder_.position();
        // At the end the finder answers -1 and stays there, so further calls keep returning an
        // empty text.
        const qsizetype end = finder_.toNextBoundary();
        return end < 0 ? QString() : text_.mid(start, end - start);
    }

private:
    // Declared before finder_, which is constructed from it.
    QString text_;
    QTextBoundaryFinder finder_;
};

bool moreThanOneLetter(const QString &text)
{
    Graphemes letters(text);
    return !letters.next().isEmpty() && !letters.next().isEmpty();
}

// What was put into `before` to make `after`: what lies between the parts
// the two texts share at their start and at their end.
QString inserted(const QString &before, const QString &after)
{
    qsizetype head = 0;
    while (head < before.size() && head < after.size() && before[head] == after[head])
        ++head;
    qsizetype tail = 0;
    // Subtracting head keeps the two shared parts from overlapping. From "A" to "AA", head is 1
    // and tail must stay 0, which leaves the second "A" as inserted; from "A" to "ABC" it is "BC".
    while (tail < before.size() - head && tail < after.size() - head
           && before[before.size() - 1 - tail] == after[after.size() - 1 - tail])
        ++tail;
    return after.mid(head, after.size() - head - tail);
}

// Text a key types: nothing of control characters (Return, Escape), which
// the text box handles as it always does.
bool typesText(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl with a letter is a shortcut; Ctrl+Alt is AltGr on Windows.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty()
           && std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QColor blend(const QColor &under, const QColor &over, double share)
{
    // Adding 0.5 rounds to the nearest value: 255 mixed with 128 at a share of 0.45 is 197.85 and
    // becomes 198.
    const auto mix = [share](int a, int b) { return int(a * (1 - share) + b * share + 0.5); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// The current word in pale yellow, the current cell in amber, both mixed
// with the cell's own colour so that the keyword's cells stay apart; their
// letters a shade darker, so that red ones keep their contrast.
const QColor wordTint(0xFF, 0xE6, 0x80);
const QColor cursorTint(0xFF, 0xB3, 0x00);

QPalette tinted(QPalette palette, const QColor &tint, double share)
{
    palette.setColor(QPalette::Base, blend(palette.color(QPalette::Base), tint, share));
    palette.setColor(QPalette::Text, palette.color(QPalette::Text).darker(150));
    return palette;
}

}  // namespace

// The window becomes the parent and must already have its controls and focus order, because both
// are gathered here once. The words are only referred to, so they must outlive this object.
WordTyping::WordTyping(QuizWindow &window, std::span<const GridWord> words)
    : QObject(&window), window_(window), words_(words)
{
    const FormSpec &form = window.form();
    std::vector<int> cellAt(form.controls.size(), -1);
    for (ControlIndex i = 0; i < form.controls.size(); ++i)
        if (auto *edit = qobject_cast<CellEdit *>(window.control(i))) {
            cellAt[i] = int(cells_.size());
            // Places count from 1, rows and columns here from 0. The palette and text are kept as
            // they are now: the palette to undo tints, the text to tell later what changed.
            cells_.push_back({.edit = edit, .row = edit->place().row - 1, .column = edit->place().column - 1,
                              .palette = edit->palette(), .text = edit->text()});
            rows_ = std::max(rows_, edit->place().row);
            columns_ = std::max(columns_, edit->place().column);
        }
    // The table is stored row by row: with 15 columns, row 2, column 4 is entry 34. Entries left
    // at -1 are places without a cell, which step() passes over.
    grid_.assign(std::size_t(rows_) * std::size_t(columns_), -1);
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        const Cell &cell = cells_[i];
        // A place numbered 0 becomes -1 and is left out, as it would index outside the table.
        if (cell.row >= 0 && cell.column >= 0)
            grid_[std::size_t(cell.row * columns_ + cell.column)] = int(i);
    }
    for (const GridWord &word : words_) {
        // Every word gets an entry, even if none of its cells is found, so that wordCells_ and
        // words_ share their indexes. Code that picks a word therefore has to check for an empty
        // entry.
        std::vector<int> &cells = wordCells_.emplace_back();
        const int direction = word.across ? Across : Down;
        for (const ControlIndex control : word.cells) {
            const int cell = control < cellAt.size() ? cellAt[control] : -1;
            if (cell < 0)
                continue;
            cells_[std::size_t(cell)].word[direction] = int(wordCells_.size() - 1);
            // Positions count the cells found, not those listed, so they always index wordCells_
            // directly.
            cells_[std::size_t(cell)].position[direction] = int(cells.size());
            cells.push_back(cell);
        }
    }
    for (std::size_t i = 0; i < cells_.size(); ++i) {
        CellEdit *edit = cells_[i].edit;
        edit->installEventFilter(this);
        connect(edit, &QLineEdit::textChanged, this, [this, i] { edited(int(i)); });
    }
    // The other controls are watched for Tab alone, and controls_ keeps them in keyboard order for
    // leaving the grid.
    for (QWidget *control : window.focusOrder())
        if (!cellOf(control)) {
            controls_.push_back(control);
            control->installEventFilter(this);
        }
}

std::optional<int> WordTyping::cellOf(const QObject *object) const
{
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (cells_[i].edit == object)
            return int(i);
    return std::nullopt;
}

// Returning true keeps the event from the widget; false lets the widget handle it as well.
bool WordTyping::eventFilter(QObject *watched, QEvent *event)
{
    const QEvent::Type type = event->type();
    if (type != QEvent::KeyPress && type != QEvent::FocusIn && type != QEvent::MouseButtonPress
        && type != QEvent::InputMethod)
        return false;
    const std::optional<int> cell = cellOf(watched);
    if (!cell) {
        if (type != QEvent::KeyPress)
            return false;
        const auto *key = static_cast<QKeyEvent *>(event);
        const bool plain = !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier));
        if (key->key() == Qt::Key_Backtab || (key->key() == Qt::Key_Tab && plain))
            return controlTab(static_cast<QWidget *>(watched),
                              key->key() == Qt::Key_Backtab || (key->modifiers() & Qt::ShiftModifier));
        return false;
    }
    switch (type) {
    case QEvent::KeyPress:
        return cellKey(*cell, static_cast<QKeyEvent *>(event));
    case QEvent::FocusIn:
        // Focus that arrives by any route, also one not started here, updates the current cell;
        // the box still needs the event itself.
        setCurrent(*cell);
        return false;
    case QEvent::MouseButtonPress:
        // A click on the cell that has the cursor turns the word.
        if (static_cast<QMouseEvent *>(event)->button() == Qt::LeftButton && cells_[std::size_t(*cell)].edit->hasFocus())
            toggleDirection(*cell);
        return false;
    case QEvent::InputMethod: {
        // A letter composed with an input method is typed like any other.
        const auto *input = static_cast<QInputMethodEvent *>(event);
        // While a composition is still open the box shows it; only finished text is spread over
        // the cells.
        if (input->commitString().isEmpty() || !input->preeditString().isEmpty())
            return false;
        enter(*cell, input->commitString());
        return true;
    }
    default:
        return false;
    }
}

bool WordTyping::cellKey(int cell, QKeyEvent *event)
{
    // Arrow keys of the keypad carry this modifier and would otherwise not count as plain.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const int key = event->key();
    if (key == Qt::Key_Backtab || (key == Qt::Key_Tab && !(modifiers & (Qt::ControlModifier | Qt::AltModifier)))) {
        tabFrom(cell, key == Qt::Key_Backtab || (modifiers & Qt::ShiftModifier));
        return true;
    }
    if (event->matches(QKeySequence::Paste)) {
        enter(cell, QApplication::clipboard()->text());
        return true;
    }
    // Tested before typesText(), which would accept a space as a letter to write.
    if (plain || modifiers == Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_Space:
            toggleDirection(cell);
            return true;
        case Qt::Key_Backspace:
            backspace(cell);
            return true;
        default:
            break;
        }
    }
    if (plain) {
        switch (key) {
        case Qt::Key_Left:
            step(cell, 0, -1);
            return true;
        case Qt::Key_Right:
            step(cell, 0, 1);
            return true;
        case Qt::Key_Up:
            step(cell, -1, 0);
            return true;
        case Qt::Key_Down:
            step(cell, 1, 0);
            return true;
        case Qt::Key_Delete:
            // Unlike Backspace, this never moves the cursor. On a given cell the key is swallowed
            // without effect.
            if (typable(cell))
                write(cell, {});
            return true;
        case Qt::Key_Home:
        case Qt::Key_End:
            wordEnd(cell, key == Qt::Key_End);
            return true;
        default:
            break;
        }
    }
    if (typesText(*event)) {
        enter(cell, event->text());
        return true;
    }
    // What remains, such as Return or the Ctrl shortcuts other than paste, is left to the text
    // box.
    return false;
}

bool WordTyping::controlTab(QWidget *control, bool backwards)
{
    // Where the keyboard order goes into the grid, it goes to the first word
    // (or, backwards, the last) instead of the grid's first or last cell.
    const std::vector<QWidget *> &order = window_.focusOrder();
    const auto found = std::find(order.begin(), order.end(), control);
    if (found == order.end() || wordCells_.empty())
        return false;
    const std::size_t at = std::size_t(found - order.begin());
    // Wraps round at both ends: of 5 controls, the one before 0 is 4 and the one after 4 is 0.
    // Adding the size first keeps the unsigned value from going below zero.
    const std::size_t next = backwards ? (at + order.size() - 1) % order.size() : (at + 1) % order.size();
    // Between two ordinary controls Qt's own Tab handling is right.
    if (!cellOf(order[next]))
        return false;
    for (std::size_t i = 0; i < wordCells_.size(); ++i) {
        const std::size_t word = backwards ? wordCells_.size() - 1 - i : i;
        if (!wordCells_[word].empty()) {
            moveToWord(word);
            return true;
        }
    }
    return false;
}

void WordTyping::tabFrom(int cell, bool backwards)
{
    const int count = int(wordCells_.size());
    // A cell outside every word counts as word -1: forwards the search starts at word 0, backwards
    // at -2, so the loop does not run and the focus goes to the last of the other controls.
    for (int word = wordOf(cell) + (backwards ? -1 : 1); word >= 0 && word < count; word += backwards ? -1 : 1)
        if (!wordCells_[std::size_t(word)].empty()) {
            moveToWord(std::size_t(word));
            return;
        }
    // Past the last word: the buttons, and round again.
    if (!controls_.empty())
        (backwards ? controls_.back() : controls_.front())->setFocus(backwards ? Qt::BacktabFocusReason
                                                                               : Qt::TabFocusReason);
    else if (count > 0)
        moveToWord(backwards ? std::size_t(count - 1) : 0);
}

void WordTyping::moveToWord(std::size_t word)
{
    if (word >= wordCells_.size() || wordCells_[word].empty())
        return;
    // Set before the focus moves, because setCurrent() picks the word by direction. At a crossing
    // of an across and a down word, the old direction could select the wrong one.
    direction_ = words_[word].across ? Across : Down;
    focusCell(firstEmpty(int(word)));
}

void WordTyping::restart()
{
    // Given letters stay. Each cell whose text really changes sends its own cellEdited.
    for (std::size_t i = 0; i < cells_.size(); ++i)
        if (typable(int(i)))
            write(int(i), {});
    moveToFirstWord();
}

void WordTyping::moveToFirstWord()
{
    for (std::size_t word = 0; word < wordCells_.size(); ++word)
        if (!wordCells_[word].empty()) {
            moveToWord(word);
            return;
        }
}

std::optional<std::size_t> WordTyping::currentWord() const
{
    // Before any cell has been current, current_ is negative and must not be used as an index.
    const int word = current_ < 0 ? -1 : wordOf(current_);
    return word < 0 ? std::nullopt : std::optional(std::size_t(word));
}

void WordTyping::enter(int cell, const QString &text)
{
    Graphemes letters(text);
    const int word = wordOf(cell);
    if (word < 0) {  // a cell outside every word takes one letter and keeps the cursor
        if (typable(cell))
            write(cell, letters.next());
        return;
    }
    // Taken from the word, not from direction_, since wordOf() may have fallen back to the other
    // direction.
    const int direction = words_[std::size_t(word)].across ? Across : Down;
    const int length = int(wordCells_[std::size_t(word)].size());
    int position = cells_[std::size_t(cell)].position[direction];
    int last = -1;
    // Given cells are passed over without using up a letter. In a word of five with position 2
    // given, "AB" entered at position 1 fills 1 and 3, and the cursor goes to 4. Letters beyond
    // the word's end are dropped.
    for (QString letter = letters.next(); !letter.isEmpty(); letter = letters.next()) {
        while (position < length && !typable(cellOfWord(word, position)))
            ++position;
        if (position >= length)
            break;
        write(cellOfWord(word, position), letter);
        last = position++;
    }
    // Nothing was written, because the text was empty or only given cells were left, so the cursor
    // stays.
    if (last < 0)
        return;
    while (position < length && !typable(cellOfWord(word, position)))
        ++position;
    // With no open cell left the cursor rests on the last one written.
    focusCell(cellOfWord(word, position < length ? position : last));
}

void WordTyping::backspace(int cell)
{
    // A letter in the cell itself goes first and the cursor stays; only from an empty or given
    // cell does the key reach back to the nearest open cell before it in the word.
    if (typable(cell) && !cells_[std::size_t(cell)].edit->holdsNoLetter()) {
        write(cell, {});
        return;
    }
    const int word = wordOf(cell);
    if (word < 0)
        return;
    const int direction = words_[std::size_t(word)].across ? Across : Down;
    for (int position = cells_[std::size_t(cell)].position[direction] - 1; position >= 0; --position)
        if (const int before = cellOfWord(word, position); typable(before)) {
            write(before, {});
            focusCell(before);
            return;
        }
}

void WordTyping::step(int cell, int rows, int columns)
{
    // One of rows and columns is 0 and the other 1 or -1, so the loop follows a straight line.
    // From column 3 with blocks at 4 and 5 it lands on 6.
    direction_ = columns != 0 ? Across : Down;
    int row = cells_[std::size_t(cell)].row + rows;
    int column = cells_[std::size_t(cell)].column + columns;
    for (; row >= 0 && column >= 0 && row < rows_ && column < columns_; row += rows, column += columns)
        if (const int next = grid_[std::size_t(row * columns_ + column)]; next >= 0) {
            focusCell(next);
            return;
        }
    setCurrent(cell);  // at the grid's edge the direction may still have turned
}

void WordTyping::toggleDirection(int cell)
{
    const Cell &place = cells_[std::size_t(cell)];
    // Only a cell where two words cross can turn; elsewhere there is no other word to choose.
    if (place.word[Across] >= 0 && place.word[Down] >= 0) {
        direction_ = wordOf(cell) == place.word[Across] ? Down : Across;
        setCurrent(cell);
    }
}

void WordTyping::wordEnd(int cell, bool last)
{
    const int word = wordOf(cell);
    if (word < 0)
        return;
    const std::vector<int> &cells = wordCells_[std::size_t(word)];
    // The list cannot be empty, since the cell itself belongs to the word.
    focusCell(last ? cells.back() : cells.front());
}

void WordTyping::edited(int cell)
{
    // Changes made by write() are reported there.
    if (writing_)
        return;
    Cell &changed = cells_[std::size_t(cell)];
    // Kept for inserted() before the stored text is replaced. If a box with "A" becomes "ABC",
    // "BC" is entered at this cell: B replaces its letter and C goes to the next open cell.
    const QString before = changed.text;
    changed.text = changed.edit->text();
    Q_EMIT cellEdited();
    // Text that came in another way than a key (the context menu's paste, a
    // drop, a screen reader) fills the word like a paste; afterwards, not
    // while the text box is still busy with the change.
    if (moreThanOneLetter(changed.text))
        QTimer::singleShot(0, this, [this, cell, text = inserted(before, changed.text)] {
            if (!text.isEmpty())
                enter(cell, text);
        });
}

void WordTyping::write(int cell, const QString &text)
{
    Cell &target = cells_[std::size_t(cell)];
    // The box signals its change during the call, so the flag has to be up around it, or edited()
    // would treat the letter as coming from outside.
    writing_ = true;
    if (text.isEmpty())
        target.edit->clearLetter();
    else
        target.edit->setText(text);
    writing_ = false;
    // Compared with what the box holds afterwards, so writing the same letter again reports
    // nothing.
    if (target.edit->text() != target.text) {
        target.text = target.edit->text();
        Q_EMIT cellEdited();
    }
}

void WordTyping::focusCell(int cell)
{
    CellEdit *edit = cells_[std::size_t(cell)].edit;
    // A box that already has the focus gets no new focus event, so the state is updated directly.
    if (edit->hasFocus())
        setCurrent(cell);
    else
        edit->setFocus(Qt::OtherFocusReason);  // its focus event makes it current
}

void WordTyping::setCurrent(int cell)
{
    current_ = cell;
    const int word = wordOf(cell);
    // The direction is the current word's, also where the cell has a word
    // in the other direction only: typing on goes along that word.
    if (word >= 0)
        direction_ = words_[std::size_t(word)].across ? Across : Down;
    // The signal goes out only when the word changes, not for each cell along it. Moving to a cell
    // outside every word resets word_ without a signal.
    if (word != word_) {
        word_ = word;
        if (word >= 0)
            Q_EMIT currentWordChanged(std::size_t(word));
    }
    retint();
}

void WordTyping::retint()
{
    std::vector<int> now = word_ >= 0 ? wordCells_[std::size_t(word_)] : std::vector<int>{current_};
    // Only cells that leave the highlight get their own palette back; the others are recoloured
    // below.
    for (const int cell : tinted_)
        if (std::find(now.begin(), now.end(), cell) == now.end())
            cells_[std::size_t(cell)].edit->setPalette(cells_[std::size_t(cell)].palette);
    for (const int cell : now) {
        const Cell &place = cells_[std::size_t(cell)];
        // Mixed from the saved palette, not the box's present one, so tints do not pile up as the
        // cursor moves.
        const QPalette wanted = cell == current_ ? tinted(place.palette, cursorTint, 0.6)
                                                 : tinted(place.palette, wordTint, 0.45);
        if (place.edit->palette() != wanted)
            place.edit->setPalette(wanted);
    }
    tinted_ = std::move(now);
}

int WordTyping::wordOf(int cell) const
{
    const Cell &place = cells_[std::size_t(cell)];
    // The word in the current direction comes first, then the one across it; -1 if the cell has
    // neither. A cell with only a down word answers with that word even while the direction is
    // Across.
    return place.word[direction_] >= 0 ? place.word[direction_] : place.word[1 - direction_];
}

bool WordTyping::typable(int cell) const
{
    // A negative index counts as not typable, so it is never used to reach a cell.
    return cell >= 0 && !cells_[std::size_t(cell)].edit->place().given;
}

int WordTyping::cellOfWord(int word, int position) const
{
    // Nothing is checked here: callers keep the position between 0 and the word's length less one.
    return wordCells_[std::size_t(word)][std::size_t(position)];
}

int WordTyping::firstEmpty(int word) const
{
    // The word must have at least one cell, because the last resort is its front. With cells
    // given, "A" and empty, the third is chosen; once that is filled, the second, being the first
    // open one; if all are given, the first.
    const std::vector<int> &cells = wordCells_[std::size_t(word)];
    const auto empty = std::find_if(cells.begin(), cells.end(), [this](int cell) {
        return typable(cell) && cells_[std::size_t(cell)].edit->holdsNoLetter();
    });
    if (empty != cells.end())
        return *empty;
    const auto open = std::find_if(cells.begin(), cells.end(), [this](int cell) { return typable(cell); });
    return open != cells.end() ? *open : cells.front();
}

}  // namespace quiz
