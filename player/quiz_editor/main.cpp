// The crossword editor: a teacher types the answers and clues, the program
// lays the grid out, shows the quiz as the pupil will see it and saves it as
// a file the quiz player opens. Started with a file, it opens that file.

#include "editor_window.h"

#include "host/command_line.h"
#include "host/host.h"
#include "quizfile/picture_check.h"

#include <QApplication>
#include <QImageReader>

int main(int argc, char **argv)
{
    using namespace quiz;
    const CommandLine line = readCommandLine(
        argc, argv,
        QT_TRANSLATE_NOOP("CommandLine",
                          "Makes crossword quizzes: type the answers and clues, save an ipuz file or a word list."),
        FileOptions::OpenOnly);
    if (line.exitStatus)
        return *line.exitStatus;
    if (line.files.size() > 1) {
        tellCommandLineFault(argc, argv, QT_TRANSLATE_NOOP("CommandLine", "give at most one quiz file to open"));
        return 2;
    }
    QImageReader::setAllocationLimit(quizfile::pictureAllocationLimitMegabytes);
    return runInToolkit(argc, argv, [&line] {
        editor::EditorWindow window;
        window.show();
        if (!line.files.isEmpty())
            window.openFile(line.files.front());
        return QApplication::exec();
    });
}
