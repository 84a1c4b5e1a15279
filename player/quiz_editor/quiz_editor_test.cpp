// The crossword editor as a teacher uses it: typing rows changes the preview
// at once; what is saved reopens the same, passes the player's checks and
// saves again byte for byte; typing undoes as one step; unsaved changes are
// asked about; pictures from elsewhere are copied beside the saved file;
// the checks' faults show at their rows; every control has a Russian name.

#include "editor_window.h"
#include "quiz_build.h"
#include "quiz_preview.h"
#include "rows_model.h"

#include "live_window.h"
#include "quizfile/quiz_document.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintPreviewDialog>
#include <QPrintPreviewWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

using namespace quiz;
using namespace quiz::editor;
using quiz::testing::typeText;

// Each test drives a real EditorWindow through a QuietEditor, either with keys and clicks or by
// putting a whole draft into its document. Qt Test runs the private slots one by one; a slot
// ending in _data supplies the rows for the test it is named after, which runs once per row.
class QuizEditorTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void typedRowsShowInThePreview();
    void savedQuizReopensTheSame_data();
    void savedQuizReopensTheSame();
    void foreignGridIsLaidOutAnew();
    void typingUndoesAsOneStep();
    void anotherVariantLaysTheWordsOutAnew();
    void asksBeforeLosingChanges_data();
    void asksBeforeLosingChanges();
    void copiesPicturesBesideTheFile();
    void showsFaultsAtTheirRows_data();
    void showsFaultsAtTheirRows();
    void everyControlHasAName();
    void printsTheQuizAsItStands();
};

namespace {

// An editor that asks nobody: its dialogs answer as the test says.
struct QuietEditor {
    EditorWindow window;
    QStringList told;
    // Cancel unless a test sets another button, so an unexpected question leaves the window open.
    int answer = QMessageBox::Cancel;
    int asked = 0;
    QString picture;

