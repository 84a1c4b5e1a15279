// Tells desktop checks what they need to know of a program's grading control
// and grid, from its description:
//   trigger_point PROGRAM          where the grading control lies in its
//                                  window, in pixels at 96 dpi: "X Y"
//   trigger_point --name PROGRAM   the name a screen reader gives that control
//   trigger_point --cells PROGRAM  how many cells the crossword has
//   trigger_point --title PROGRAM  the quiz's name for people
//   trigger_point --heard PROGRAM  what a screen reader is told of its window:
//                                  the window's name, then the name of each
//                                  control in keyboard order, one a line
//   trigger_point --first-word PROGRAM
//                                  where the cursor follows the words: the
//                                  first cell's description, then for each
//                                  cell of the first word a pupil types in
//                                  "KEY LETTER NAME": the key (xdotool's) and
//                                  the letter of its answer, and the cell's
//                                  name; nothing for a program without words
//   trigger_point --caption PROGRAM  its window's caption (empty: a blank title)
//   trigger_point --answers all|mixed PROGRAM
//                                  for each graded cell a pupil types into,
//                                  "X Y KEY...": its centre and the key names
//                                  (xdotool's, on a Russian layout) that type
//                                  its answer; all right, or a mixed set: the
//                                  first points (cells, or whole words where
//                                  words count) right, the other cells wrong,
//                                  as many right as earn the next lower mark. Then
//                                  "mark M ALL", the mark that grading then
//                                  shows, and the characters of every mark.
//   trigger_point --area mark|picture PROGRAM
//                                  "X Y W H": where the mark, or the largest
//                                  picture, shows; for the picture, one more
//                                  line for each text or button over it in the window, in pixels at
//                                  96 dpi; nothing for a program without one
//   trigger_point --placement PROGRAM
//                                  "rule D": placed by the rule with vertical
//                                  divisor D; "manual X Y": its client area
//                                  at X Y (pixels at 96 dpi); "system"
//   trigger_point --client DPI PROGRAM
//                                  "W H": the window's client size at DPI
//   trigger_point --temp-path      the temporary folder as Qt sees it, under
//                                  which it makes its own runtime folder
//                                  when it is given none

#include "accessibility/accessibility.h"
#include "all_programs.h"
#include "host/host.h"
#include "model/twips.h"
#include "widgets/qt_text.h"
#include "widgets/twips_rect.h"
#include "accessibility/spoken_names.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

