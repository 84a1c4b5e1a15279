// A pupil filling a quiz file's grid with the keyboard and the mouse, on two
// grids: a keyword layout from a word list, and a dense ipuz grid with black
// squares and a given letter. Each row starts the cursor on a word's cell,
// presses keys and reads back every word's letters and where the cursor is.

#include "live_window.h"
#include "screen_reader.h"
#include "accessibility/accessibility.h"
#include "quizfile/quiz_document.h"
#include "widgets/clue_list.h"
#include "widgets/crossword_grid.h"
#include "widgets/grid_cursor.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QRegularExpression>
#include <QScrollArea>
#include <QTest>

using namespace quiz;
using namespace quiz::quizfile;
using namespace quiz::testing;

namespace {

// The two grids, in tests/typing:
//   keyword_rows.crossword  three answers across a vertical keyword «сок»,
//                           whose rows touch, so that Down goes from one
//                           answer into the next;
//   dense_grid.ipuz         a 4 x 4 grid with three black squares:
//                             а б в #    1 across, 1 2 3 down
//                             г[д]е ж    4 across, 5 down; the д is given
//                             # з и й    6 across
//                             к л м н    7 across; к is in no down word
std::unique_ptr<QuizDocument> load(const QString &fixture)
{
    // Any fixture name other than "dense" selects the keyword grid, so a misspelt name in a data
    // row loads that grid instead of failing here.
    const QString file = fixture == QLatin1String("dense") ? QStringLiteral("dense_grid.ipuz")
                                                           : QStringLiteral("keyword_rows.crossword");
    LoadedQuiz loaded = loadQuizFile(QDir(QStringLiteral(QUIZ_TYPING_FIXTURES)).filePath(file));
    // The faults are printed here because callers get only the document pointer, and can check no
    // more than that it isn't null.
    if (!loaded.document)
        qWarning("%s", qPrintable(loaded.faults.join(u'\n')));
    // The move is needed because a unique_ptr member, unlike a local variable, isn't moved from
    // implicitly by return. A failed load gives null, which each test checks before asking for the
    // program.
    return std::move(loaded.document);
}
// "4a" or "2d": a word by its number and direction.
const GridWord *wordNamed(const QuizProgram &program, const QString &name)
{
    // The number and the letter are compared together, since one number can name two words: in the
    // dense grid 1 is both "1a" and "1d". The returned pointer refers into program.words and is
    // good only as long as that program lives.
    for (const GridWord &word : program.words)
        if (QString::number(word.number) + (word.across ? u'a' : u'd') == name)
            return &word;
    return nullptr;
}

// The reverse of wordNamed: both build the name by the same expression, so a place read back with
// this can be compared with one written in a data row.
QString nameOf(const GridWord &word)
{
    return QString::number(word.number) + (word.across ? u'a' : u'd');
}

// The word's cell at that place, in the window's grid.
int cellOf(const QuizWindow &window, const GridWord &word, int position)
{
    // A word lists its cells as control indexes, while the grid's text, cellRect and markedWrong
    // take cell numbers; this goes from one to the other. The position isn't range-checked, so it
    // must be below word.cells.size().
    return window.grid()->cellOf(word.cells[std::size_t(position)]);
}

// Every word's letters, across ones first, "." for an empty cell: "нос/т.к/...".
QString letters(const QuizWindow &window, const QuizProgram &program)
{
    QStringList words;
    // Words come in the order of program.words, which the expected strings rely on:
    // 1a/4a/6a/7a/1d/2d/3d/5d for the dense grid. A letter at a crossing appears in both its
    // words, so а alone in 1a:0 gives "а../.д../.../..../а./.д../..../...".
    for (const GridWord &word : program.words) {
        QString text;
        for (std::size_t i = 0; i < word.cells.size(); ++i) {
            const QString letter = window.grid()->text(cellOf(window, word, int(i)));
            // The dot keeps later letters at their own places: without it "а.в" and "ав." would
            // both read "ав".
            text += letter.isEmpty() ? QStringLiteral(".") : letter;
        }
        words << text;
    }
    return words.join(u'/');
}

// Where the cursor is: "4a:2" (the current word and the place of the focused
// cell in it), or the focused button's name.
QString cursor(const QuizWindow &window, const QuizProgram &program)
{
    const CrosswordGrid *grid = window.grid();
    // A place is given only while the grid itself has the focus. Every comparison with a place
    // such as "1a:0" therefore also checks that the focus is on the grid and not on a button or
    // another widget.
    if (!grid || QApplication::focusWidget() != grid || !grid->currentWord())
        return focusedName();
    const GridWord &word = program.words[*grid->currentWord()];
    for (std::size_t i = 0; i < word.cells.size(); ++i)
        if (cellOf(window, word, int(i)) == grid->currentCell())
            return QStringLiteral("%1:%2").arg(nameOf(word)).arg(i);
    // Reached when the current word doesn't contain the current cell. No data row expects this
    // text, so such a state fails the comparison with a readable value.
    return QStringLiteral("%1:outside").arg(nameOf(word));
}

// A key written <name>, or one character typed.
const QRegularExpression &keyTokens()
{
    // The named form is tried first, so "а<bs>" gives two tokens: "а" in the second group and "bs"
    // in the first. An empty first group thus means a typed character. A base letter and its
    // combining mark would be two tokens, which is why the accent row pastes them.
    static const QRegularExpression token(QStringLiteral("<(\\w+)>|(.)"));
    return token;
}

// Presses the keys on whatever has the focus: <name> is a key, any other
// character is typed.
void press(const QString &keys)
{
    // "click" isn't listed because press handles it before looking here. An unlisted name would
    // come back as a default pair with key 0, so a new key name must be added here, and also to
    // the chain in cursorAloneFollowsTheSameRules if the shared table uses it.
    static const QHash<QString, std::pair<Qt::Key, Qt::KeyboardModifiers>> named = {
        {"bs", {Qt::Key_Backspace, Qt::NoModifier}},
        {"del", {Qt::Key_Delete, Qt::NoModifier}},
        {"left", {Qt::Key_Left, Qt::NoModifier}},
        {"right", {Qt::Key_Right, Qt::NoModifier}},
        {"up", {Qt::Key_Up, Qt::NoModifier}},
        {"down", {Qt::Key_Down, Qt::NoModifier}},
        {"space", {Qt::Key_Space, Qt::NoModifier}},
        {"tab", {Qt::Key_Tab, Qt::NoModifier}},
        {"backtab", {Qt::Key_Backtab, Qt::ShiftModifier}},
        {"paste", {Qt::Key_V, Qt::ControlModifier}},
        {"home", {Qt::Key_Home, Qt::NoModifier}},
        {"end", {Qt::Key_End, Qt::NoModifier}},
    };
    for (auto it = keyTokens().globalMatch(keys); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        // The focus is asked for again at each token, since a key such as <tab> can move it to
        // another widget. Some widget must have the focus whenever this is called.
        QWidget *focus = QApplication::focusWidget();
        // Null when the focus is on a button; a <click> then lands in the middle of that widget
        // instead of on a cell.
        const auto *grid = qobject_cast<const CrosswordGrid *>(focus);
        if (match.captured(1) == QLatin1String("click"))  // on the cell with the cursor
            QTest::mouseClick(focus, Qt::LeftButton, {},
                              grid ? grid->cellRect(grid->currentCell()).center() : focus->rect().center());
        else if (!match.captured(1).isEmpty())
            QTest::keyClick(focus, named.value(match.captured(1)).first, named.value(match.captured(1)).second);
        else
            typeText(focus, match.captured(2));
    }
}

// Puts the cursor on the word's cell with a click, and a second click where
// the cell's other word was chosen.
void startAt(const QuizWindow &window, const QuizProgram &program, const QString &place)
{
    // "2d:0" splits into the word's name "2d" and the place 0 in it. The place must exist in the
    // word, as it is used as an index unchecked.
    const QStringList parts = place.split(u':');
    const GridWord *word = wordNamed(program, parts[0]);
    // A failed check returns from this helper only. It marks the running test as failed, but the
    // caller goes on with its next statement.
    QVERIFY2(word, qPrintable(place));
    const QPoint middle = window.grid()->cellRect(cellOf(window, *word, parts[1].toInt())).center();
    QTest::mouseClick(window.grid(), Qt::LeftButton, {}, middle);
    // Where two words cross, the first click may select the other one. For "2d:0" from the opening
    // 1a:0, it goes on across and gives 1a:1, the same cell; the second click turns to 2d:0.
    // Clicking twice without this check would turn away from a word already reached.
    if (cursor(window, program) != place)
        QTest::mouseClick(window.grid(), Qt::LeftButton, {}, middle);
    // Stops a row whose start can't be reached from being judged as if its keys were at fault.
    QCOMPARE(cursor(window, program), place);
}

}  // namespace

