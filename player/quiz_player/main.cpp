// The quiz player: opens a crossword quiz from a file a teacher wrote (a
// word list) or made with a crossword tool (ipuz), in the same window as the
// built-in quizzes, and prints it (Ctrl+P). With no file it asks for one;
// --check FILE only says what is wrong with the file; --convert IN OUT
// writes it as ipuz; --pdf / --pdf-key write its printed documents without
// a window.

#include "host/command_line.h"
#include "host/host.h"
#include "platform/console_output.h"
#include "print/crossword_sheet.h"
#include "print/print_preview.h"
#include "quizfile/grading_summary.h"
#include "quizfile/ipuz_writer.h"
#include "quizfile/quiz_document.h"
#include "quizfile/quiz_saving.h"
#include "quizfile/reading_ahead.h"
#include "widgets/fault_box.h"

#include <QCoreApplication>
#include <QFileDialog>
#include <QFileInfo>
#include <QStandardPaths>

#include <chrono>
#include <cstdio>

using namespace quiz;
using namespace quiz::quizfile;

namespace {

void printLines(std::FILE *stream, const QStringList &lines)
{
    for (const QString &line : lines)
        writeOutput(stream, line + u'\n');
}

int checkOnly(int argc, char **argv, const QString &path)
{
    QCoreApplication core(argc, argv);  // for the picture formats' plugins; no display
    const LoadedQuiz loaded = loadQuizFile(path);
    if (!loaded.document) {
        printLines(stdout, loaded.faults);
        return 2;
    }
    printLines(stdout, loaded.remarks);
    printLines(stdout, QStringList{QStringLiteral("%1: ошибок нет").arg(path)}
                           + gradingSummary(loaded.document->program(), loaded.crossword.counting));
    return 0;
}

// Only a file that --check passes is written, so that the ipuz file grades
// as the original does.
int convertOnly(int argc, char **argv, const QString &from, const QString &to)
{
    QCoreApplication core(argc, argv);
    LoadedQuiz loaded = loadQuizFile(from);
    if (!loaded.document) {
        printLines(stderr, loaded.faults);
        return 2;
    }
    QString error;
    if (!placePictures(loaded.crossword, QFileInfo(from).absolutePath(), QFileInfo(to).absolutePath(), error)
        || !(error = saveFileWhole(to, writeIpuz(loaded.crossword))).isEmpty()) {
        printLines(stderr, {error});
        return 1;
    }
    return 0;
}

// Opens in the folder of the file chosen last, so that after a broken file
// the teacher picks the next one where they were.
QString askForFile(const QString &folder)
{
    return QFileDialog::getOpenFileName(nullptr, QStringLiteral("Открыть кроссворд"), folder,
                                        QStringLiteral("Кроссворды (*.ipuz *.crossword *.txt);;Все файлы (*)"));
}

// Asks until a file opens or the teacher cancels: a broken file is told,
// then the dialog comes back, so a mistake in one file ends nothing.
bool chooseQuizFile(LoadedQuiz &loaded)
{
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    for (;;) {
        const QString path = askForFile(folder);
        if (path.isEmpty())
            return false;
        loaded = loadQuizFile(path);
        if (loaded.document)
            return true;
        printLines(stderr, loaded.faults);
        showFaults(QStringLiteral("Кроссворд не открывается"), loaded.faults);
        folder = QFileInfo(path).absolutePath();
    }
}

// The file being read while the toolkit starts, until the window is built.
std::future<LoadedQuiz> *readingAhead = nullptr;
QtMessageHandler toolkitHandler = nullptr;

// A toolkit that cannot start (a display named but out of reach) ends the
// program with a fatal message: the file's faults are told first, as a
// reading that finished sooner would have told them. Not for ever: a
// reading that waits for the toolkit's start would wait for it in vain.
void tellReadingBeforeFatal(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (type == QtFatalMsg && readingAhead && readingAhead->valid())
        readingAhead->wait_for(std::chrono::seconds(2));
    if (toolkitHandler)
        toolkitHandler(type, context, message);
}

}  // namespace

int main(int argc, char **argv)
{
    const CommandLine line = readCommandLine(
        argc, argv, QT_TRANSLATE_NOOP("CommandLine", "Opens a crossword quiz from an ipuz file or a word list."),
        FileOptions::Quizzes);
    if (line.exitStatus)
        return *line.exitStatus;
    if (line.convert) {
        if (line.files.size() != 2 || line.check) {
            tellCommandLineFault(
                argc, argv,
                QT_TRANSLATE_NOOP("CommandLine",
                                  "--convert takes the quiz file and the ipuz file to write (see --help)"));
            return 2;
        }
        return convertOnly(argc, argv, line.files[0], line.files[1]);
    }
    if (line.files.size() > 1 || (line.check && line.files.isEmpty())) {
        tellCommandLineFault(argc, argv, QT_TRANSLATE_NOOP("CommandLine", "give one quiz file (see --help)"));
        return 2;
    }
    if (wantsPdf(line) && line.files.isEmpty()) {
        tellCommandLineFault(argc, argv, QT_TRANSLATE_NOOP("CommandLine", "give the quiz file to print (see --help)"));
        return 2;
    }
    if (line.check)
        return checkOnly(argc, argv, line.files.front());

    LoadedQuiz loaded;  // lives as long as the window made from it
    // For a window, the file is read while the toolkit starts, and taken
    // where the window is built. Its faults are told on the terminal at
    // once: a display that is named but cannot be reached ends the toolkit
    // before any message box.
    std::future<LoadedQuiz> reading;
    if (!line.files.isEmpty() && canShowWindows() && !wantsPdf(line)) {
        reading = readQuizFileAhead(line.files.front(), [](const LoadedQuiz &read) {
            if (!read.document)
                printLines(stderr, read.faults);
        });
        readingAhead = &reading;
        toolkitHandler = qInstallMessageHandler(tellReadingBeforeFatal);
    } else if (!line.files.isEmpty()) {
        // Without a window the file's faults are told on the terminal alone,
        // also where no window can open at all.
        loaded = loadQuizFile(line.files.front());
        if (!loaded.document) {
            printLines(stderr, loaded.faults);
            return 2;
        }
        if (wantsPdf(line))
            return writeRequestedPdfs(argc, argv, line, [&] { return print::printedQuiz(loaded); });
    }
    return runChosenProgram(
        argc, argv,
        [&]() -> ChosenProgram {
            if (line.files.isEmpty() && !chooseQuizFile(loaded))
                return 0;  // the teacher changed their mind
            if (reading.valid()) {
                qInstallMessageHandler(toolkitHandler);
                readingAhead = nullptr;
                loaded = reading.get();
            }
            if (!loaded.document) {
                showFaults(QStringLiteral("Кроссворд не открывается"), loaded.faults);
                return 2;
            }
            return &loaded.document->program();
        },
        [&](QuizWindow &window) { print::addPrintCommand(window, [&] { return print::printedQuiz(loaded); }); });
}
