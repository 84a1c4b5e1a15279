// What a screen reader hears of the sample quiz: cells named from their place
// in the grid, the grading and exit controls and the mark display named from
// their captions, every mark announced, and a grading picture that can be
// pressed without a mouse.

#include "live_window.h"
#include "sample_program.h"
#include "screen_reader.h"

#include <QApplication>
#include <QPushButton>
#include <QTest>

#include <vector>

using namespace quiz;
using namespace quiz::testing;

namespace {

// The sample quiz with other captions for its two buttons.
struct Recaptioned {
    // Holds the edited copies of the controls, so sample::program itself keeps its own captions
    // for the other tests.
    std::vector<ControlSpec> controls;
    QuizProgram program;
};

// Finds the two buttons by control name, not by position, and leaves every other control as the
// sample has it. The mark display L2 thus keeps its caption whatever the two arguments are.
Recaptioned withCaptions(std::u16string_view grade, std::u16string_view exit)
{
    // Braces fill the members in declaration order: first the control list copied from the sample,
    // then the program.
    Recaptioned copy{{sample::program.form.controls.begin(), sample::program.form.controls.end()}, sample::program};
    for (ControlSpec &control : copy.controls) {
        if (control.name == "Command1")
            control.caption = grade;
        if (control.name == "Command2")
            control.caption = exit;
    }
    // The loop changed only the vector. Without this assignment the returned program would still
    // carry the sample's own captions.
    copy.program.form.controls = copy.controls;
    return copy;
}

}  // namespace

// Each test opens a window of its own on the sample quiz or an altered copy, acts on it as a pupil
// or an assistive tool would, and asks ScreenReader what is heard. A slot ending in _data supplies
// rows, and Qt Test runs the slot of the same name once for each row.
class AccessibilityTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test calls this after every test and every data row, also when a failed QCOMPARE has
    // returned early, so no window stays open into the next run.
    void cleanup() { window.reset(); }

    void cellsAreNamedFromTheGrid_data();
    void cellsAreNamedFromTheGrid();
    void controlsAreNamedFromTheirCaptions_data();
    void controlsAreNamedFromTheirCaptions();
    void windowIsNamedForTheQuiz_data();
    void windowIsNamedForTheQuiz();
    void clueNumberIsNotReadAsAnAnswer();
    void cellsCanBeEditedThroughTheirText();
    void cellsAnswerAnyOffset_data();
    void cellsAnswerAnyOffset();
    void everyGradingAnnouncesTheMark();
    void gradingPictureIsPressedThroughItsAction();

private:
    // A member rather than a local in each test, so that cleanup() can destroy it however the test
    // ended.
    std::unique_ptr<QuizWindow> window;
};

// Rows and cells are counted from 1. What follows the place depends on the cell: the start of a
// numbered word, membership of the keyword, or nothing, as for Text4.
void AccessibilityTest::cellsAreNamedFromTheGrid_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("name");
    QTest::addRow("first_cell_holds_clue_1") << "Text3"
                                             << "строка 1, клетка 1, начало слова 1";
    QTest::addRow("keyword") << "Text1"
                             << "строка 1, клетка 2, ключевое слово";
    QTest::addRow("keyword_end") << "Text2"
                                 << "строка 1, клетка 3, ключевое слово";
    QTest::addRow("second_row") << "Text4"
                                << "строка 2, клетка 2";
}

void AccessibilityTest::cellsAreNamedFromTheGrid()
{
    QFETCH(QString, cell);
    QFETCH(QString, name);
    window = openWindow(sample::program);
    // The qualifier is needed: the fetched QString named cell hides the helper function of the
    // same name.
    QLineEdit *edit = testing::cell(*window, cell.toStdString());
    QCOMPARE(ScreenReader::name(edit), name);
    QCOMPARE(ScreenReader::role(edit), QAccessible::EditableText);
}

