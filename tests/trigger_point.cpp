// Tells desktop checks what they need to know of a program's grading control
// and grid, from its description:
//   trigger_point PROGRAM          where the grading control lies in its
//                                  window, in pixels at 96 dpi: "X Y"
//   trigger_point --name PROGRAM   the name a screen reader gives that control
//   trigger_point --cells PROGRAM  how many cells the crossword has
//   trigger_point --title PROGRAM  the quiz's name for people

#include "all_programs.h"
#include "widgets/qt_text.h"
#include "accessibility/spoken_names.h"

#include <cstdio>
#include <cstring>

namespace {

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