// Qt Test runs the private slots and, for a slot with a _data partner, repeats it for each row
// that the partner adds. Each test loads its own document and opens its own window, so letters
// don't carry over from one to the next; the clipboard is shared by all of them.
class TypingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keysFillTheGrid_data();
    void keysFillTheGrid();
    // Both tests run from one table, so each row must hold in the window and for the bare cursor
    // alike. Its keys must be ones that both press and the chain in cursorAloneFollowsTheSameRules
    // understand.
    void cursorAloneFollowsTheSameRules_data() { keysFillTheGrid_data(); }
    void cursorAloneFollowsTheSameRules();
    void clickOnAnotherCellKeepsTheDirection();
    void tabGoesByWord_data();
    void tabGoesByWord();
    void currentClueIsShownAndClickable();
    void restartClearsWhatThePupilTyped();
    void cellsTellTheirWordsClue();
    void settingsOfBothReaders_data();
    void settingsOfBothReaders();
    void mistakesShownUntilChanged();
};

void TypingTest::keysFillTheGrid_data()
{
    // The fixture, start, clipboard and keys columns are read by fetchedRow; the last two are the
    // expected values, compared by name through QTEST. Expected letters list the words in the
    // program's order, with the given д present from the start.
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("start");
    QTest::addColumn<QString>("clipboard");
    QTest::addColumn<QString>("keys");
    QTest::addColumn<QString>("letters");
    QTest::addColumn<QString>("cursor");
    // Dense grid words: 1a abc, 4a d[e]fg, 6a hij, 7a klmn, 1d ad, 2d behl, 3d cfim, 5d gjn.
    QTest::addRow("across_moves_on_and_stays_at_the_end") << "dense"
                                                          << "1a:0"
                                                          << ""
                                                          << "абвг"
                                                          << "абг/.д../.../..../а./бд../г.../..."
                                                          << "1a:2";
    // б goes into 2d:0, the given д at place 1 is skipped, and the typed д lands at place 2,
    // leaving the cursor at 3. The same letters show up across as ".б." in 1a and "д.." in 6a.
    QTest::addRow("down_moves_on") << "dense"
                                   << "2d:0"
                                   << ""
                                   << "бд"
                                   << ".б./.д../д../..../../бдд./..../..."
                                   << "2d:3";
    // After "аб" the cursor is at place 2; <left> takes it back to 1, where в replaces б and moves
    // it on to 2 again.
    QTest::addRow("letter_replaces_letter") << "dense"
                                            << "1a:0"
                                            << ""
                                            << "аб<left>в"
                                            << "ав./.д../.../..../а./вд../..../..."
                                            << "1a:2";
    // г fills place 0, the cursor passes the given д to place 2, and е and ж fill 2 and 3. Nothing
    // follows place 3, so the cursor stays there.
    QTest::addRow("given_letter_is_passed_over") << "dense"
                                                 << "4a:0"
                                                 << ""
                                                 << "геж"
                                                 << ".../гдеж/.../..../.г/.д../.е../ж.."
                                                 << "4a:3";
    // The start is the given cell itself: the typed е isn't lost and doesn't replace д, but goes
    // into place 2, and the cursor moves on to 3.
    QTest::addRow("typing_on_a_given_letter_goes_on") << "dense"
                                                      << "4a:1"
                                                      << ""
                                                      << "е"
                                                      << ".../.де./.../..../../.д../.е../..."
                                                      << "4a:3";
    // The last typed letter leaves the cursor on в at place 2. The first backspace clears в and
    // stays; the second finds an empty cell, goes back to place 1 and clears б.
    QTest::addRow("backspace_clears_then_goes_back") << "dense"
                                                     << "1a:0"
                                                     << ""
                                                     << "абв<bs><bs>"
                                                     << "а../.д../.../..../а./.д../..../..."
                                                     << "1a:1";
    QTest::addRow("backspace_at_word_start_stays") << "dense"
                                                   << "1a:0"
                                                   << ""
                                                   << "<bs><bs>"
                                                   << ".../.д../.../..../../.д../..../..."
                                                   << "1a:0";
    // After г the cursor has passed д and stands on the empty place 2. Backspace goes back over
    // the given cell to place 0 and clears г there, so д neither stops it nor is erased.
    QTest::addRow("backspace_passes_over_given_letter") << "dense"
                                                        << "4a:0"
                                                        << ""
                                                        << "г<bs>"
                                                        << ".../.д../.../..../../.д../..../..."
                                                        << "4a:0";
    // <left> brings the cursor from place 2 to б at 1. Delete empties that cell and leaves the
    // cursor on it, unlike a backspace on an empty cell.
    QTest::addRow("delete_clears_without_moving") << "dense"
                                                  << "1a:0"
                                                  << ""
                                                  << "аб<left><del>"
                                                  << "а../.д../.../..../а./.д../..../..."
                                                  << "1a:1";
    // Below г is a black square, so the arrow goes on to к in the bottom row. That cell has no
    // down word, so the cursor must take the across word 7a although the arrow was vertical.
    QTest::addRow("arrow_jumps_black_squares_and_turns") << "dense"
                                                         << "4a:0"
                                                         << ""
                                                         << "<down>"
                                                         << ".../.д../.../..../../.д../..../..."
                                                         << "7a:0";
    // Checks the letters after such a jump: к and л fill 7a across rather than continuing
    // downwards. л is also the last cell of 2d, hence ".д.л".
    QTest::addRow("typing_after_an_arrow_keeps_the_word_it_reached") << "dense"
                                                                     << "4a:0"
                                                                     << ""
                                                                     << "<down>кл"
                                                                     << ".../.д../.../кл../../.д.л/..../..."
                                                                     << "7a:2";
    // Above й is ж, which is both 4a:3 and 5d:0. The vertical arrow selects the down word, though
    // the cursor came from an across one.
    QTest::addRow("arrow_up_sets_down") << "dense"
                                        << "6a:2"
                                        << ""
                                        << "<up>"
                                        << ".../.д../.../..../../.д../..../..."
                                        << "5d:0";
    // To the right of в there is only a black square and then the edge, so there is no cell to
    // jump to and both cell and word stay.
    QTest::addRow("arrow_at_grid_edge_stays") << "dense"
                                              << "1a:2"
                                              << ""
                                              << "<right>"
                                              << ".../.д../.../..../../.д../..../..."
                                              << "1a:2";
    // б is both 1a:1 and 2d:0, so the cell remains the same and only the word changes.
    QTest::addRow("space_switches_direction") << "dense"
                                              << "1a:1"
                                              << ""
                                              << "<space>"
                                              << ".../.д../.../..../../.д../..../..."
                                              << "2d:0";
    // startAt has already put the cursor on this cell, so one more click turns it. The test
    // without a window treats this click as a direction toggle.
    QTest::addRow("click_on_focused_cell_switches") << "dense"
                                                    << "2d:0"
                                                    << ""
                                                    << "<click>"
                                                    << ".../.д../.../..../../.д../..../..."
                                                    << "1a:1";
    // к belongs to 7a only, so there is no other word to turn to.
    QTest::addRow("space_where_one_word_stays") << "dense"
                                                << "7a:0"
                                                << ""
                                                << "<space>"
                                                << ".../.д../.../..../../.д../..../..."
                                                << "7a:0";
    // Three cells are free, so г, е and ж go to places 0, 2 and 3 and the surplus "зз" is dropped.
    // This differs from typing: in the first row, a letter typed past the end replaces the last
    // one.
    QTest::addRow("paste_fills_the_word_past_given") << "dense"
                                                     << "4a:0"
                                                     << "гежзз"
                                                     << "<paste>"
                                                     << ".../гдеж/.../..../.г/.д../.е../ж.."
                                                     << "4a:3";
    // н goes into place 3, where the cursor stays at the word's end; к goes into place 0 and moves
    // the cursor to 1. н is also the last cell of 5d, hence "..н".
    QTest::addRow("home_and_end") << "dense"
                                  << "7a:1"
                                  << ""
                                  << "<end>н<home>к"
                                  << ".../.д../.../к..н/../.д../..../..н"
                                  << "7a:1";
    // Keyword layout words: 1a нос, 2a ток, 3a кот.
    QTest::addRow("keyword_answer_typed") << "keyword"
                                          << "2a:0"
                                          << ""
                                          << "ток"
                                          << ".../ток/..."
                                          << "2a:2";
    // The keyword's column holds 1a:2, 2a:1 and 3a:0, so going straight down changes the place
    // number from 2 to 1.
    QTest::addRow("keyword_down_into_next_answer") << "keyword"
                                                   << "1a:2"
                                                   << ""
                                                   << "<down>"
                                                   << ".../.../..."
                                                   << "2a:1";
    // The first backspace clears к and the second finds the word's start empty. The cursor must
    // not slip back into 2a, even though that answer comes just before.
    QTest::addRow("keyword_backspace_at_word_start") << "keyword"
                                                     << "3a:0"
                                                     << ""
                                                     << "к<left><bs><bs>"
                                                     << ".../.../..."
                                                     << "3a:0";
    // This layout has across words only, so <space> changes nothing and н is still typed across,
    // from place 1 on to place 2.
    QTest::addRow("keyword_space_without_a_down_word") << "keyword"
                                                       << "1a:1"
                                                       << ""
                                                       << "<space>н"
                                                       << ".н./.../..."
                                                       << "1a:2";
    // е and U+0308 are two characters but must fill one cell, leaving о for the second and the
    // cursor at place 2. The expected text keeps the pair uncombined, because strings are compared
    // character by character and a single ё would differ.
    QTest::addRow("keyword_letter_with_its_accent_is_one")
        << "keyword"
        << "1a:0" << QStringLiteral("е\u0308о") << "<paste>" << QStringLiteral("е\u0308о./.../...") << "1a:2";
}

