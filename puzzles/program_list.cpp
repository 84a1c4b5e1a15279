// Writes build/programs.tsv, the list of programs that the scripts read: a
// line per program with its name, its executable, its window's client size
// in pixels at 96 dpi and the keys its screenshot types ("-": it has none),
// separated by tabs.
//   program_list OUT.tsv EXECUTABLE KEYS [EXECUTABLE KEYS ...]
// The executables and keys come in the order of quizPrograms().

#include "quiz_programs.h"
#include "model/twips.h"

#include <cstdio>

int main(int argc, char **argv)
{
    const auto programs = quiz::quizPrograms();
    if (argc != 2 + 2 * int(programs.size()))
        return 2;
    std::FILE *out = std::fopen(argv[1], "w");
    if (!out)
        return 1;
    for (std::size_t i = 0; i < programs.size(); ++i) {
        const quiz::FormSpec &form = programs[i].program->form;
        // The client area's left and top edges are at 0, so its size in
        // pixels is that of its far edges.
        const quiz::Resolution dpi;
        const int width = quiz::twipsToPixels(form.clientWidth, dpi.x);
        const int height = quiz::twipsToPixels(form.clientHeight, dpi.y);
        std::fprintf(out, "%s\t%s\t%dx%d\t%s\n", programs[i].name, argv[2 + 2 * i], width, height, argv[3 + 2 * i]);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
