#pragma once
// The window host: turns a FormSpec into a live window, places it, routes
// clicks to the grading engine or the exit command, and runs the program.
//
// Descriptions are not copied: the window, its controls and its click
// routing refer to the FormSpec and QuizProgram they were made from for as
// long as they live. A built-in program's description is a constant with
// static storage; a quiz read from a file is owned by its QuizDocument
// (quizfile/quiz_document.h), which must outlive every window made from it.

#include "form_spec.h"
#include "grading.h"
#include "quiz_program.h"
#include "twips.h"
#include "wiring.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <variant>
#include <vector>

namespace quiz {

// The live window: owns every control built from the description and gives
// the grading engine access to their texts by position in the description.
class QuizWindow : public QWidget, public TextAccess {
    Q_OBJECT
public:
    QuizWindow(const FormSpec &form, Resolution dpi);

    const FormSpec &form() const { return form_; }
    Resolution resolution() const { return dpi_; }
    // The widget built for a control, or nullptr.
    QWidget *control(ControlIndex index) const;
    QWidget *control(std::string_view name, std::optional<int> index = std::nullopt) const;
    // Focusable controls in keyboard order.
    const std::vector<QWidget *> &focusOrder() const { return focusOrder_; }
    QRect toPixels(const ControlSpec &control) const;

    /// Current text of a TextBox or caption of a Label; empty for others.
    QString text(ControlIndex control) const;
    QString text(std::string_view name) const;
    bool holds(ControlIndex control, std::u16string_view text) const override;
    /// Replaces a TextBox's text or a Label's caption.
    void setText(ControlIndex control, std::u16string_view text) override;
    void setText(std::string_view name, std::u16string_view text);

Q_SIGNALS:
    // A CommandButton or Image was clicked.
    void clicked(quiz::ControlIndex control);

private:
    void buildChildren(std::string_view parentName, QWidget *parentWidget);
    QWidget *createControl(ControlIndex index, QWidget *parent);
    void chainFocus();

    const FormSpec &form_;
    Resolution dpi_;
    std::vector<QWidget *> widgets_;  // one per control of the description, same order
    std::vector<QWidget *> focusOrder_;
};

// Creates the hidden window and all its controls, for the primary screen.
std::unique_ptr<QuizWindow> buildWindow(const FormSpec &form);

// Routes the window's clicks: the grading trigger grades and announces the
// mark, the exit control ends the program, every other click does nothing.
// Also names these controls for screen readers. The names are resolved here,
// once; a program whose wiring does not fit its form gets no routing.
void connectProgram(QuizWindow &window, const QuizProgram &program);

// Puts the window where its start position says, before it is shown.
void applyStartPosition(QuizWindow &window);
// Centres the window's outer frame horizontally and puts the free height
// divided by the rule's divisor above it; never clamps to the screen.
void applyPlacement(QuizWindow &window, const PlacementRule &rule);
// The frame's top-left corner that the rule gives, in screen pixels.
QPoint placementPosition(QSize screen, QSize outer, const PlacementRule &rule, Resolution dpi);

// Closes the window and ends the event loop with status 0.
void exitProgram(QuizWindow &window);

// Start-up of the program's window: built, wired, placed (its Load) and
// shown, with the focus on the first control in keyboard order.
std::unique_ptr<QuizWindow> showProgram(const QuizProgram &program);

// The whole program: builds, places, shows, runs; returns the exit status.
// --help and --version are answered without a window (command_line.h);
// other command-line arguments are ignored.
int runProgram(const QuizProgram &program, int argc, char **argv);

// The program to show, or the exit status to end with instead.
using ChosenProgram = std::variant<const QuizProgram *, int>;
// The same start-up for a program that chooses its quiz once the toolkit is
// up, such as from a file: the chosen program must outlive the event loop.
// The command line is the caller's to read first.
int runChosenProgram(int argc, char **argv, const std::function<ChosenProgram()> &choose);

}  // namespace quiz