namespace {

// A row of the key table: its grid loaded, where the cursor starts, what the
// clipboard holds and the keys.
struct KeyRow {
    // Owns the program that the tests refer to, so the row must outlive each reference taken from
    // it. Null when the fixture failed to load.
    std::unique_ptr<QuizDocument> document;
    QString start;
    QString clipboard;
    QString keys;
};

// The fetch macros read the current row by column name, so they also work in this helper outside
// the test slot. Each variable's name and type must match its column.
KeyRow fetchedRow()
{
    QFETCH(QString, fixture);
    QFETCH(QString, start);
    QFETCH(QString, clipboard);
    QFETCH(QString, keys);
    return {load(fixture), start, clipboard, keys};
}

}  // namespace

void TypingTest::keysFillTheGrid()
{
    // Declared before the window, so it is destroyed after it, and the program reference below
    // stays valid throughout the test.
    const KeyRow row = fetchedRow();
    QVERIFY(row.document);
    const QuizProgram &program = row.document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    startAt(*window, program, row.start);
    // A row without clipboard text leaves the clipboard as an earlier row set it, so a row that
    // uses <paste> must supply its own text.
    if (!row.clipboard.isEmpty())
        QApplication::clipboard()->setText(row.clipboard);
    press(row.keys);
    // The quoted name is the column with the expected value, not a message.
    QTEST(letters(*window, program), "letters");
    QTEST(cursor(*window, program), "cursor");
}

