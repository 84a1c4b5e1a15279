#include "host/host.h"

#include "accessibility/accessibility.h"
#include "host/command_line.h"
#include "host/program_identity.h"
#include "host/translations.h"
#include "platform/platform_choice.h"
#include "platform/session_bus.h"
#include "platform/startup_ahead.h"
#include "print/program_sheet.h"
#include "quizfile/toolkit_setup.h"
#include "widgets/clue_highlight.h"
#include "widgets/look.h"
#include "widgets/qt_text.h"
#include "widgets/crossword_grid.h"

#include <QApplication>
#include <QLocale>
#include <QScreen>
#include <QTranslator>

namespace quiz {

namespace {

Resolution primaryResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

}  // namespace

std::unique_ptr<QuizWindow> buildWindow(const FormSpec &form, std::span<const GridWord> words,
                                        const std::function<void(QuizWindow &)> &beforeControls)
{
    // Before any control exists: Qt keeps the first interface it makes.
    installAccessibleInterfaces();
    return std::make_unique<QuizWindow>(form, primaryResolution(), words, beforeControls);
}

std::unique_ptr<QuizWindow> showProgram(const QuizProgram &program, const std::function<void(QuizWindow &)> &prepare)
{
    // The window manager works out the frame, and another thread draws the
    // clue list's first view, while the controls are built.
    std::function<void()> finishPlacement;
    std::unique_ptr<ClueViewAhead> earlyClues;
    std::unique_ptr<QuizWindow> window = buildWindow(program.form, program.words, [&](QuizWindow &shell) {
        applyStartPosition(shell);
        if (program.placement)
            finishPlacement = startPlacement(shell, *program.placement);
        if (const std::optional<ControlIndex> list = indexOf(program.form, program.clueList);
            list && !program.clueList.empty() && !program.words.empty())
            earlyClues = drawClueViewEarly(shell, program.form.controls[*list]);
    });
    connectProgram(*window, program, std::move(earlyClues));
    if (prepare)
        prepare(*window);
    if (finishPlacement)
        finishPlacement();
    window->show();
    keepUnmaximised(*window);
    if (CrosswordGrid *grid = window->grid())
        grid->moveToFirstWord();
    else if (!window->focusOrder().empty())
        window->focusOrder().front()->setFocus(Qt::OtherFocusReason);
    return window;
}

int runProgram(const QuizProgram &program, int argc, char **argv)
{
    const CommandLine line = readCommandLine(argc, argv, toQString(program.title));
    if (line.exitStatus)
        return *line.exitStatus;
    if (wantsPdf(line))
        return writeRequestedPdfs(argc, argv, line, [&program] { return print::printedQuiz(program); });
    return runChosenProgram(argc, argv, [&program]() -> ChosenProgram { return &program; });
}

bool canShowWindows()
{
#if defined(Q_OS_UNIX) && !defined(Q_OS_MACOS)
    return qEnvironmentVariableIsSet("DISPLAY") || qEnvironmentVariableIsSet("WAYLAND_DISPLAY")
           || qEnvironmentVariableIsSet("QT_QPA_PLATFORM");
#else
    return true;
#endif
}

int runInToolkit(int argc, char **argv, const std::function<int()> &body)
{
    // Without a display the toolkit would abort with a message about its
    // plugins; this says what is wrong instead.
    if (!canShowWindows()) {
        tellCommandLineFault(argc, argv, QT_TRANSLATE_NOOP("CommandLine", "no display to open the window on"));
        return 2;
    }
    // Arguments are not ours to interpret, and Qt's own (-style, -reverse,
    // -geometry ...) would change the window, so only the program's name
    // reaches the toolkit.
    char fallbackName[] = "quiz";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    // Settled before the toolkit starts, which reads both from the environment.
    preferX11Platform();
    StartupAhead ahead(settleSessionBus());
    // A quiz file may be being read meanwhile (the quiz player), which uses
    // some of what the application object sets up.
    std::unique_lock toolkitSetup(quizfile::toolkitSetupLock());
    QApplication app(toolkitArgc, toolkitArgv);
    // The reading may use fonts once the lock is free: the own font
    // configuration is in place before.
    const bool ownFontConfiguration = ahead.ownFontConfiguration();
    toolkitSetup.unlock();
    ahead.toolkitStarted();
    identifyProgram();
    applyLookAndFeel(app, ownFontConfiguration);
    // The toolkit's own texts, such as the text boxes' context menu, in
    // Russian like everything else in the window, whatever the command
    // line's language.
    QTranslator toolkitTexts;
    if (loadToolkitTexts(toolkitTexts, QLocale(QLocale::Russian)))
        QCoreApplication::installTranslator(&toolkitTexts);
    const int status = body();
    ahead.finish();
    return status;
}

int runChosenProgram(int argc, char **argv, const std::function<ChosenProgram()> &choose,
                     const std::function<void(QuizWindow &)> &prepare)
{
    return runInToolkit(argc, argv, [&choose, &prepare] {
        const ChosenProgram chosen = choose();
        if (const int *status = std::get_if<int>(&chosen))
            return *status;
        const std::unique_ptr<QuizWindow> window = showProgram(*std::get<const QuizProgram *>(chosen), prepare);
        return QApplication::exec();
    });
}

}  // namespace quiz
