// Random pupil input against every quiz window: thousands of seeded events
// (typing any Unicode, huge pastes, editing keys, Tab, clicks anywhere,
// grading by mouse and keyboard, resizing; in a quiz file, whole words typed
// as the cursor follows them), and after every grading the mark
// shown must equal the one counted here from the cells with the quiz's scale
// as a teacher reads it. A
// screen reader listens all along: it reads the focused cell at random
// offsets, now and then edits it, and must hear every mark.
//
//   QUIZ_FUZZ_SEED    seed of the run (printed on failure); default fixed
//   QUIZ_FUZZ_EVENTS  events per program; default 3000

#include "all_programs.h"
#include "widgets/cell_edit.h"
#include "widgets/word_typing.h"
#include "live_window.h"
#include "screen_reader.h"
#include "accessibility/spoken_names.h"

#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QMap>
#include <QPushButton>
#include <QRandomGenerator>
#include <QTest>

#include <algorithm>
#include <map>
#include <string_view>
#include <vector>

using namespace quiz;
using namespace quiz::testing;

namespace {

// Each quiz's marks as a teacher reads its scale: how many points (right
// cells, or whole words where the quiz counts those) give which mark, from
// all of them down to none. Written out here rather than
// taken from the descriptions, so that a wrong band, or an engine that is
// off by one at a band's edge, shows.
struct MarkRange {
    int fewest;
    int most;
    const char16_t *mark;
};
using TeachersScale = std::vector<MarkRange>;

const std::map<std::string_view, TeachersScale> teachersScales = {
    {"quiz_space_keyword", {{7, 7, u"5"}, {6, 6, u"4"}, {4, 5, u"3"}, {0, 3, u"2"}}},
    {"quiz_space_portraits", {{8, 8, u"5"}, {6, 7, u"4"}, {5, 5, u"3"}, {0, 4, u"2"}}},
    {"quiz_lamps", {{50, 51, u"5"}, {45, 49, u"4"}, {30, 44, u"3"}, {0, 29, u"2"}}},
    {"quiz_weather_riddles", {{26, 27, u"5"}, {22, 25, u"4"}, {18, 21, u"3"}, {0, 17, u"2"}}},
    {"sample", {{2, 2, u"5"}, {1, 1, u"3"}, {0, 0, u"2"}}},
    // The example quiz files, as their mark lines read.
    {"weather_riddles.crossword", {{26, 27, u"5"}, {22, 25, u"4"}, {18, 21, u"3"}, {0, 17, u"2"}}},
    {"seasons.ipuz", {{4, 4, u"5"}, {3, 3, u"4"}, {2, 2, u"3"}, {0, 1, u"2"}}},
    {"pets.crossword", {{9, 10, u"5"}, {7, 8, u"4"}, {5, 6, u"3"}, {0, 4, u"2"}}},
};

// What is wrong with a teacher's scale for a quiz of that many points:
// every score from none to all of them has exactly one mark.
QString scaleProblem(const TeachersScale &scale, int points)
{
    for (int score = 0; score <= points; ++score) {
        const auto holds = [score](const MarkRange &range) { return range.fewest <= score && score <= range.most; };
        if (std::count_if(scale.begin(), scale.end(), holds) != 1)
            return QStringLiteral("the teacher's scale gives %1 points no single mark").arg(score);
    }
    return {};
}

// A text as the quiz's rule reads it, with the toolkit's own case rules
// rather than the engine's.
QString asCompared(QString text, Comparison rule)
{
    if (rule == Comparison::IgnoreCase || rule == Comparison::IgnoreCaseYoIsYe)
        text = text.toLower();
    if (rule == Comparison::YoIsYe || rule == Comparison::IgnoreCaseYoIsYe)
        text.replace(u'ё', u'е').replace(u'Ё', u'Е');
    return text;
}

bool holdsAnswer(const QuizWindow &window, const CellCheck &check, Comparison rule)
{
    const auto *edit = qobject_cast<const QLineEdit *>(window.control(check.cell));
    return edit && asCompared(edit->text(), rule) == asCompared(toQString(check.expected), rule);
}

// The mark as counted here from the cells' texts, with the teacher's scale.
QString oracleMark(const QuizWindow &window, const QuizProgram &program, const TeachersScale &scale)
{
    const Comparison rule = program.scoring.comparison;
    int score = 0;
    if (program.scoring.words.empty()) {
        for (const CellCheck &check : program.answerKey)
            score += holdsAnswer(window, check, rule) ? 1 : 0;
    } else {
        std::size_t next = 0;
        for (int length : program.scoring.words) {
            int right = 0;
            for (int i = 0; i < length; ++i)
                right += holdsAnswer(window, program.answerKey[next++], rule) ? 1 : 0;
            score += right == length ? 1 : 0;
        }
    }
    for (const MarkRange &range : scale)
        if (range.fewest <= score && score <= range.most)
            return QString::fromUtf16(range.mark);
    return {};
}

// Pieces of text a pupil's keyboard, clipboard or cat can produce.
QString randomText(QRandomGenerator &random, const QuizProgram &program)
{
    static const QStringList pieces = {
        QStringLiteral("а"), QStringLiteral("е"), QStringLiteral("ё"), QStringLiteral("Ё"), QStringLiteral("й"),
        QStringLiteral("ь"), QStringLiteral("Щ"), QStringLiteral("c"), QStringLiteral("e"), QStringLiteral("p"),
        QStringLiteral("7"), QStringLiteral("0"), QStringLiteral(" "), QStringLiteral("😀"), QStringLiteral("👍🏽"),
        QStringLiteral("е\u0308"), QStringLiteral("\u0301"), QStringLiteral("\u05D0\u05D1"),
        QStringLiteral("\u0627\u0644"), QStringLiteral("\u202E"), QStringLiteral("\u200B"),
        QStringLiteral("\t"), QStringLiteral("\u0007"), QString(QChar(u'\0')), QStringLiteral("\uFFFD"),
        QString(QChar(char16_t(0xD800))), QStringLiteral("<b>"), QStringLiteral("&"), QStringLiteral("%1"),
    };
    const int kind = random.bounded(10);
    if (kind < 4 && !program.answerKey.empty()) {  // often the right letter of some cell
        const auto &check = program.answerKey[random.bounded(int(program.answerKey.size()))];
        const QString letter = toQString(check.expected);
        // A capital where capitals count too, as with Caps Lock on.
        const Comparison rule = program.scoring.comparison;
        const bool anyCase = rule == Comparison::IgnoreCase || rule == Comparison::IgnoreCaseYoIsYe;
        return kind == 3 && anyCase ? letter.toUpper() : letter;
    }
    QString text;
    const int count = 1 + random.bounded(kind == 9 ? 40 : 3);
    for (int i = 0; i < count; ++i)
        text += pieces.at(random.bounded(int(pieces.size())));
    return text;
}

QString hugeText(QRandomGenerator &random)
{
    const int size = 1 << random.bounded(10, 21);  // 1 KiB to 1 MiB of characters
    QString text(size, QChar(u'д'));
    for (int i = 0; i < size; i += 1 + random.bounded(64))
        text[i] = QChar(char16_t(0x20 + random.bounded(0x2FFF)));
    return text;
}

class Driver {
public:
    Driver(const QuizProgram &program, const TeachersScale &scale, quint32 seed)
        : program_(program), scale_(scale), random_(seed)
    {
    }