namespace {

// The cells' letters, as the grid keeps them, for the cursor alone.
class Letters : public CellLetters {
public:
    // Takes one text for each control that has a cell, in the form's order, so that the index in
    // texts is the cell number the cursor uses. Controls without a cell must be skipped or later
    // numbers would shift. Given letters are copied in too, so д is there from the start.
    explicit Letters(const FormSpec &form)
    {
        for (const ControlSpec &control : form.controls)
            if (control.cell)
                texts.push_back(toQString(control.text));
    }
    bool holdsLetter(int cell) const override { return !texts[std::size_t(cell)].isEmpty(); }
    // Writing an empty string empties the cell: holdsLetter then reports no letter in it.
    void write(int cell, const QString &letter) override { texts[std::size_t(cell)] = letter; }

    // Public so that the test can read the result directly once the keys are done.
    std::vector<QString> texts;
};

}  // namespace

void TypingTest::cursorAloneFollowsTheSameRules()
{
    // The same keys as above, given to the rules without any window: a
    // click on the cell with the cursor turns the word.
    const KeyRow row = fetchedRow();
    QVERIFY(row.document);
    const QuizProgram &program = row.document->program();
    // These two locals hide the letters and cursor functions above, which need a window; the test
    // therefore builds both strings itself. The letters must outlive the cursor, which writes into
    // them.
    Letters letters(program.form);
    GridCursor cursor(program.form, program.words, letters);
    // Gives the cursor a current word, which place() reads without checking that there is one.
    cursor.moveToFirstWord();
    // Gives the same "4a:2" form as the cursor function, but there is no focus to consult here.
    const auto place = [&] {
        const GridWord &word = program.words[*cursor.currentWord()];
        for (std::size_t i = 0; i < word.cells.size(); ++i)
            if (cursor.cellOf(word.cells[i]) == cursor.current())
                return QStringLiteral("%1:%2").arg(nameOf(word)).arg(i);
        return QStringLiteral("%1:outside").arg(nameOf(word));
    };
    const QStringList parts = row.start.split(u':');
    const GridWord *word = wordNamed(program, parts[0]);
    QVERIFY(word);
    cursor.moveTo(cursor.cellOf(word->cells[std::size_t(parts[1].toInt())]));
    // The counterpart of startAt's second click, for a start whose cell was reached in its other
    // word.
    if (place() != row.start)
        cursor.toggleDirection();
    QCOMPARE(place(), row.start);
    // Each token becomes one call on the cursor. A paste hands over the whole clipboard at once,
    // so splitting it into letters is up to enter. The final branch takes a row step and a column
    // step: "up" is (-1, 0), "right" is (0, 1). An unlisted name ends there as (0, 0), which asks
    // for no movement.
    for (auto it = keyTokens().globalMatch(row.keys); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString key = match.captured(1);
        if (key.isEmpty())
            cursor.enter(match.captured(2));
        else if (key == QLatin1String("paste"))
            cursor.enter(row.clipboard);
        else if (key == QLatin1String("bs"))
            cursor.backspace();
        else if (key == QLatin1String("del"))
            cursor.clear();
        else if (key == QLatin1String("space") || key == QLatin1String("click"))
            cursor.toggleDirection();
        else if (key == QLatin1String("home") || key == QLatin1String("end"))
            cursor.wordEnd(key == QLatin1String("end"));
        else
            cursor.step(key == QLatin1String("up")     ? -1
                        : key == QLatin1String("down") ? 1
                                                       : 0,
                        key == QLatin1String("left")    ? -1
                        : key == QLatin1String("right") ? 1
                                                        : 0);
    }
    QStringList words;
    // Must use the same word order, dots and separators as the letters function, because both
    // results are compared with the same column.
    for (const GridWord &each : program.words) {
        QString text;
        for (const ControlIndex control : each.cells) {
            const QString letter = letters.texts[std::size_t(cursor.cellOf(control))];
            text += letter.isEmpty() ? QStringLiteral(".") : letter;
        }
        words << text;
    }
    QTEST(words.join(u'/'), "letters");
    QTEST(place(), "cursor");
}

