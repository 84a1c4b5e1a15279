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

#include "all_programs.h"
#include "host/host.h"
#include "widgets/qt_text.h"
#include "accessibility/spoken_names.h"

#include <QAccessible>
#include <QApplication>

#include <cstdio>
#include <cstring>

namespace {

void printName(QObject *object)
{
    std::printf("%s\n", QAccessible::queryAccessibleInterface(object)->text(QAccessible::Name).toUtf8().constData());
}

// Read from the window itself, built off screen, so that the names are the
// ones its accessible interfaces give.
void printHeard(const quiz::QuizProgram &program)
{
    char name[] = "trigger_point", option[] = "-platform", platform[] = "offscreen";
    char *argv[] = {name, option, platform, nullptr};
    int argc = 3;
    QApplication app(argc, argv);
    const std::unique_ptr<quiz::QuizWindow> window = quiz::buildWindow(program.form);
    quiz::connectProgram(*window, program);
    printName(window.get());
    for (QWidget *control : window->focusOrder())
        printName(control);
}

void printPoint(const quiz::FormSpec &form, const quiz::ControlSpec &control)
{
    int x = control.left + control.width / 2;
    int y = control.top + control.height / 2;
    for (const quiz::ControlSpec *parent = quiz::findControl(form, control.parent); parent;
         parent = quiz::findControl(form, parent->parent)) {
        x += parent->left;
        y += parent->top;
    }
    std::printf("%d %d\n", x / 15, y / 15);
}

}  // namespace

int main(int argc, char **argv)
{
    const char *option = argc == 3 ? argv[1] : "";
    if (argc < 2 || argc > 3)
        return 2;
    for (const ProgramEntry &entry : allPrograms()) {
        if (std::strcmp(entry.name, argv[argc - 1]) != 0)
            continue;
        const quiz::FormSpec &form = entry.program->form;
        const quiz::ControlSpec &control = *quiz::findControl(form, entry.program->gradeTrigger);
        if (std::strcmp(option, "--name") == 0) {
            std::printf("%s\n", quiz::gradeTriggerName(control).toUtf8().constData());
        } else if (std::strcmp(option, "--title") == 0) {
            std::printf("%s\n", quiz::toQString(entry.program->title).toUtf8().constData());
        } else if (std::strcmp(option, "--heard") == 0) {
            printHeard(*entry.program);
        } else if (std::strcmp(option, "--cells") == 0) {
            int cells = 0;
            for (const quiz::ControlSpec &each : form.controls)
                cells += each.cell ? 1 : 0;
            std::printf("%d\n", cells);
        } else if (argc == 2) {
            printPoint(form, control);
        } else {
            return 2;
        }
        return 0;
    }
    return 1;
}