    // Runs the events; returns an empty string or what went wrong.
    QString run(int events)
    {
        window_ = openWindow(program_);
        for (event_ = 0; event_ < events; ++event_) {
            step();
            if (!failure_.isEmpty())
                break;
        }
        window_.reset();
        return failure_;
    }

    int gradings() const { return gradings_; }
    // How often each mark was shown after a grading.
    const QMap<QString, int> &marks() const { return marks_; }

private:
    QWidget *focus() const
    {
        QWidget *widget = QApplication::focusWidget();
        return widget ? widget : window_.get();
    }

    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(focus(), Qt::Key(code), modifiers);
    }

    void grade(bool byKeyboard)
    {
        QWidget *trigger = window_->control(program_.gradeTrigger);
        if (byKeyboard && qobject_cast<QPushButton *>(trigger)) {
            trigger->setFocus(Qt::TabFocusReason);
            QTest::keyClick(trigger, Qt::Key_Space);
        } else {
            QTest::mouseClick(trigger, Qt::LeftButton, {}, QPoint(1 + random_.bounded(qMax(1, trigger->width() - 2)),
                                                                   1 + random_.bounded(qMax(1, trigger->height() - 2))));
        }
        ++gradings_;
        const QString expected = oracleMark(*window_, program_, scale_);
        const QString shown = shownText(*window_, program_.markDisplay);
        ++marks_[shown];
        if (shown != expected)
            failure_ = QStringLiteral("event %1: shows \"%2\", the oracle says \"%3\"").arg(event_).arg(shown, expected);
        else if (reader_.notices().value(reader_.notices().size() - 1) != markName(shown))
            failure_ = QStringLiteral("event %1: the mark \"%2\" was not announced").arg(event_).arg(shown);
        reader_.forget();
    }