void TypingTest::clickOnAnotherCellKeepsTheDirection()
{
    // Only a click on the cell with the cursor turns the word: one on a
    // crossing elsewhere goes on in the direction the pupil was typing.
    const std::unique_ptr<QuizDocument> document = load(QStringLiteral("dense"));
    QVERIFY(document);
    const QuizProgram &program = document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    startAt(*window, program, QStringLiteral("2d:0"));
    // Place 2 of 4a is е, which is also 3d:1. Starting from the down word 2d, the click must give
    // the down word there and not 4a, the word used to find the cell.
    const GridWord &fourth = *wordNamed(program, QStringLiteral("4a"));
    QTest::mouseClick(window->grid(), Qt::LeftButton, {},
                      window->grid()->cellRect(cellOf(*window, fourth, 2)).center());
    QCOMPARE(cursor(*window, program), QStringLiteral("3d:1"));
}

void TypingTest::tabGoesByWord_data()
{
    QTest::addColumn<QString>("fixture");
    QTest::addColumn<QString>("typed");  // keys before the walk, from the first word
    QTest::addColumn<bool>("backwards");
    QTest::addColumn<QStringList>("walk");
    // Each place is noted after its Tab, so the opening 1a:0 appears only at the end, when the
    // walk has come round past the buttons.
    QTest::addRow("dense_across_then_down_then_buttons")
        << "dense"
        << "" << false << QStringList{"4a:0", "6a:0",        "7a:0",       "1d:0",          "2d:0", "3d:0",
                                      "5d:0", "gradeButton", "exitButton", "restartButton", "1a:0"};
    // Going backwards from the first word leaves the grid at once and enters the buttons from the
    // last one.
    QTest::addRow("dense_backwards") << "dense"
                                     << "" << true
                                     << QStringList{"restartButton", "exitButton", "gradeButton", "5d:0", "3d:0"};
    // A word partly filled is entered at its first empty cell.
    QTest::addRow("dense_first_empty_cell") << "dense"
                                            << "аб<tab><tab><tab><tab>" << false << QStringList{"2d:2"};
    QTest::addRow("keyword_answers_then_buttons")
        << "keyword"
        << "" << false << QStringList{"2a:0", "3a:0", "gradeButton", "exitButton", "restartButton", "1a:0"};
}

