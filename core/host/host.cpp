#include "host.h"

#include "accessibility.h"
#include "command_line.h"
#include "controls.h"
#include "frame_margins.h"
#include "look.h"
#include "qt_text.h"
#include "picture_view.h"
#include "platform_choice.h"
#include "program_identity.h"
#include "session_bus.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLibraryInfo>
#include <QLineEdit>
#include <QLocale>
#include <QScreen>
#include <QTranslator>
#include <QWindow>

#include <algorithm>
#include <cmath>

namespace quiz {

namespace {

Resolution primaryResolution()
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return {};
    return {screen->logicalDotsPerInchX(), screen->logicalDotsPerInchY()};
}

Qt::WindowFlags flagsFor(const FormSpec &form)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

QuizWindow::QuizWindow(const FormSpec &form, Resolution dpi) : form_(form), dpi_(dpi)
{
    installAccessibleInterfaces(staticMetaObject);
    setWindowFlags(flagsFor(form));
    // Qt shows the program's name in place of an empty title; a single space
    // keeps the title bar blank.
    setWindowTitle(form.caption.empty() ? QStringLiteral(" ") : toQString(form.caption));
    const QSize client = twipsToPixels(0, 0, form.clientWidth, form.clientHeight, dpi).size();
    if (form.borderStyle == FormBorderStyle::FixedSingle)
        setFixedSize(client);
    else
        resize(client);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(form.backColor, QApplication::palette()));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(toQFont(form.font ? *form.font : dialogFont()));

    widgets_.assign(form.controls.size(), nullptr);
    buildChildren(windowParent, this);
    chainFocus();
}

void QuizWindow::buildChildren(std::string_view parentName, QWidget *parentWidget)
{
    // A widget created later lies above its earlier siblings, so the list,
    // which names the topmost control first, is built from its end.
    const auto &controls = form_.controls;
    for (ControlIndex i = controls.size(); i-- > 0;)
        if (controls[i].parent == parentName)
            createControl(i, parentWidget);
    for (ControlIndex i = controls.size(); i-- > 0;)
        if (controls[i].parent == parentName && controls[i].kind == ControlKind::Frame)
            buildChildren(controls[i].name, widgets_[i]);
}

QWidget *QuizWindow::createControl(ControlIndex index, QWidget *parent)
{
    const ControlSpec &spec = form_.controls[index];
    QWidget *widget = createControlWidget(spec, form_, parent);
    widget->setGeometry(toPixels(spec));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, [this, index] { Q_EMIT clicked(index); });
    else if (auto *picture = qobject_cast<PictureView *>(widget))
        connect(picture, &PictureView::clicked, this, [this, index] { Q_EMIT clicked(index); });
    widgets_[index] = widget;
    return widget;
}