    // A screen reader reads the focused cell through its text interface, at
    // offsets in and out of range, and now and then writes into it.
    void listen()
    {
        auto *cell = qobject_cast<CellEdit *>(QApplication::focusWidget());
        if (!cell)
            return;
        QAccessibleInterface *iface = QAccessible::queryAccessibleInterface(cell);
        QAccessibleTextInterface *text = iface->textInterface();
        const int count = text->characterCount();
        const QString all = text->text(0, count);
        if (all.size() != count || all != iface->text(QAccessible::Value) || text->cursorPosition() < 0
            || text->cursorPosition() > count) {
            failure_ = QStringLiteral("event %1: the cell's text interface contradicts itself").arg(event_);
            return;
        }
        const auto offset = [&] { return random_.bounded(-2, count + 3); };
        int start = 0, end = 0;
        text->textAtOffset(offset(), QAccessible::WordBoundary, &start, &end);
        text->textBeforeOffset(offset(), QAccessible::CharBoundary, &start, &end);
        text->textAfterOffset(offset(), QAccessible::SentenceBoundary, &start, &end);
        text->text(offset(), offset());
        text->characterRect(offset());
        text->offsetAtPoint(cell->mapToGlobal(QPoint(random_.bounded(-5, cell->width() + 5), cell->height() / 2)));
        text->attributes(offset(), &start, &end);
        text->setSelection(0, offset(), offset());
        text->selection(0, &start, &end);
        text->setCursorPosition(offset());
        QAccessibleEditableTextInterface *editable = iface->editableTextInterface();
        switch (random_.bounded(6)) {
        case 0:
            editable->insertText(offset(), randomText(random_, program_));
            break;
        case 1:
            editable->replaceText(offset(), offset(), randomText(random_, program_));
            break;
        case 2:
            editable->deleteText(offset(), offset());
            break;
        default:
            break;
        }
    }