void TypingTest::tabGoesByWord()
{
    QFETCH(QString, fixture);
    QFETCH(QString, typed);
    QFETCH(bool, backwards);
    QFETCH(QStringList, walk);
    const std::unique_ptr<QuizDocument> document = load(fixture);
    QVERIFY(document);
    const QuizProgram &program = document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // The walks count from here, so a different opening place would shift each of them.
    QCOMPARE(cursor(*window, program), QStringLiteral("1a:0"));
    // For "аб" and four Tabs, this goes from 1a through 4a, 6a and 7a to 1d. The walk's single Tab
    // then enters 2d, where б and the given д hold places 0 and 1, so the first empty cell is
    // place 2.
    press(typed);
    QStringList walked;
    for (qsizetype i = 0; i < walk.size(); ++i) {
        press(backwards ? QStringLiteral("<backtab>") : QStringLiteral("<tab>"));
        walked << cursor(*window, program);
    }
    QCOMPARE(walked, walk);
}

void TypingTest::currentClueIsShownAndClickable()
{
    const std::unique_ptr<QuizDocument> document = load(QStringLiteral("dense"));
    QVERIFY(document);
    const QuizProgram &program = document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    auto *clues = qobject_cast<ClueList *>(window->control(program.clueList));
    QVERIFY(clues);
    // highlighted() is a line number in the list's text, negative when no clue is highlighted. A
    // number past the last line gives an empty string instead of an error.
    const auto highlighted = [clues] {
        return clues->highlighted() < 0 ? QString() : clues->text().split(u'\n').value(clues->highlighted());
    };
    // The first clue is highlighted once the window has shown its grid.
    QTRY_COMPARE(highlighted(), QStringLiteral("1. Первое"));
    // 1a:0 is also 1d:0, so turning the word must move the highlight to the down clue.
    press(QStringLiteral("<space>"));
    QCOMPARE(highlighted(), QStringLiteral("1. Первое вниз"));
    // A click on a clue's text goes to its word; headings take no click.
    const QRect fifth = clues->lineRect(wordNamed(program, QStringLiteral("5d"))->clueLine);
    // Aims just inside the left edge and at mid-height, to hit the text itself even when the clue
    // is shorter than the list is wide.
    QTest::mouseClick(clues, Qt::LeftButton, {}, QPoint(fifth.left() + 2, fifth.center().y()));
    // Also shows that the focus stayed on the grid, since the cursor function gives a place only
    // then.
    QCOMPARE(cursor(*window, program), QStringLiteral("5d:0"));
    QCOMPARE(highlighted(), QStringLiteral("5. Пятое вниз"));
    const QRect heading = clues->lineRect(0);
    QTest::mouseClick(clues, Qt::LeftButton, {}, QPoint(heading.left() + 2, heading.center().y()));
    QCOMPARE(cursor(*window, program), QStringLiteral("5d:0"));
    QCOMPARE(clues->focusPolicy(), Qt::NoFocus);
}