namespace {

void printName(QAccessibleInterface *iface)
{
    std::printf("%s\n", iface ? iface->text(QAccessible::Name).toUtf8().constData() : "");
}

// What a screen reader meets for the control with that name.
QAccessibleInterface *heard(const quiz::QuizWindow &window, std::string_view name)
{
    const std::optional<quiz::ControlIndex> index = quiz::indexOf(window.form(), name);
    return index ? quiz::controlInterface(window, *index) : nullptr;
}

// Read from the window itself, built off screen, so that the names are the
// ones its accessible interfaces give.
void printHeard(const quiz::QuizProgram &program)
{
    char name[] = "trigger_point", option[] = "-platform", platform[] = "offscreen";
    char *argv[] = {name, option, platform, nullptr};
    int argc = 3;
    QApplication app(argc, argv);
    const std::unique_ptr<quiz::QuizWindow> window = quiz::buildWindow(program.form, program.words);
    quiz::connectProgram(*window, program);
    printName(QAccessible::queryAccessibleInterface(window.get()));
    for (const QString &stop : keyboardStops(program))
        printName(heard(*window, stop.toStdString()));
}

std::string keyFor(char16_t letter);

void printFirstWord(const quiz::QuizProgram &program)
{
    if (program.words.empty())
        return;
    char name[] = "trigger_point", option[] = "-platform", platform[] = "offscreen";
    char *argv[] = {name, option, platform, nullptr};
    int argc = 3;
    QApplication app(argc, argv);
    const std::unique_ptr<quiz::QuizWindow> window = quiz::buildWindow(program.form, program.words);
    quiz::connectProgram(*window, program);
    const quiz::GridWord &word = program.words.front();
    std::printf(
        "%s\n",
        quiz::controlInterface(*window, word.cells.front())->text(QAccessible::Description).toUtf8().constData());
    for (const quiz::ControlIndex cell : word.cells) {
        const quiz::ControlSpec &spec = program.form.controls[cell];
        if (spec.cell->given)
            continue;
        std::u16string_view letter = u"с";
        for (const quiz::CellCheck &check : program.answerKey)
            if (check.cell == spec.name)
                letter = check.expected;
        std::printf("%s %s ", keyFor(letter.front()).c_str(), quiz::toQString(letter).toUtf8().constData());
        printName(quiz::controlInterface(*window, cell));
    }
}

// The control's place in the window, in twips.
QRect twipsOf(const quiz::FormSpec &form, const quiz::ControlSpec &control)
{
    QRect area(control.left, control.top, control.width, control.height);
    for (const quiz::ControlSpec *parent = quiz::findControl(form, control.parent); parent;
         parent = quiz::findControl(form, parent->parent))
        area.translate(parent->left, parent->top);
    return area;
}

// The control's centre in the window, in pixels at 96 dpi.
std::pair<int, int> centreOf(const quiz::FormSpec &form, const quiz::ControlSpec &control)
{
    const QRect area = twipsOf(form, control);
    return {(area.left() + area.width() / 2) / 15, (area.top() + area.height() / 2) / 15};
}

// The texts and buttons that lie over part of a picture.
std::vector<const quiz::ControlSpec *> textsOver(const quiz::FormSpec &form, const quiz::ControlSpec &picture)
{
    const QRect area = twipsOf(form, picture);
    std::vector<const quiz::ControlSpec *> over;
    for (const quiz::ControlSpec &each : form.controls) {
        const bool text = each.kind == quiz::ControlKind::Label || each.kind == quiz::ControlKind::TextBox
                          || each.kind == quiz::ControlKind::CommandButton;
        if (text && twipsOf(form, each).intersects(area))
            over.push_back(&each);
    }
    return over;
}

// Where a control shows in the window, in pixels at 96 dpi: "X Y W H".
void printArea(const quiz::FormSpec &form, const quiz::ControlSpec &control)
{
    const QRect twips = twipsOf(form, control);
    const QRect pixels = quiz::twipsToPixels(twips.left(), twips.top(), twips.width(), twips.height(), {});
    std::printf("%d %d %d %d\n", pixels.x(), pixels.y(), pixels.width(), pixels.height());
}

void printPoint(const quiz::FormSpec &form, const quiz::ControlSpec &control)
{
    const auto [x, y] = centreOf(form, control);
    std::printf("%d %d\n", x, y);
}

// X's key names of the Russian letters а to я, as typed on a Russian layout;
// the capitals are the same names with their last part in capitals.
constexpr const char *russianKeys[] = {"a",   "be",     "ve",       "ghe",  "de",       "ie", "zhe", "ze",
                                       "i",   "shorti", "ka",       "el",   "em",       "en", "o",   "pe",
                                       "er",  "es",     "te",       "u",    "ef",       "ha", "tse", "che",
                                       "sha", "shcha",  "hardsign", "yeru", "softsign", "e",  "yu",  "ya"};

std::string keyFor(char16_t letter)
{
    const bool capital = letter >= u'А' && letter <= u'Я';
    std::string name;
    if (letter == u'ё' || letter == u'Ё')
        name = "io";
    else if (capital || (letter >= u'а' && letter <= u'я'))
        name = russianKeys[letter - (capital ? u'А' : u'а')];
    else if (letter < 0x80)
        return std::string(1, char(letter));  // a digit or Latin letter is its own key
    else
        return "question";
    if (capital)
        for (char &c : name)
            c = char(std::toupper(static_cast<unsigned char>(c)));
    return "Cyrillic_" + name;
}

// The keys of a wrong answer of one letter.
std::string wrongKeyFor(std::u16string_view expected)
{
    return keyFor(expected == u"ъ" ? u'ь' : u'ъ');
}

int printAnswers(const quiz::QuizProgram &program, bool allRight)
{
    const quiz::FormSpec &form = program.form;
    // The key's cells, each once (a cell where two words cross is in a
    // word-scored key twice), and the runs of the key that earn a point:
    // each check alone, or each whole word.
    std::vector<const quiz::ControlSpec *> cells;
    std::vector<std::u16string_view> expected;
    std::vector<std::size_t> cellOf;  // for each check of the key
    for (const quiz::CellCheck &check : program.answerKey) {
        const quiz::ControlSpec *cell = quiz::findControl(form, check.cell);
        if (!cell)
            return 1;
        const auto known = std::find(cells.begin(), cells.end(), cell);
        cellOf.push_back(std::size_t(known - cells.begin()));
        if (known == cells.end()) {
            cells.push_back(cell);
            expected.push_back(check.expected);
        }
    }
    std::vector<std::pair<std::size_t, std::size_t>> runs;  // first check, count
    if (program.scoring.words.empty())
        for (std::size_t i = 0; i < cellOf.size(); ++i)
            runs.emplace_back(i, 1);
    else
        for (std::size_t first = 0; const int length : program.scoring.words) {
            runs.emplace_back(first, std::size_t(length));
            first += std::size_t(length);
        }
    // The points when the first `right` runs are typed right and every
    // other cell wrong; cells that already hold their answer, such as a
    // keyword written in, stay right.
    const auto typedRight = [&](std::size_t right) {
        std::vector<bool> correct(cells.size());
        for (std::size_t c = 0; c < cells.size(); ++c)
            correct[c] = cells[c]->text == expected[c];
        for (std::size_t r = 0; r < right; ++r)
            for (std::size_t i = runs[r].first; i < runs[r].first + runs[r].second; ++i)
                correct[cellOf[i]] = true;
        return correct;
    };
    const auto points = [&](const std::vector<bool> &correct) {
        int earned = 0;
        for (const auto &[first, count] : runs)
            earned += std::all_of(cellOf.begin() + std::ptrdiff_t(first),
                                  cellOf.begin() + std::ptrdiff_t(first + count),
                                  [&](std::size_t c) { return bool(correct[c]); });
        return earned;
    };
    // A mixed set: as many runs right as still earns the next lower mark.
    std::size_t right = runs.size();
    const auto best = quiz::gradeFor(program.gradeScale, points(typedRight(right)));
    while (!allRight && right > 0 && quiz::gradeFor(program.gradeScale, points(typedRight(right))) == best)
        --right;
    const std::vector<bool> correct = typedRight(right);
    for (std::size_t c = 0; c < cells.size(); ++c) {
        if (cells[c]->text == expected[c])
            continue;
        const auto [x, y] = centreOf(form, *cells[c]);
        std::string keys;
        const auto type = [&keys](const std::string &key) { keys.append(1, ' ').append(key); };
        if (correct[c])
            for (const char16_t letter : expected[c])
                type(keyFor(letter));
        else
            type(wrongKeyFor(expected[c]));
        std::printf("%d %d%s\n", x, y, keys.c_str());
    }
    const auto mark = quiz::gradeFor(program.gradeScale, points(correct));
    QString marks;
    for (const quiz::GradeBand &band : program.gradeScale)
        marks += quiz::toQString(band.grade);
    std::printf("mark %s %s\n", mark ? quiz::toQString(*mark).toUtf8().constData() : "-", marks.toUtf8().constData());
    return 0;
}

}  // namespace