    // Replaces all four ways the window has of asking or telling. A modal dialog would wait for a
    // click that never comes and hang the test.
    QuietEditor()
    {
        window.tell = [this](const QString &, const QString &text) { told << text; };
        window.askToSave = [this](const QString &, const QString &) {
            ++asked;
            return answer;
        };
        // An empty name stands for a teacher who closes the file dialog without choosing.
        window.askForFile = [](bool, const QString &) { return QString(); };
        window.askForPicture = [this] { return picture; };
    }
};

// A draft without faults, keyword down, its answers crossing at «к», «о» and «т». «ворона» has two
// «о», at 1 and 3 counting from 0; the capital in «ворОна» picks the second, where a plain
// spelling would cross at the first. Tests that need a fault spoil one row of it.
QuizDraft catDraft()
{
    QuizDraft draft;
    draft.title = QStringLiteral("Кот");
    draft.keyword = QStringLiteral("кот");
    draft.rows = {{QStringLiteral("рак"), QStringLiteral("Ходит задом наперёд"), {}},
                  {QStringLiteral("ворОна"), QStringLiteral("Чёрная птица"), {}},
                  {QStringLiteral("мост"), QStringLiteral("Через реку"), {}}};
    return draft;
}

// Counts the line edits in the preview, one per open square of the grid, so the number can be
// worked out from the answers' lengths. It is 0 while there is no preview window.
int previewCells(const EditorWindow &window)
{
    const QuizWindow *preview = window.preview().window();
    return preview ? int(preview->findChildren<QLineEdit *>().size()) : 0;
}

// Finds a field by the name a screen reader would say, which keeps the tests free of the window's
// private members. Gives nullptr when no line edit has that name.
QLineEdit *field(EditorWindow &window, const char *name)
{
    for (QLineEdit *line : window.findChildren<QLineEdit *>())
        if (line->accessibleName() == QString::fromUtf8(name))
            return line;
    return nullptr;
}

// A file that cannot be opened gives the same empty array as an empty file.
QByteArray contents(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace

void QuizEditorTest::typedRowsShowInThePreview()
{
    QuietEditor editor;
    editor.window.show();
    // Keys go to the focus widget, and there is none until the window is active.
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    QLineEdit *keyword = field(editor.window, "Ключевое слово");
    QVERIFY(keyword);
    typeText(keyword, QStringLiteral("кот"));
    auto *table = editor.window.findChild<QTableView *>();
    // One row per letter of «кот», made by typing the keyword alone.
    QCOMPARE(table->model()->rowCount(), 3);
    // Typed into the cells as a teacher does: each answer, Tab, its clue.
    const QStringList rows = {QStringLiteral("рак"), QStringLiteral("Ходит задом"), QStringLiteral("сон"),
                              QStringLiteral("Бывает ночью"), QStringLiteral("мост"), QStringLiteral("Через реку")};
    // F2 opens the answer cell, and the focus moves into its line edit, which is checked before
    // typing. Tab then goes on to the clue of the same row and Return closes it, so the focus
    // widget has to be asked for anew before each step.
    for (int row = 0; row < 3; ++row) {
        table->setFocus();
        table->setCurrentIndex(table->model()->index(row, RowsModel::Answer));
        QTest::keyClick(table, Qt::Key_F2);
        QVERIFY(qobject_cast<QLineEdit *>(QApplication::focusWidget()));
        typeText(QApplication::focusWidget(), rows[2 * row]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        typeText(QApplication::focusWidget(), rows[2 * row + 1]);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    }
    QCOMPARE(editor.window.document().draft().rows[2].clue, QStringLiteral("Через реку"));
    // Tried repeatedly, since the preview follows after a short pause. The answers do not share
    // squares, so «рак», «сон» and «мост» make 3 + 3 + 4 = 10 cells.
    QTRY_COMPARE(previewCells(editor.window), 10);
    // One more letter, typed into the open cell, is in the preview at once.
    table->setCurrentIndex(table->model()->index(2, RowsModel::Answer));
    QTest::keyClick(table, Qt::Key_F2);
    // Opening a cell selects its text; End drops the selection, so that «ик» is added to «мост»
    // instead of replacing it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    typeText(QApplication::focusWidget(), QStringLiteral("ик"));
    // «мостик» has two letters more, hence 12. Return has not been pressed, so this also checks
    // that the draft follows an open cell.
    QTRY_COMPARE(previewCells(editor.window), 12);
    QVERIFY(editor.window.built().faults.empty());
}

// The ending of the name chooses the format. The across column matters to keyword drafts alone.
void QuizEditorTest::savedQuizReopensTheSame_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("across");
    QTest::addColumn<bool>("freeForm");
    QTest::newRow("ipuz, keyword down") << QStringLiteral("кот.ipuz") << false << false;
    QTest::newRow("ipuz, keyword across") << QStringLiteral("кот.ipuz") << true << false;
    QTest::newRow("word list") << QStringLiteral("кот.crossword") << false << false;
    // The free-form grid comes back the same from the variant and the
    // answers' order, though its clues are numbered otherwise.
    QTest::newRow("ipuz, free-form") << QStringLiteral("дом.ipuz") << false << true;
    QTest::newRow("word list, free-form") << QStringLiteral("дом.crossword") << false << true;
}

// Sends one draft through the whole circle: saved by one editor, read by the player's loader,
// opened by a second editor and saved again. The settings below differ from their defaults,
// because a setting lost on the way would otherwise come back as its default and pass unnoticed.
void QuizEditorTest::savedQuizReopensTheSame()
{
    QFETCH(QString, name);
    QFETCH(bool, across);
    QFETCH(bool, freeForm);
    QTemporaryDir folder;
    QuizDraft draft = catDraft();
    draft.keywordDown = !across;
    if (freeForm) {
        draft.kind = DraftKind::FreeForm;
        // A free-form file has no keyword to give back, so one left here would make the drafts
        // differ at the end.
        draft.keyword.clear();
        draft.variant = 2;
        draft.rows = {{QStringLiteral("собака"), QStringLiteral("Лает"), {}},
                      {QStringLiteral("кошка"), QStringLiteral("Мурлычет"), {}},
                      {QStringLiteral("мышь"), QStringLiteral("Пищит"), {}},
                      {QStringLiteral("корова"), QStringLiteral("Мычит"), {}}};
    }
    draft.counting = quizfile::Counting::WholeWords;
    // Spelled just as draftOf writes marks, highest first and parted by a comma and a space, since
    // the drafts are compared as text.
    draft.marks = QStringLiteral("5 от 3, 4 от 2, 3 от 1, 2 от 0");
    draft.yoIsYe = true;
    draft.gradeCaption = QStringLiteral("Проверить");
    const QString path = folder.filePath(name);
    {
        // The first editor is gone before the second opens the file, so nothing but the file can
        // carry the draft over.
        QuietEditor editor;
        editor.window.document().change(draft, QStringLiteral("всё"));
        QVERIFY(!editor.window.document().history().isClean());
        QVERIFY2(editor.window.saveTo(path), qPrintable(editor.told.join(u'\n')));
        // Saving makes this point of the history the clean one, which is what the question about
        // unsaved changes goes by.
        QVERIFY(editor.window.document().history().isClean());
    }
    // What the player opens, it opens without a fault.
    const quizfile::LoadedQuiz played = quizfile::loadQuizFile(path);
    QVERIFY2(played.document, qPrintable(played.faults.join(u'\n')));
    QuietEditor reopened;
    QVERIFY2(reopened.window.openFile(path), qPrintable(reopened.told.join(u'\n')));
    const QuizDraft &read = reopened.window.document().draft();
    // Compared line by line first, so that a failure names the line that differs; the whole drafts
    // follow, with what the text does not show.
    QCOMPARE(wordListOf(read).text.split(u'\n'), wordListOf(draft).text.split(u'\n'));
    QCOMPARE(read, draft);
    QVERIFY(reopened.window.document().history().isClean());
    const QByteArray first = contents(path);
    QVERIFY(reopened.window.saveTo(path));
    QCOMPARE(contents(path), first);
}

void QuizEditorTest::foreignGridIsLaidOutAnew()
{
    // A grid made elsewhere: its words and clues come in, the teacher is told
    // that the grid will not.
    QuietEditor editor;
    // Opening succeeds although something is told: the message is a notice here, not a refusal.
    QVERIFY(editor.window.openFile(QStringLiteral(QUIZ_EXAMPLES_DIR "/seasons.ipuz")));
    const QuizDraft &draft = editor.window.document().draft();
    // readKeyword turns this grid down, so draftOf takes its words as free-form rows.
    QCOMPARE(draft.kind, DraftKind::FreeForm);
    QCOMPARE(draft.rows.size(), std::size_t(4));
    QCOMPARE(draft.rows[0].answer, QStringLiteral("зима"));
    QCOMPARE(draft.rows[0].clue, QStringLiteral("Время года, когда идёт снег."));
    QCOMPARE(editor.told.size(), 1);
    QVERIFY(editor.told[0].contains(QStringLiteral("построена заново")));
    QVERIFY(editor.window.built().faults.empty());
}

// Follows the undo stack through typing in two fields: letters typed on in one field join into one
// step, and moving to another field starts the next.
void QuizEditorTest::typingUndoesAsOneStep()
{
    QuietEditor editor;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    QLineEdit *title = field(editor.window, "Название");
    typeText(title, QStringLiteral("Зима"));
    QLineEdit *keyword = field(editor.window, "Ключевое слово");
    typeText(keyword, QStringLiteral("ёж"));
    QUndoStack &history = editor.window.document().history();
    // Four letters in the title and two in the keyword, yet two steps.
    QCOMPARE(history.count(), 2);
    history.undo();
    QCOMPARE(editor.window.document().draft().keyword, QString());
    QCOMPARE(keyword->text(), QString());
    // The rows made for the keyword's letters go in the same step as the keyword itself.
    QCOMPARE(editor.window.document().draft().rows.size(), std::size_t(0));
    history.undo();
    QCOMPARE(title->text(), QString());
    QVERIFY(history.isClean());
    history.redo();
    QCOMPARE(title->text(), QStringLiteral("Зима"));
    // Typing elsewhere and back starts a new step.
    typeText(keyword, QStringLiteral("ё"));
    typeText(title, QStringLiteral("!"));
    // After two undos and one redo the title's step stands and the keyword's is undone. Typing «ё»
    // puts a new step in place of the undone one, still 2, and «!» makes the third instead of
    // joining the earlier title step.
    QCOMPARE(history.count(), 3);
}

void QuizEditorTest::anotherVariantLaysTheWordsOutAnew()
{
    QuietEditor editor;
    QuizDraft draft;
    draft.kind = DraftKind::FreeForm;
    draft.rows = {{QStringLiteral("собака"), QStringLiteral("Лает"), {}},
                  {QStringLiteral("кошка"), QStringLiteral("Мурлычет"), {}},
                  {QStringLiteral("корова"), QStringLiteral("Мычит"), {}}};
    editor.window.document().change(draft, QStringLiteral("всё"));
    // A copy, not a reference: built() hands out the window's own quiz, which is made anew once
    // the variant changes.
    const std::vector<quizfile::Square> first = editor.window.built().quiz.crossword.squares;
    QVERIFY(!first.empty());
    QAbstractButton *another = nullptr;
    for (QAbstractButton *button : editor.window.findChildren<QAbstractButton *>())
        if (button->accessibleName() == QStringLiteral("Другой вариант расположения слов"))
            another = button;
    QVERIFY(another && another->isEnabled());
    another->click();
    QCOMPARE(editor.window.document().draft().variant, 2);
    const quizfile::Crossword &second = editor.window.built().quiz.crossword;
    // The sizes are compared first because std::equal reads as many squares from the second grid
    // as the first one has.
    QVERIFY(second.squares.size() != first.size()
            || !std::equal(first.begin(), first.end(), second.squares.begin(), [](const auto &a, const auto &b) {
                   return a.letter == b.letter;
               }));
    editor.window.document().history().undo();
    QCOMPARE(editor.window.document().draft().variant, 1);
}

// The button the teacher presses when asked, and whether the window closes after it.
void QuizEditorTest::asksBeforeLosingChanges_data()
{
    QTest::addColumn<int>("answer");
    QTest::addColumn<bool>("closes");
    QTest::newRow("cancel keeps the window") << int(QMessageBox::Cancel) << false;
    QTest::newRow("discard closes it") << int(QMessageBox::Discard) << true;
    // Saving a new quiz asks for a name; with none given, nothing closes.
    QTest::newRow("save without a name keeps it") << int(QMessageBox::Save) << false;
}

void QuizEditorTest::asksBeforeLosingChanges()
{
    QFETCH(int, answer);
    QFETCH(bool, closes);
    QuietEditor editor;
    editor.answer = answer;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    QVERIFY(editor.window.close());  // nothing to lose yet: no question
    QCOMPARE(editor.asked, 0);
    // The accepted close hid the window, so it is shown again for the second try.
    editor.window.show();
    editor.window.document().change(catDraft(), QStringLiteral("всё"));
    QVERIFY(editor.window.isWindowModified());
    QCOMPARE(editor.window.close(), closes);
    // One question per attempt to close, whichever button is pressed.
    QCOMPARE(editor.asked, 1);
    // Back where it was saved, nothing is asked any more.
    editor.window.document().history().undo();
    QVERIFY(!editor.window.isWindowModified());
}

// Chooses a picture through the table, saves, and looks for the picture beside the quiz. The two
// folders are separate, so a picture found in the lesson's folder can only have been put there by
// saving.
void QuizEditorTest::copiesPicturesBesideTheFile()
{
    QTemporaryDir elsewhere;
    QTemporaryDir lesson;
    QImage picture(12, 8, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    QVERIFY(picture.save(elsewhere.filePath(QStringLiteral("рак.png"))));
    QuietEditor editor;
    editor.window.document().change(catDraft(), QStringLiteral("всё"));
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    editor.picture = elsewhere.filePath(QStringLiteral("рак.png"));
    auto *table = editor.window.findChild<QTableView *>();
    table->setFocus();
    table->setCurrentIndex(table->model()->index(0, RowsModel::Picture));
    QTest::keyClick(table, Qt::Key_Return);  // Enter on the picture cell chooses one
    // The row keeps the bare file name, without the folder it was chosen from, so the name still
    // fits once the picture lies beside the saved quiz.
    QCOMPARE(editor.window.document().draft().rows[0].picture, QStringLiteral("рак.png"));
    QVERIFY(editor.window.built().faults.empty());
    const QString path = lesson.filePath(QStringLiteral("урок.ipuz"));
    QVERIFY2(editor.window.saveTo(path), qPrintable(editor.told.join(u'\n')));
    // A missing or unreadable picture would load as a null image of size 0 by 0.
    QCOMPARE(QImage(lesson.filePath(QStringLiteral("рак.png"))).size(), QSize(12, 8));
    const quizfile::LoadedQuiz played = quizfile::loadQuizFile(path);
    QVERIFY2(played.document, qPrintable(played.faults.join(u'\n')));
    QCOMPARE(played.crossword.clues[0].picture, QStringLiteral("рак.png"));
}

void QuizEditorTest::showsFaultsAtTheirRows_data()
{
    QTest::addColumn<int>("row");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("clue");
    QTest::addColumn<QString>("remark");
    QTest::newRow("no keyword letter") << 1 << QStringLiteral("сад") << QStringLiteral("Яблони")
                                       << QStringLiteral("в ответе «сад» нет буквы «о»");
    // The remark has the look-alike that answerText puts in for the typed hyphen, so the two
    // strings differ in that character. With a plain hyphen the expected text would not match.
    QTest::newRow("two words") << 2 << QStringLiteral("мост-ик") << QStringLiteral("Через реку")
                               << QStringLiteral("ответ «мост‐ик» — не одно слово из букв");
    QTest::newRow("no clue") << 0 << QStringLiteral("рак") << QString() << QStringLiteral("у ответа «рак» нет вопроса");
}

// Spoils one row of a good draft and looks for the remark in three places: the table's cell, the
// text a screen reader gets, and the message told when saving is refused.
void QuizEditorTest::showsFaultsAtTheirRows()
{
    QFETCH(int, row);
    QFETCH(QString, answer);
    QFETCH(QString, clue);
    QFETCH(QString, remark);
    QuietEditor editor;
    QuizDraft draft = catDraft();
    draft.rows[std::size_t(row)] = {answer, clue, {}};
    editor.window.document().change(draft, QStringLiteral("всё"));
    // Calling built() brings the faults up to date at once, so the table can be read without
    // waiting for the pause.
    const BuiltQuiz &built = editor.window.built();
    QVERIFY(!built.faults.empty());
    auto *table = editor.window.findChild<QTableView *>();
    // Only the beginning is compared, which leaves room for further text after the remark.
    QVERIFY2(table->model()->index(row, RowsModel::Remark).data().toString().startsWith(remark),
             qPrintable(table->model()->index(row, RowsModel::Remark).data().toString()));
    QVERIFY(table->model()->index(row, RowsModel::Remark).data(Qt::AccessibleTextRole).toString().contains(remark));
    // A file with faults is not saved.
    QTemporaryDir folder;
    QVERIFY(!editor.window.saveTo(folder.filePath(QStringLiteral("урок.ipuz"))));
    QVERIFY(!QFile::exists(folder.filePath(QStringLiteral("урок.ipuz"))));
    QVERIFY(editor.told.join(u'\n').contains(remark));
}

void QuizEditorTest::everyControlHasAName()
{
    QuietEditor editor;
    editor.window.show();
    QVERIFY(QTest::qWaitForWindowActive(&editor.window));
    QStringList nameless;
    for (QWidget *widget : editor.window.findChildren<QWidget *>()) {
        // Controls that Tab cannot reach or that are hidden inside the window need no name.
        if (!widget->isVisibleTo(&editor.window) || !(widget->focusPolicy() & Qt::TabFocus))
            continue;
        const auto *button = qobject_cast<QAbstractButton *>(widget);
        // A button with a caption is read out by it, so an accessible name is asked of the others.
        if (widget->accessibleName().isEmpty() && !(button && !button->text().isEmpty()))
            nameless << QString::fromLatin1(widget->metaObject()->className());
    }
    QVERIFY2(nameless.isEmpty(), qPrintable(nameless.join(u' ')));
    // The table's cells say their column and row.
    editor.window.document().change(catDraft(), QStringLiteral("всё"));
    auto *table = editor.window.findChild<QTableView *>();
    // Index 1 is spoken as row 2, with the keyword letter the answer has to cross and the answer
    // as typed, its capital kept.
    QCOMPARE(table->model()->index(1, RowsModel::Answer).data(Qt::AccessibleTextRole).toString(),
             QStringLiteral("Ответ, строка 2, буква «о»: ворОна"));
}

// «Печать…» previews the quiz as it stands, from the crossword the editor
// keeps (its document is the preview's), and tells what to mend first when
// the draft makes no quiz.
void QuizEditorTest::printsTheQuizAsItStands()
{
    QuietEditor editor;
    QAction *print = nullptr;
    for (QAction *action : editor.window.findChildren<QAction *>())
        if (action->text() == QStringLiteral("&Печать…"))
            print = action;
    QVERIFY(print);
    QCOMPARE(print->shortcut(), QKeySequence(QKeySequence::Print));

    editor.window.document().change(catDraft(), QStringLiteral("всё"));
    int pages = 0;
    // Set before the action is triggered, because the preview is modal and trigger() returns after
    // it closes. The timer fires inside the dialog's own event loop, counts the pages and rejects
    // the dialog to let the test go on. If no preview opened, pages stays 0.
    QTimer::singleShot(0, &editor.window, [&] {
        if (auto *dialog = qobject_cast<QPrintPreviewDialog *>(QApplication::activeModalWidget())) {
            pages = dialog->findChild<QPrintPreviewWidget *>()->pageCount();
            dialog->reject();
        }
    });
    print->trigger();
    QCOMPARE(pages, 1);
    QVERIFY(editor.told.isEmpty());

    // An empty draft is a keyword crossword without a keyword, which buildQuiz answers with a
    // fault before reading anything. One message is expected and no preview; no timer is set to
    // close one here.
    editor.window.document().change(QuizDraft{}, QStringLiteral("всё"));
    print->trigger();
    QCOMPARE(editor.told.size(), qsizetype(1));
}

// Supplies main with a QApplication, which the widgets need. The moc file is included below
// because the Q_OBJECT class is declared in this source file rather than in a header.
QTEST_MAIN(QuizEditorTest)
#include "quiz_editor_test.moc"