void TypingTest::restartClearsWhatThePupilTyped()
{
    const std::unique_ptr<QuizDocument> document = load(QStringLiteral("dense"));
    QVERIFY(document);
    const QuizProgram &program = document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // Fills 1a, then Tab enters 4a at its empty first cell, where "геж" passes over the given д.
    press(QStringLiteral("абв<tab>геж"));
    click(*window, program.gradeTrigger);
    // Without a mark on show here, the later check that restarting empties it would prove nothing.
    QVERIFY(!shownText(*window, program.markDisplay).isEmpty());
    click(*window, program.restartControl);
    // Only the given д is left, so restarting clears typed letters without touching the grid's
    // own.
    QCOMPARE(letters(*window, program), QStringLiteral(".../.д../.../..../../.д../..../..."));
    QCOMPARE(shownText(*window, program.markDisplay), QString());
    // The click was on a button, so this also checks that restarting returns the focus to the
    // grid.
    QCOMPARE(cursor(*window, program), QStringLiteral("1a:0"));
}

void TypingTest::cellsTellTheirWordsClue()
{
    const std::unique_ptr<QuizDocument> document = load(QStringLiteral("dense"));
    QVERIFY(document);
    const QuizProgram &program = document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // The first cell of 1a is also the first of 1d, so its description must join both clues, the
    // across one first.
    const GridWord &first = *wordNamed(program, QStringLiteral("1a"));
    const QAccessibleInterface *crossing = controlInterface(*window, first.cells[0]);
    QCOMPARE(crossing->text(QAccessible::Description),
             QStringLiteral("1 по горизонтали, 3 буквы: Первое; 1 по вертикали, 2 буквы: Первое вниз"));
    const GridWord &seventh = *wordNamed(program, QStringLiteral("7a"));
    const QAccessibleInterface *lone = controlInterface(*window, seventh.cells[0]);
    QCOMPARE(lone->text(QAccessible::Description), QStringLiteral("7 по горизонтали, 4 буквы: Седьмое"));
}

namespace {

// A file that can't be opened gives empty bytes, so the failure shows up later, when those bytes
// are loaded as a quiz.
QByteArray fixtureText(const QString &file)
{
    QFile fixture(QDir(QStringLiteral(QUIZ_TYPING_FIXTURES)).filePath(file));
    return fixture.open(QIODevice::ReadOnly) ? fixture.readAll() : QByteArray();
}

// The dense grid with these fields of this program's own added.
QByteArray denseWith(const QByteArray &fields)
{
    // Trimming makes the closing brace the last byte, so that chop removes the brace and not a
    // line break. The text {"a": 1} with "title": "x" added becomes {"a": 1, "title": "x"}. The
    // object must already have a field for the comma to follow.
    QByteArray text = fixtureText(QStringLiteral("dense_grid.ipuz")).trimmed();
    text.chop(1);
    return text + ", " + fields + "}";
}

}  // namespace

