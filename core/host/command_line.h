#pragma once
// What every program answers on its command line before any window opens,
// and so without a display: --help, --version, and --pdf / --pdf-key, which
// write the pupil's sheet or the teacher's key as a PDF file instead of
// opening the window. A program that opens quiz files also takes a file name,
// --check and --convert.

#include <QString>
#include <QStringList>

#include <optional>

namespace quiz {

struct CommandLine {
    QStringList files;     // names given after the options
    bool check = false;    // --check: print the file's faults, open no window
    QString pdf;           // --pdf OUT.pdf: write the pupil's sheet there, open no window
    QString pdfKey;        // --pdf-key OUT.pdf: the teacher's key
    bool convert = false;  // --convert IN OUT: write the quiz IN as the ipuz file OUT, open no window
    // Set when the program is done: help or version printed (0), or the
    // line was wrong (2, with a message on stderr).
    std::optional<int> exitStatus;
};

// What a program does with files named on its command line.
enum class FileOptions {
    None,      // a quiz of its own: names and unknown options are ignored, as they always were
    Quizzes,   // the quiz player: a file, --check, --convert, --pdf and --pdf-key
    OpenOnly,  // the editor: a file to open, and nothing else
};

// description: one line for --help: a quiz's title, shown as it is, or a
// text marked with QT_TRANSLATE_NOOP("CommandLine", ...), which is shown in
// the user's language, as the rest of the help and the faults are
// (host/translations.h). Programs that open files refuse unknown options.
CommandLine readCommandLine(int argc, char **argv, const QString &description, FileOptions files = FileOptions::None);

// Prints "program: fault" on stderr, the fault (marked with
// QT_TRANSLATE_NOOP("CommandLine", ...)) in the user's language: for what a
// program finds wrong with its command line once it is read. Call it before
// the toolkit starts.
void tellCommandLineFault(int argc, char **argv, const char *fault);

}  // namespace quiz