// A caption is trimmed before it serves as a name, so " Оценка:" is heard as "Оценка:". One that
// is empty or only blanks gives way to a fixed name, "Узнать оценку" for grading and "Выход" for
// leaving.
void AccessibilityTest::controlsAreNamedFromTheirCaptions_data()
{
    QTest::addColumn<QString>("grade");
    QTest::addColumn<QString>("exit");
    QTest::addColumn<QString>("gradeName");
    QTest::addColumn<QString>("exitName");
    QTest::addRow("padded_captions") << " Оценка:"
                                     << "Выход"
                                     << "Оценка:"
                                     << "Выход";
    QTest::addRow("other_captions") << "Проверить"
                                    << "Закрыть"
                                    << "Проверить"
                                    << "Закрыть";
    QTest::addRow("no_captions") << ""
                                 << ""
                                 << "Узнать оценку"
                                 << "Выход";
    QTest::addRow("blank_captions") << "   "
                                    << " "
                                    << "Узнать оценку"
                                    << "Выход";
}

void AccessibilityTest::controlsAreNamedFromTheirCaptions()
{
    QFETCH(QString, grade);
    QFETCH(QString, exit);
    QFETCH(QString, gradeName);
    QFETCH(QString, exitName);
    // The views take their length from the terminating zero that utf16() guarantees, so an empty
    // caption gives an empty view. They point into grade and exit, which must stay unchanged while
    // the views are used.
    const Recaptioned quiz = withCaptions(std::u16string_view(reinterpret_cast<const char16_t *>(grade.utf16())),
                                          std::u16string_view(reinterpret_cast<const char16_t *>(exit.utf16())));
    window = openWindow(quiz.program);
    QCOMPARE(ScreenReader::name(window->control("Command1")), gradeName);
    QCOMPARE(ScreenReader::name(window->control("Command2")), exitName);
    // Before any grading the display's name is the bare word. A mark is added only once there is
    // one, as in "Оценка: 3".
    QCOMPARE(ScreenReader::name(window->control("L2")), "Оценка");
    // The window shows the captions as they are.
    QCOMPARE(qobject_cast<QPushButton *>(window->control("Command1"))->text(), grade);
}

// The quiz title wins over the form caption, and the caption, trimmed, is used only where the
// title is empty.
void AccessibilityTest::windowIsNamedForTheQuiz_data()
{
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<QString>("name");
    QTest::addRow("title_over_blank_caption") << "Пробный кроссворд"
                                              << ""
                                              << "Пробный кроссворд";
    QTest::addRow("title_over_caption") << "Пробный кроссворд"
                                        << "загадки"
                                        << "Пробный кроссворд";
    QTest::addRow("caption_without_title") << ""
                                           << " загадки "
                                           << "загадки";
}

void AccessibilityTest::windowIsNamedForTheQuiz()
{
    QFETCH(QString, title);
    QFETCH(QString, caption);
    QFETCH(QString, name);
    // Takes the string by reference because the view points into its buffer; a by-value parameter
    // would be gone by the time the view is used.
    auto view = [](const QString &text) {
        return std::u16string_view(reinterpret_cast<const char16_t *>(text.utf16()));
    };
    QuizProgram program = sample::program;
    program.title = view(title);
    program.form.caption = view(caption);
    window = openWindow(program);
    QCOMPARE(ScreenReader::role(window.get()), QAccessible::Window);
    QCOMPARE(ScreenReader::name(window.get()), name);
    // The title bar is unchanged: an empty caption stays a blank title.
    QCOMPARE(window->windowTitle(), caption.isEmpty() ? QStringLiteral(" ") : caption);
}

// Text3 starts word 1 and shows "1" until something is typed. A screen reader must not take that
// number for the pupil's answer, so both the value and the spoken text are empty at first.
void AccessibilityTest::clueNumberIsNotReadAsAnAnswer()
{
    window = openWindow(sample::program);
    QLineEdit *numbered = cell(*window, "Text3");
    QCOMPARE(numbered->text(), "1");  // still on screen
    QCOMPARE(ScreenReader::value(numbered), QString());
    QCOMPARE(ScreenReader::spokenText(numbered), QString());
    typeInto(*window, "Text3", QStringLiteral("с"));
    QCOMPARE(ScreenReader::value(numbered), "с");
    QCOMPARE(ScreenReader::spokenText(numbered), "с");
    // Anything else the pupil leaves there is read as it is.
    typeInto(*window, "Text3", QStringLiteral("12"));
    QCOMPARE(ScreenReader::spokenText(numbered), "12");
    // A digit typed into a cell without a clue number is an answer, too.
    typeInto(*window, "Text4", QStringLiteral("1"));
    QCOMPARE(ScreenReader::spokenText(cell(*window, "Text4")), "1");
}