void TypingTest::settingsOfBothReaders_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("fileName");
    QTest::addColumn<QString>("restart");  // the button's caption; empty: no button
    QTest::addColumn<bool>("mistakes");
    // Settings are appended straight to this text, so it must end with a line break for the first
    // of them to be a line of its own.
    const QByteArray words = fixtureText(QStringLiteral("keyword_rows.crossword"));
    QTest::addRow("word_list_defaults") << words << "a.crossword"
                                        << "Заново" << false;
    QTest::addRow("word_list_settings") << words + QStringLiteral("Заново: Очистить\nПоказывать ошибки: да\n").toUtf8()
                                        << "a.crossword"
                                        << "Очистить" << true;
    // «нет» in place of a caption removes the button; other text, as in the row above, becomes the
    // caption.
    QTest::addRow("word_list_no_button") << words + QStringLiteral("Заново: нет\nПоказывать ошибки: нет\n").toUtf8()
                                         << "a.crossword"
                                         << "" << false;
    // Adds an unrelated field, so that the defaults are tested on a file assembled the same way as
    // in the other ipuz rows.
    QTest::addRow("ipuz_defaults") << denseWith("\"title\": \"x\"") << "a.ipuz"
                                   << "Заново" << false;
    QTest::addRow("ipuz_settings") << denseWith(
        QStringLiteral("\"org.example.crossword_quizzes:restart_caption\": \"Сначала\", "
                       "\"org.example.crossword_quizzes:show_mistakes\": true")
            .toUtf8()) << "a.ipuz"
                                   << "Сначала" << true;
    // Here an empty caption removes the button, where the word list says «нет».
    QTest::addRow("ipuz_no_button") << denseWith("\"org.example.crossword_quizzes:restart_caption\": \"\"") << "a.ipuz"
                                    << "" << false;
}

void TypingTest::settingsOfBothReaders()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, fileName);
    QFETCH(QString, restart);
    QFETCH(bool, mistakes);
    const LoadedQuiz loaded = loadQuizBytes(file, fileName, QDir::tempPath());
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    // With no button the program's name for it is empty, so the pointer is null and the caption
    // below reads as the empty string the rows expect.
    const ControlSpec *button = program.restartControl.empty() ? nullptr
                                                               : findControl(program.form, program.restartControl);
    QCOMPARE(button ? toQString(button->caption) : QString(), restart);
    QCOMPARE(program.showMistakes, mistakes);

    // Doesn't depend on the row, so it is repeated for each. An answer that is neither «да» nor
    // «нет» must reject the whole file, with a fault quoting the value, rather than fall back to a
    // default.
    const LoadedQuiz unclear = loadQuizBytes(fixtureText(QStringLiteral("keyword_rows.crossword"))
                                                 + QStringLiteral("Показывать ошибки: иногда\n").toUtf8(),
                                             QStringLiteral("a.crossword"), QDir::tempPath());
    QVERIFY(!unclear.document);
    QVERIFY2(unclear.faults.join(u'\n').contains(QStringLiteral("«да» или «нет», а не «иногда»")),
             qPrintable(unclear.faults.join(u'\n')));
}

void TypingTest::mistakesShownUntilChanged()
{
    const LoadedQuiz loaded = loadQuizBytes(fixtureText(QStringLiteral("keyword_rows.crossword"))
                                                + QStringLiteral("Показывать ошибки: да\n").toUtf8(),
                                            QStringLiteral("a.crossword"), QDir::tempPath());
    QVERIFY(loaded.document);
    const QuizProgram &program = loaded.document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // One sign for each cell, word by word: signs 0 to 2 are 1a, 3 to 5 are 2a and 6 to 8 are 3a.
    // These words share no cells, so each x is a separate wrong cell.
    const auto wrong = [&] {
        QString marked;
        for (const GridWord &word : program.words)
            for (std::size_t i = 0; i < word.cells.size(); ++i)
                marked += window->grid()->markedWrong(cellOf(*window, word, int(i))) ? u'x' : u'.';
        return marked;
    };
    // Against нос, ток and кот this makes з wrong, gets 2a right and leaves 3a empty.
    press(QStringLiteral("нзс<tab>ток"));
    QCOMPARE(wrong(), QStringLiteral("........."));
    click(*window, program.gradeTrigger);
    // The x at sign 1 is з; the last three are the empty cells of 3a, which count as wrong too.
    // That makes the four that the mark's spoken name reports below.
    QCOMPARE(wrong(), QStringLiteral(".x....xxx"));
    QCOMPARE(ScreenReader::name(window->control(program.markDisplay)),
             QStringLiteral("Оценка: %1, неверных клеток: 4").arg(shownText(*window, program.markDisplay)));
    // Grading left the focus on its button, so the cursor has to be put back in the grid before
    // typing.
    startAt(*window, program, QStringLiteral("1a:1"));
    press(QStringLiteral("о"));
    // Only the changed cell loses its cross. The others stay without a new grading, and the
    // correct letters were never marked.
    QCOMPARE(wrong(), QStringLiteral("......xxx"));
    // Starting again leaves no cross, also on the cells left empty.
    click(*window, program.restartControl);
    QCOMPARE(wrong(), QStringLiteral("........."));
    // The mark and the count of wrong cells both leave the spoken name, so a screen reader doesn't
    // announce the previous attempt.
    QCOMPARE(ScreenReader::name(window->control(program.markDisplay)), QStringLiteral("Оценка"));
}

// The generated .moc is included below because a class with Q_OBJECT is defined in this source and
// not in a header; without it the class's meta-object code would be missing at link time.
QTEST_MAIN(TypingTest)
#include "typing_test.moc"