int main(int argc, char **argv)
{
    if (argc == 2 && std::strcmp(argv[1], "--temp-path") == 0) {
        std::printf("%s\n", QDir::tempPath().toUtf8().constData());
        return 0;
    }
    const char *option = argc >= 3 ? argv[1] : "";
    const bool takesWhat = std::strcmp(option, "--answers") == 0 || std::strcmp(option, "--area") == 0
                           || std::strcmp(option, "--client") == 0;
    if (argc < 2 || argc > 4 || (argc == 4) != takesWhat)
        return 2;
    for (const ProgramEntry &entry : allPrograms()) {
        if (std::strcmp(entry.name, argv[argc - 1]) != 0)
            continue;
        const char *what = argc == 4 ? argv[2] : "";
        if (std::strcmp(option, "--answers") == 0)
            return printAnswers(*entry.program, std::strcmp(what, "all") == 0);
        if (std::strcmp(option, "--client") == 0) {
            const double dpi = std::atof(what);
            const QRect client = quiz::twipsToPixels(0, 0, entry.program->form.clientWidth,
                                                     entry.program->form.clientHeight, {dpi, dpi});
            std::printf("%d %d\n", client.width(), client.height());
            return dpi > 0 ? 0 : 2;
        }
        if (std::strcmp(option, "--area") == 0) {
            const quiz::ControlSpec *shown = std::strcmp(what, "mark") == 0
                                                 ? quiz::findControl(entry.program->form, entry.program->markDisplay)
                                                 : nullptr;
            for (const quiz::ControlSpec &each : entry.program->form.controls)
                if (std::strcmp(what, "picture") == 0 && !each.picture.empty()
                    && (!shown || each.width * each.height > shown->width * shown->height))
                    shown = &each;
            if (shown) {
                printArea(entry.program->form, *shown);
                if (!shown->picture.empty())
                    for (const quiz::ControlSpec *over : textsOver(entry.program->form, *shown))
                        printArea(entry.program->form, *over);
            }
            return 0;
        }
        const quiz::FormSpec &form = entry.program->form;
        const quiz::ControlSpec &control = *quiz::findControl(form, entry.program->gradeTrigger);
        if (std::strcmp(option, "--name") == 0) {
            std::printf("%s\n", quiz::gradeTriggerName(control).toUtf8().constData());
        } else if (std::strcmp(option, "--title") == 0) {
            std::printf("%s\n", quiz::toQString(entry.program->title).toUtf8().constData());
        } else if (std::strcmp(option, "--heard") == 0) {
            printHeard(*entry.program);
        } else if (std::strcmp(option, "--first-word") == 0) {
            printFirstWord(*entry.program);
        } else if (std::strcmp(option, "--caption") == 0) {
            std::printf("%s\n", quiz::toQString(form.caption).toUtf8().constData());
        } else if (std::strcmp(option, "--cells") == 0) {
            int cells = 0;
            for (const quiz::ControlSpec &each : form.controls)
                cells += each.cell ? 1 : 0;
            std::printf("%d\n", cells);
        } else if (std::strcmp(option, "--placement") == 0) {
            if (entry.program->placement)
                std::printf("rule %g\n", double(entry.program->placement->verticalDivisor));
            else if (form.startPosition == quiz::StartPosition::Manual)
                std::printf("manual %d %d\n", quiz::twipsToPixels(form.designLeft, 96.0),
                            quiz::twipsToPixels(form.designTop, 96.0));
            else
                std::printf("system\n");
        } else if (argc == 2) {
            printPoint(form, control);
        } else {
            return 2;
        }
        return 0;
    }
    return 1;
}