void QuizWindow::chainFocus()
{
    std::vector<ControlIndex> focusable;
    for (ControlIndex i = 0; i < widgets_.size(); ++i)
        if (widgets_[i] && takesFocus(form_.controls[i].kind) && form_.controls[i].tabIndex)
            focusable.push_back(i);
    std::sort(focusable.begin(), focusable.end(), [this](ControlIndex a, ControlIndex b) {
        return *form_.controls[a].tabIndex < *form_.controls[b].tabIndex;
    });
    focusOrder_.clear();
    for (ControlIndex i : focusable)
        focusOrder_.push_back(widgets_[i]);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

QWidget *QuizWindow::control(ControlIndex index) const
{
    return index < widgets_.size() ? widgets_[index] : nullptr;
}

QWidget *QuizWindow::control(std::string_view name, std::optional<int> index) const
{
    for (ControlIndex i = 0; i < widgets_.size(); ++i)
        if (form_.controls[i].name == name && form_.controls[i].index == index)
            return widgets_[i];
    return nullptr;
}

QRect QuizWindow::toPixels(const ControlSpec &spec) const
{
    return twipsToPixels(spec.left, spec.top, spec.width, spec.height, dpi_);
}

QString QuizWindow::text(ControlIndex index) const
{
    QWidget *widget = control(index);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

bool QuizWindow::holds(ControlIndex index, std::u16string_view text) const
{
    const QStringView wanted(text.data(), qsizetype(text.size()));
    QWidget *widget = control(index);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text() == wanted;
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text() == wanted;
    return wanted.isEmpty();
}

QString QuizWindow::text(std::string_view name) const
{
    return text(indexOf(form_, name).value_or(widgets_.size()));
}

void QuizWindow::setText(ControlIndex index, std::u16string_view text)
{
    QWidget *widget = control(index);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(toQString(text));
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(toQString(text));
}

void QuizWindow::setText(std::string_view name, std::u16string_view text)
{
    setText(indexOf(form_, name).value_or(widgets_.size()), text);
}

std::unique_ptr<QuizWindow> buildWindow(const FormSpec &form)
{
    return std::make_unique<QuizWindow>(form, primaryResolution());
}

void connectProgram(QuizWindow &window, const QuizProgram &program)
{
    const FormSpec &form = window.form();
    nameWindow(window, program.title, form.caption);
    std::optional<Wiring> found = resolveWiring(program);
    if (!found)
        return;
    QWidget *trigger = window.control(found->gradeTrigger);
    QWidget *mark = window.control(found->resultTarget);
    nameGradeTrigger(*trigger, form.controls[found->gradeTrigger]);
    if (found->exitControl)
        nameExitButton(*window.control(*found->exitControl), form.controls[*found->exitControl]);
    nameMarkDisplay(*mark, window.text(found->resultTarget));
    QObject::connect(&window, &QuizWindow::clicked, &window,
                     [&window, mark, scale = program.gradeScale, words = program.wordRuns,
                      wiring = std::move(*found)](ControlIndex clicked) {
                         if (clicked == wiring.gradeTrigger) {
                             runGrading(wiring.answerKey, scale, wiring.resultTarget, window, words);
                             announceMark(*mark, window.text(wiring.resultTarget));
                         } else if (clicked == wiring.exitControl) {
                             exitProgram(window);
                         }
                     });
}

void applyStartPosition(QuizWindow &window)
{
    const FormSpec &form = window.form();
    if (form.startPosition != StartPosition::Manual)
        return;
    // setGeometry places the client area, not the frame, as the design wants.
    const Resolution dpi = window.resolution();
    const QPoint clientTopLeft(twipsToPixels(form.designLeft, dpi.x), twipsToPixels(form.designTop, dpi.y));
    window.setGeometry(QRect(clientTopLeft, window.size()));
}

QPoint placementPosition(QSize screen, QSize outer, const PlacementRule &rule, Resolution dpi)
{
    // Computed in single precision and in twips, then rounded to pixels.
    const float twipsPerPixelX = float(1440.0 / dpi.x);
    const float twipsPerPixelY = float(1440.0 / dpi.y);
    const float left = (float(screen.width()) * twipsPerPixelX - float(outer.width()) * twipsPerPixelX) / 2.0f;
    const float top = (float(screen.height()) * twipsPerPixelY - float(outer.height()) * twipsPerPixelY)
                      / rule.verticalDivisor;
    return {int(std::floor(left / twipsPerPixelX + 0.5f)), int(std::floor(top / twipsPerPixelY + 0.5f))};
}

void applyPlacement(QuizWindow &window, const PlacementRule &rule)
{
    const QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    // Placing the client area, whose offset from the frame is known, is
    // exact on every platform; how a frame position is honoured varies.
    const auto placeFor = [area = screen->geometry(), size = window.size(), rule,
                           dpi = window.resolution()](QMargins frame) {
        const QPoint frameTopLeft = area.topLeft() + placementPosition(area.size(), size.grownBy(frame), rule, dpi);
        return QRect(frameTopLeft + QPoint(frame.left(), frame.top()), size);
    };
    // The native window is made at the place for no frame, so that a window
    // manager that takes only a window's first position still gets it; a
    // frame told before show refines the place before anything is seen.
    window.setGeometry(placeFor(QMargins()));
    const FrameBeforeShow frame = frameMarginsBeforeShow(window);
    // Asked only when it changes: weston's X server takes a move request
    // before show as one to the screen's corner.
    const QRect place = placeFor(frame.margins);
    if (place != window.geometry())
        window.setGeometry(place);
    // Where the window manager would not tell, its frame is known once it has
    // framed the window: one move then, if the frame changes the place.
    if (!frame.told)
        whenFramed(window, [&window, placeFor, place](QMargins framed) {
            const QRect better = placeFor(framed);
            if (better != place)
                window.setGeometry(better);
        });
}

namespace {

// Some window managers maximise a window of fixed size anyway (fluxbox from
// its window menu), which leaves it in a corner of an empty frame: it goes
// back to its size and place at once.
void keepUnmaximised(QuizWindow &window)
{
    if (window.form().borderStyle != FormBorderStyle::FixedSingle || !window.windowHandle())
        return;
    // Queued: the widget learns its new state only after the signal.
    QObject::connect(
        window.windowHandle(), &QWindow::windowStateChanged, &window,
        [&window] {
            if (window.windowState() & Qt::WindowMaximized)
                window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
        },
        Qt::QueuedConnection);
}

}  // namespace

void exitProgram(QuizWindow &window)
{
    window.hide();
    QCoreApplication::exit(0);
}

std::unique_ptr<QuizWindow> showProgram(const QuizProgram &program)
{
    std::unique_ptr<QuizWindow> window = buildWindow(program.form);
    connectProgram(*window, program);
    applyStartPosition(*window);
    if (program.placement)  // the window's Load
        applyPlacement(*window, *program.placement);
    window->show();
    keepUnmaximised(*window);
    if (!window->focusOrder().empty())
        window->focusOrder().front()->setFocus(Qt::OtherFocusReason);
    return window;
}

int runProgram(const QuizProgram &program, int argc, char **argv)
{
    if (const CommandLine line = readCommandLine(argc, argv, toQString(program.title)); line.exitStatus)
        return *line.exitStatus;
    return runChosenProgram(argc, argv, [&program]() -> ChosenProgram { return &program; });
}

int runChosenProgram(int argc, char **argv, const std::function<ChosenProgram()> &choose)
{
    // Arguments are not ours to interpret, and Qt's own (-style, -reverse,
    // -geometry ...) would change the window, so only the program's name
    // reaches the toolkit.
    char fallbackName[] = "quiz";
    char *toolkitArgv[] = {argc > 0 && argv[0] ? argv[0] : fallbackName, nullptr};
    int toolkitArgc = 1;
    // Settled before the toolkit starts, which reads both from the environment.
    preferX11Platform();
    settleSessionBus();
    QApplication app(toolkitArgc, toolkitArgv);
    identifyProgram();
    applyLookAndFeel(app);
    // The toolkit's own texts, such as the text boxes' context menu, in
    // Russian like everything else in the window.
    QTranslator toolkitTexts;
    if (toolkitTexts.load(QLocale(QLocale::Russian), QStringLiteral("qtbase"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        QCoreApplication::installTranslator(&toolkitTexts);

    const ChosenProgram chosen = choose();
    if (const int *status = std::get_if<int>(&chosen))
        return *status;
    const std::unique_ptr<QuizWindow> window = showProgram(*std::get<const QuizProgram *>(chosen));
    return app.exec();
}

}  // namespace quiz
