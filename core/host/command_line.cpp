#include "host/command_line.h"

#include "host/translations.h"
#include "platform/console_output.h"

#include <QCommandLineParser>
#include <QCoreApplication>

#include <cstdio>
#include <cstring>

namespace quiz {

namespace {

bool anyOption(int argc, char **argv)
{
    for (int i = 1; i < argc; ++i)
        if (argv[i] && argv[i][0] == '-')
            return true;
    return false;
}

// "program: fault", as command-line programs tell what stops them.
void printFault(const QString &fault)
{
    writeOutput(stderr, QStringLiteral("%1: %2\n").arg(QCoreApplication::applicationName(), fault));
}

// The command line's texts in the user's language (host/translations.h).
QString translated(const char *text)
{
    return QCoreApplication::translate("CommandLine", text);
}

}  // namespace

CommandLine readCommandLine(int argc, char **argv, const QString &description, FileOptions files)
{
    const bool opensFiles = files != FileOptions::None;
    CommandLine line;
    // The usual start with a file or none needs no parser: nothing is set
    // up that start-up does not need.
    if (!anyOption(argc, argv)) {
        for (int i = 1; opensFiles && i < argc; ++i)
            line.files << QString::fromLocal8Bit(argv[i]);
        return line;
    }
    useParentConsole();
    // A core application only, which needs no display, for the parser's
    // texts (program name, version) and the translations.
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    QCoreApplication::setApplicationVersion(QStringLiteral(QUIZ_VERSION));
    installCommandLineTranslations();
    QCommandLineParser parser;
    // A quiz's own title has no translation and is shown as it is.
    parser.setApplicationDescription(translated(description.toUtf8().constData()));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption check(
        QStringLiteral("check"),
        QCoreApplication::translate("CommandLine",
                                    "Check the quiz file and print what is wrong with it; open no window."));
    const QString pdfName = QCoreApplication::translate("CommandLine", "OUT.pdf");
    const QCommandLineOption pdf(
        QStringLiteral("pdf"),
        QCoreApplication::translate("CommandLine", "Write the pupil's sheet as a PDF file; open no window."), pdfName);
    const QCommandLineOption pdfKey(
        QStringLiteral("pdf-key"),
        QCoreApplication::translate("CommandLine",
                                    "Write the teacher's key (the answers) as a PDF file; open no window."),
        pdfName);
    if (files != FileOptions::OpenOnly) {
        parser.addOption(pdf);
        parser.addOption(pdfKey);
    }
    const QCommandLineOption convert(
        QStringLiteral("convert"),
        QCoreApplication::translate("CommandLine",
                                    "Write the quiz file as an ipuz file that other crossword tools read "
                                    "(--convert IN OUT.ipuz), with its pictures beside it; open no window."));
    if (files == FileOptions::Quizzes) {
        parser.addOption(check);
        parser.addOption(convert);
    }
    if (opensFiles) {
        parser.addPositionalArgument(
            QCoreApplication::translate("CommandLine", "file"),
            QCoreApplication::translate("CommandLine", "The quiz file to open (.ipuz or a word list)."),
            QCoreApplication::translate("CommandLine", "[file]"));
    }
    const bool parsed = parser.parse(QCoreApplication::arguments());
    // Qt's --help-all would list the toolkit's own options, which never
    // reach the toolkit here: it gets the same help.
    if (parser.isSet(help) || QCoreApplication::arguments().contains(QStringLiteral("--help-all"))) {
        writeOutput(stdout, parser.helpText());
        line.exitStatus = 0;
    } else if (parser.isSet(version)) {
        writeOutput(stdout, QStringLiteral("%1 %2\n").arg(QCoreApplication::applicationName(),
                                                          QCoreApplication::applicationVersion()));
        line.exitStatus = 0;
    } else if (!parsed && (opensFiles || parser.unknownOptionNames().isEmpty())) {
        // A quiz of its own ignores options it does not know, but not a
        // --pdf without its file.
        printFault(parser.errorText());
        line.exitStatus = 2;
    }
    if (files != FileOptions::OpenOnly) {
        line.pdf = parser.value(pdf);
        line.pdfKey = parser.value(pdfKey);
    }
    if (opensFiles)
        line.files = parser.positionalArguments();
    if (files == FileOptions::Quizzes) {
        line.check = parser.isSet(check);
        line.convert = parser.isSet(convert);
    }
    return line;
}

void tellCommandLineFault(int argc, char **argv, const char *fault)
{
    int coreArgc = argc;
    QCoreApplication core(coreArgc, argv);
    installCommandLineTranslations();
    useParentConsole();
    printFault(translated(fault));
}

}  // namespace quiz