    // A pupil types a word's answer as crossword programs take it: a click
    // on its first cell (Space where the cell's other word came up), then
    // its letters one key each, the cursor moving on by itself.
    void typeWord(const GridWord &word)
    {
        QWidget *first = window_->control(word.cells.front());
        QTest::mouseClick(first, Qt::LeftButton, {}, first->rect().center());
        if (QApplication::focusWidget() != first)
            return;  // the window is not active now: nothing can be typed
        const auto *typing = window_->findChild<WordTyping *>();
        if (typing && typing->currentWord() && &program_.words[*typing->currentWord()] != &word)
            key(Qt::Key_Space);
        for (const ControlIndex cell : word.cells) {
            if (program_.form.controls[cell].cell->given)
                continue;
            const auto check = std::find_if(program_.answerKey.begin(), program_.answerKey.end(),
                                            [&](const CellCheck &c) { return c.cell == program_.form.controls[cell].name; });
            typeText(focus(), check == program_.answerKey.end() ? QStringLiteral("ы") : toQString(check->expected));
        }
        // Every letter went into its own cell of the word.
        for (const ControlIndex cell : word.cells)
            for (const CellCheck &check : program_.answerKey)
                if (check.cell == program_.form.controls[cell].name && !holdsAnswer(*window_, check, Comparison::Exact))
                    failure_ = QStringLiteral("event %1: word %2 typed, but %3 does not hold its letter")
                                   .arg(event_)
                                   .arg(word.number)
                                   .arg(toQString(check.cell));
    }

    void clickAnywhere()
    {
        // A resized window may have no width or height left to click in.
        const QPoint point(random_.bounded(qMax(1, window_->width())), random_.bounded(qMax(1, window_->height())));
        QWidget *target = window_->childAt(point);
        if (!target)
            target = window_.get();
        if (!program_.exitControl.empty() && target == window_->control(program_.exitControl))
            return;  // ending the program is tested on its own
        const bool grades = target == window_->control(program_.gradeTrigger);
        const bool restarts = !program_.restartControl.empty() && target == window_->control(program_.restartControl);
        const QString before = shownText(*window_, program_.markDisplay);
        QTest::mouseClick(target, Qt::LeftButton, {}, target->mapFrom(window_.get(), point));
        if (restarts) {
            // The next pupil's window: no mark, and no cell with a letter of
            // the last pupil's.
            if (!shownText(*window_, program_.markDisplay).isEmpty())
                failure_ = QStringLiteral("event %1: starting anew left the mark").arg(event_);
            for (const ControlSpec &control : program_.form.controls)
                if (const auto *cell = qobject_cast<const CellEdit *>(window_->control(control.name));
                    cell && !control.cell->given && !cell->holdsNoLetter())
                    failure_ = QStringLiteral("event %1: starting anew left a letter").arg(event_);
        } else if (grades) {
            ++gradings_;
            const QString expected = oracleMark(*window_, program_, scale_);
            if (shownText(*window_, program_.markDisplay) != expected)
                failure_ = QStringLiteral("event %1: a click on the trigger showed the wrong mark").arg(event_);
            else if (reader_.notices().value(reader_.notices().size() - 1) != markName(expected))
                failure_ = QStringLiteral("event %1: the mark \"%2\" was not announced").arg(event_).arg(expected);
            reader_.forget();
        } else if (shownText(*window_, program_.markDisplay) != before) {
            failure_ = QStringLiteral("event %1: a click beside the grading control changed the mark").arg(event_);
        }
    }

