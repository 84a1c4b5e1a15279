// Prints where a program's grading control lies in its window, in pixels at
// 96 dpi, so that desktop checks can click it: trigger_point PROGRAM -> "X Y".

#include "all_programs.h"

#include <cstdio>
#include <cstring>

int main(int argc, char **argv)
{
    if (argc != 2)
        return 2;
    for (const ProgramEntry &entry : allPrograms()) {
        if (std::strcmp(entry.name, argv[1]) != 0)
            continue;
        const quiz::FormSpec &form = entry.program->form;
        const quiz::ControlSpec *control = quiz::findControl(form, entry.program->gradeTrigger);
        int x = control->left + control->width / 2;
        int y = control->top + control->height / 2;
        for (const quiz::ControlSpec *parent = quiz::findControl(form, control->parent); parent;
             parent = quiz::findControl(form, parent->parent)) {
            x += parent->left;
            y += parent->top;
        }
        std::printf("%d %d\n", x / 15, y / 15);
        return 0;
    }
    return 1;
}
