#include "host/command_line.h"
#include "host/host.h"
#include "platform/console_output.h"
#include "print/pdf_output.h"
#include "widgets/look.h"

#include <QApplication>

#include <cstdio>

namespace quiz {

bool wantsPdf(const CommandLine &line)
{
    return !line.pdf.isEmpty() || !line.pdfKey.isEmpty();
}

int writeRequestedPdfs(int argc, char **argv, const CommandLine &line,
                       const std::function<print::PrintedQuiz()> &makeQuiz)
{
    // Fonts and pictures need the toolkit, but no window does: on Unix the
    // offscreen platform, which needs no display; elsewhere the platform has
    // none to need.
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    qputenv("QT_QPA_PLATFORM", "offscreen");
#endif
    char fallbackName[] = "quiz";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    QApplication app(toolkitArgc, toolkitArgv);
    applyLookAndFeel(app);  // the same faces as the window's

    const print::PrintedQuiz quiz = makeQuiz();
    int status = 0;
    for (const auto &[path, copy] :
         {std::pair{line.pdf, print::Copy::PupilSheet}, std::pair{line.pdfKey, print::Copy::TeacherKey}}) {
        if (path.isEmpty())
            continue;
        if (const QString fault = print::writePdf(quiz, copy, path); !fault.isEmpty()) {
            writeOutput(stderr, fault + u'\n');
            status = 1;
        }
    }
    return status;
}

}  // namespace quiz
