// The quiz player: opens a crossword quiz from a file a teacher wrote (a
// word list) or made with a crossword tool (ipuz), in the same window as the
// built-in quizzes. With no file it asks for one; --check FILE only says
// what is wrong with the file.

#include "host/command_line.h"
#include "host/host.h"
#include "quizfile/quiz_document.h"
#include "widgets/fault_box.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QStandardPaths>

#include <cstdio>

using namespace quiz;
using namespace quiz::quizfile;

namespace {

void printLines(std::FILE *stream, const QStringList &lines)
{
    for (const QString &line : lines) {
        // Written whole: a NUL a file brought in does not cut the line.
        const QByteArray bytes = line.toLocal8Bit() + '\n';
        std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    }
    std::fflush(stream);
}

int checkOnly(int argc, char **argv, const QString &path)
{
    QCoreApplication core(argc, argv);  // for the picture formats' plugins; no display
    const LoadedQuiz loaded = loadQuizFile(path);
    if (!loaded.document) {
        printLines(stdout, loaded.faults);
        return 2;
    }
    printLines(stdout, {QStringLiteral("%1: ошибок нет").arg(path)});
    return 0;
}

// Whether a window can open at all: on a Unix desktop only with a display
// (or a platform chosen by hand); without one the toolkit would abort.
bool canShowWindows()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

QString askForFile()
{
    return QFileDialog::getOpenFileName(
        nullptr, QStringLiteral("Открыть кроссворд"),
        QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation),
        QStringLiteral("Кроссворды (*.ipuz *.crossword *.txt);;Все файлы (*)"));
}

}  // namespace

int main(int argc, char **argv)
{
    const CommandLine line =
        readCommandLine(argc, argv, QStringLiteral("Opens a crossword quiz from an ipuz file or a word list."), true);
    if (line.exitStatus)
        return *line.exitStatus;
    if (line.files.size() > 1 || (line.check && line.files.isEmpty())) {
        std::fprintf(stderr, "quiz_player: give one quiz file (see --help)\n");
        return 2;
    }
    if (line.check)
        return checkOnly(argc, argv, line.files.front());

    LoadedQuiz loaded;  // lives as long as the window made from it
    // A file named on the command line is read before the toolkit starts,
    // so that its faults are told even where no window can open.
    if (!line.files.isEmpty()) {
        loaded = loadQuizFile(line.files.front());
        if (!loaded.document) {
            printLines(stderr, loaded.faults);
            if (!canShowWindows())
                return 2;
        }
    }
    return runChosenProgram(argc, argv, [&]() -> ChosenProgram {
        if (line.files.isEmpty()) {
            const QString path = askForFile();
            if (path.isEmpty())
                return 0;  // the teacher changed their mind
            loaded = loadQuizFile(path);
            if (!loaded.document)
                printLines(stderr, loaded.faults);
        }
        if (!loaded.document) {
            showFaults(QStringLiteral("Кроссворд не открывается"), loaded.faults);
            return 2;
        }
        return &loaded.document->program();
    });
}