    void step()
    {
        const int choice = random_.bounded(100);
        if (choice < 4 && !program_.words.empty()) {
            typeWord(program_.words[std::size_t(random_.bounded(int(program_.words.size())))]);
        } else if (choice < 8 && !program_.answerKey.empty()) {
            // A diligent pupil fills graded cells correctly, so that marks
            // climb through every band during a run, however large the key.
            const int size = int(program_.answerKey.size());
            for (int i = 0; i <= size / 8; ++i) {
                const auto &check = program_.answerKey[random_.bounded(size)];
                typeInto(*window_, check.cell, toQString(check.expected));
            }
        } else if (choice < 35) {
            typeText(focus(), randomText(random_, program_));
        } else if (choice < 45) {
            static const int keys[] = {Qt::Key_Backspace, Qt::Key_Delete, Qt::Key_Left, Qt::Key_Right,
                                       Qt::Key_Home,      Qt::Key_End,    Qt::Key_Return, Qt::Key_Escape,
                                       Qt::Key_Insert,    Qt::Key_F1,     Qt::Key_Up,   Qt::Key_PageDown};
            static const Qt::KeyboardModifiers modifiers[] = {Qt::NoModifier, Qt::ShiftModifier,
                                                               Qt::ControlModifier, Qt::AltModifier};
            key(keys[random_.bounded(int(std::size(keys)))], modifiers[random_.bounded(4)]);
        } else if (choice < 50) {
            static const int shortcuts[] = {Qt::Key_A, Qt::Key_C, Qt::Key_X, Qt::Key_V, Qt::Key_Z, Qt::Key_Y};
            key(shortcuts[random_.bounded(int(std::size(shortcuts)))], Qt::ControlModifier);
        } else if (choice < 52) {
            QApplication::clipboard()->setText(random_.bounded(4) == 0 ? hugeText(random_)
                                                                        : randomText(random_, program_));
            key(Qt::Key_V, Qt::ControlModifier);
        } else if (choice < 65) {
            key(Qt::Key_Tab, random_.bounded(3) == 0 ? Qt::ShiftModifier : Qt::NoModifier);
        } else if (choice < 85) {
            clickAnywhere();
        } else if (choice < 93) {
            grade(random_.bounded(2) == 0);
        } else if (choice < 97) {
            listen();
        } else if (program_.form.borderStyle == FormBorderStyle::Sizable) {
            const QSize before = window_->size();
            if (random_.bounded(3) == 0)
                window_->setWindowState(window_->windowState() ^ Qt::WindowMaximized);
            else
                window_->resize(before.width() + random_.bounded(-200, 200), before.height() + random_.bounded(-200, 200));
        } else {
            QApplication::processEvents();
        }
    }

    const QuizProgram &program_;
    const TeachersScale &scale_;
    QRandomGenerator random_;
    ScreenReader reader_;
    std::unique_ptr<QuizWindow> window_;
    int event_ = 0;
    int gradings_ = 0;
    QString failure_;
    QMap<QString, int> marks_;
};

}  // namespace

class FuzzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void survivesAnyPupil_data();
    void survivesAnyPupil();
};

void FuzzTest::survivesAnyPupil_data()
{
    QTest::addColumn<const QuizProgram *>("program");
    QTest::addColumn<QString>("name");
    for (const ProgramEntry &entry : allPrograms())
        QTest::newRow(entry.name) << entry.program << QString::fromLatin1(entry.name);
}

void FuzzTest::survivesAnyPupil()
{
    QFETCH(const QuizProgram *, program);
    QFETCH(QString, name);
    const auto found = teachersScales.find(name.toStdString());
    QVERIFY2(found != teachersScales.end(), qPrintable(name + ": write its teacher's scale into teachersScales"));
    const TeachersScale &scale = found->second;
    const QString problem = scaleProblem(scale, mostPoints(*program));
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    const quint32 seed = qEnvironmentVariableIsSet("QUIZ_FUZZ_SEED")
                             ? quint32(qEnvironmentVariableIntValue("QUIZ_FUZZ_SEED"))
                             : 20261222u;
    const int events = qEnvironmentVariableIsSet("QUIZ_FUZZ_EVENTS") ? qEnvironmentVariableIntValue("QUIZ_FUZZ_EVENTS")
                                                                      : 3000;
    Driver driver(*program, scale, seed);
    const QString failure = driver.run(events);
    QVERIFY2(failure.isEmpty(), qPrintable(QStringLiteral("seed %1, %2").arg(seed).arg(failure)));
    QStringList marks;
    for (auto it = driver.marks().begin(); it != driver.marks().end(); ++it)
        marks << QStringLiteral("\"%1\" %2 times").arg(it.key()).arg(it.value());
    qInfo("%d events, %d gradings checked against the oracle (seed %u): %s", events, driver.gradings(), seed,
          qPrintable(marks.join(QStringLiteral(", "))));
    QVERIFY(driver.gradings() > 0);
}

QTEST_MAIN(FuzzTest)
#include "fuzz_test.moc"