void AccessibilityTest::cellsCanBeEditedThroughTheirText()
{
    window = openWindow(sample::program);
    QLineEdit *numbered = cell(*window, "Text3");
    QAccessibleEditableTextInterface *editable
        = QAccessible::queryAccessibleInterface(numbered)->editableTextInterface();
    QVERIFY(editable);
    // Writing into a cell that shows its clue number replaces the number,
    // as typing over it does.
    editable->insertText(0, QStringLiteral("д"));
    QCOMPARE(numbered->text(), "д");
    editable->replaceText(0, 1, QStringLiteral("а"));
    QCOMPARE(numbered->text(), "а");
    // Offsets beyond both ends are cut to the text, so the one letter goes. The cell is then
    // empty; its clue number does not return at this point.
    editable->deleteText(-5, 99);
    QCOMPARE(numbered->text(), QString());

    QLineEdit *keyword = cell(*window, "Text1");
    // The second way for an assistive tool to write: setting the value on the interface instead of
    // using the editable text.
    QAccessible::queryAccessibleInterface(keyword)->setText(QAccessible::Value, QStringLiteral("д"));
    QCOMPARE(keyword->text(), "д");
    click(*window, "Command1");
    // The letter counts in grading just as a typed one does: "д" in Text1 alone earns 3 here and
    // in everyGradingAnnouncesTheMark.
    QCOMPARE(shownText(*window, "L2"), "3");
}

// The rows differ in where a boundary may fall. "д😀" is three UTF-16 units, so offset 2 lies
// between the halves of the emoji; the letter with its accent is two units but one visible
// character; the long row has no word or sentence break anywhere.
void AccessibilityTest::cellsAnswerAnyOffset_data()
{
    QTest::addColumn<QString>("cell");
    QTest::addColumn<QString>("text");
    QTest::addRow("clue_number") << "Text3"
                                 << "1";
    QTest::addRow("empty") << "Text4"
                           << "";
    QTest::addRow("letter") << "Text4"
                            << "д";
    QTest::addRow("words") << "Text4"
                           << "да. нет да";
    QTest::addRow("surrogate_pair") << "Text4"
                                    << "д😀";
    QTest::addRow("combining_mark") << "Text4"
                                    << "д\u0301";
    QTest::addRow("long") << "Text4" << QString(32767, QChar(u'д'));
}

void AccessibilityTest::cellsAnswerAnyOffset()
{
    // A screen reader asks for characters, words and sentences around any
    // offset, in range or not; every answer is a piece of the spoken text.
    QFETCH(QString, cell);
    QFETCH(QString, text);
    window = openWindow(sample::program);
    QLineEdit *edit = testing::cell(*window, cell.toStdString());
    edit->setText(text);
    QAccessibleTextInterface *iface = QAccessible::queryAccessibleInterface(edit)->textInterface();
    // Answers are measured against the spoken text, not edit->text(): for the clue number row the
    // cell shows "1" while the spoken text is empty.
    const QString spoken = ScreenReader::spokenText(edit);
    const int count = int(spoken.size());
    // For "д😀" count is 3, so the computed offsets are 1, 2, 3 and 4. For an empty text they are
    // 0, -1, 0 and 1, which makes count - 1 a negative offset too.
    const QList<int> offsets = {-2, -1, 0, 1, 2, count / 2, count - 1, count, count + 1, 1 << 30};
    for (QAccessible::TextBoundaryType type :
         {QAccessible::CharBoundary, QAccessible::WordBoundary, QAccessible::SentenceBoundary,
          QAccessible::ParagraphBoundary, QAccessible::LineBoundary, QAccessible::NoBoundary}) {
        for (int offset : offsets) {
            using Ask = QString (QAccessibleTextInterface::*)(int, QAccessible::TextBoundaryType, int *, int *) const;
            for (Ask ask : {&QAccessibleTextInterface::textAtOffset, &QAccessibleTextInterface::textBeforeOffset,
                            &QAccessibleTextInterface::textAfterOffset}) {
                // Starting from -7 makes a call that leaves start or end unset fail the range
                // check below, instead of passing with a leftover value.
                int start = -7, end = -7;
                const QString piece = (iface->*ask)(offset, type, &start, &end);
                QVERIFY2(
                    0 <= start && start <= end && end <= count,
                    qPrintable(QStringLiteral("offset %1, type %2: %3..%4").arg(offset).arg(type).arg(start).arg(end)));
                // Start and end must describe the very piece returned; where they are equal, the
                // piece has to be empty.
                QCOMPARE(piece, spoken.mid(start, end - start));
            }
        }
        QCOMPARE(iface->text(-5, count + 5), spoken);
        // The offset count is one past the last character, so there is no character to give a
        // rectangle for.
        QVERIFY(iface->characterRect(count).isNull());
    }
}

void AccessibilityTest::everyGradingAnnouncesTheMark()
{
    ScreenReader reader;
    window = openWindow(sample::program);
    QWidget *display = window->control("L2");
    // Drops what was recorded while the window opened. It is not called again in this test, so the
    // counts below add up: 1, 2, 3.
    reader.forget();
    typeInto(*window, "Text1", QStringLiteral("д"));
    click(*window, "Command1");
    QCOMPARE(reader.count(display, QAccessible::NameChanged), 1);
    QCOMPARE(ScreenReader::name(display), "Оценка: 3");
    // The same display again, now by the keyboard: announced again.
    pressSpace(*window, "Command1");
    // The name is the same as before, so an announcement made only when the text changes would
    // leave this count at 1.
    QCOMPARE(reader.count(display, QAccessible::NameChanged), 2);
    QCOMPARE(ScreenReader::name(display), "Оценка: 3");
    typeInto(*window, "Text2", QStringLiteral("а"));
    click(*window, "Command1");
    QCOMPARE(reader.count(display, QAccessible::NameChanged), 3);
    QCOMPARE(ScreenReader::name(display), "Оценка: 5");
    QCOMPARE(shownText(*window, "L2"), "5");
    // Each grading also shows a notification, which screen readers speak
    // wherever the focus is; it draws nothing.
    QCOMPARE(reader.notices(), QStringList({"Оценка: 3", "Оценка: 3", "Оценка: 5"}));
    // The notification must not appear as a child widget of the mark display.
    QVERIFY(display->findChildren<QWidget *>().isEmpty());
}

void AccessibilityTest::gradingPictureIsPressedThroughItsAction()
{
    ScreenReader reader;
    QuizProgram byPicture = sample::program;
    // Grading now hangs on the picture Image1; Image2 stays without a task and serves as the
    // contrast below.
    byPicture.gradeTrigger = "Image1";
    window = openWindow(byPicture);
    QWidget *picture = window->control("Image1");
    QCOMPARE(ScreenReader::role(picture), QAccessible::Button);
    QCOMPARE(ScreenReader::name(picture), "Щёлкните, чтобы узнать оценку");
    // Tab cannot reach the picture, so the press action is what an assistive tool has to work
    // with.
    QVERIFY(!QAccessible::queryAccessibleInterface(picture)->state().focusable);
    // A picture that does nothing is only a picture.
    QCOMPARE(ScreenReader::role(window->control("Image2")), QAccessible::Graphic);
    QVERIFY(!ScreenReader::doAction(window->control("Image2"), QAccessibleActionInterface::pressAction()));

    typeInto(*window, "Text1", QStringLiteral("д"));
    // Read after typing, so that the last check can show that pressing the picture leaves the
    // focus where it was.
    QWidget *focused = QApplication::focusWidget();
    reader.forget();
    QVERIFY(ScreenReader::doAction(picture, QAccessibleActionInterface::pressAction()));
    QCOMPARE(shownText(*window, "L2"), "3");
    QCOMPARE(reader.notices(), QStringList{"Оценка: 3"});
    QCOMPARE(QApplication::focusWidget(), focused);
}

// The test class is declared in a .cpp file, so the code moc generates for its Q_OBJECT has to be
// included here, after the class.
QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
