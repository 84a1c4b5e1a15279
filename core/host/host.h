#pragma once
// The window host: makes a quiz window from a program's description, wires
// its clicks to the grading engine or the exit command, attaches what screen
// readers hear, places the window and runs the program.
//
// Descriptions are not copied: the window, its controls and its click
// routing refer to the QuizProgram (and its FormSpec) they were made from for
// as long as the window lives, so the description must outlive the window.
// A compiled program's description is a constant with static storage; a quiz
// read from a file is owned by its QuizDocument (quizfile/quiz_document.h),
// which must outlive every window made from it.

#include "model/grading.h"
#include "model/quiz_program.h"
#include "model/wiring.h"
#include "print/printed_quiz.h"
#include "widgets/clue_view_ahead.h"
#include "widgets/quiz_window.h"

#include <QPoint>
#include <QSize>

#include <functional>
#include <memory>
#include <variant>

namespace quiz {

class CrosswordGrid;

// Creates the hidden window and all its controls, for the primary screen;
// where the words are given, the cells are one grid (widgets/crossword_grid.h).
// beforeControls, where given, is called once the window has its size and
// title, before any control is built.
std::unique_ptr<QuizWindow> buildWindow(const FormSpec &form, std::span<const GridWord> words = {},
                                        const std::function<void(QuizWindow &)> &beforeControls = {});

// Wires the window to its program: a click on the grading control grades
// (gradeWindow), one on the exit control ends the program, every other
// click does nothing; screen readers hear the window (attachAccessibility).
// The names are resolved here, once, unless the program brings them resolved
// (QuizProgram::wiring); a program whose wiring does not fit its form gets no
// routing. earlyClues: the clue list's first view, where its drawing was
// begun before the controls were built (drawClueViewEarly).
void connectProgram(QuizWindow &window, const QuizProgram &program, std::unique_ptr<ClueViewAhead> earlyClues = {});
// Where the window's cells are one grid (a quiz file), the clue list shows
// the current clue and a click on a clue goes to its word; nothing otherwise
// (the built-in quizzes).
void connectClues(QuizWindow &window, const QuizProgram &program, std::unique_ptr<ClueViewAhead> earlyClues = {});
// Clears what the pupil typed, puts the cursor on the first word and the
// mark away: the window as the next pupil meets it.
void restartWindow(QuizWindow &window, const Wiring &wiring);
// Grades the pupil's answers and shows the mark, where the score has one.
void gradeWindow(QuizWindow &window, const Wiring &wiring, const QuizProgram &program);
// Closes the window and ends the event loop with status 0.
void exitProgram(QuizWindow &window);

// Puts the window where its start position says, before it is shown.
void applyStartPosition(QuizWindow &window);
// Centres the window's outer frame horizontally and puts the free height
// divided by the rule's divisor above it; never clamps to the screen. Begun
// once the window has its size, before its controls are built (the native
// window is made then and the window manager asked for its frame); the step
// it returns, run just before show, takes the answer and moves the window.
std::function<void()> startPlacement(QuizWindow &window, const PlacementRule &rule);
// The frame's top-left corner that the rule gives, in screen pixels.
QPoint placementPosition(QSize screen, QSize outer, const PlacementRule &rule, Resolution dpi);
// Undoes a window manager's maximising of a window of fixed size, once shown.
void keepUnmaximised(QuizWindow &window);

// Start-up of the program's window: built, wired, placed by its start
// position and placement rule, and shown, with the focus on the first
// control in keyboard order, or on the first word where the cursor follows
// the words.
std::unique_ptr<QuizWindow> showProgram(const QuizProgram &program,
                                        const std::function<void(QuizWindow &)> &prepare = {});

// The whole program: builds, places, shows, runs; returns the exit status.
// --help, --version and --pdf / --pdf-key are answered without a window
// (command_line.h); other command-line arguments are ignored.
int runProgram(const QuizProgram &program, int argc, char **argv);

// Whether a window can open at all: on a Unix desktop only with a display
// (or a platform chosen by hand); without one the toolkit would abort.
bool canShowWindows();

// The toolkit started as for every program of this project (platform,
// session bus, look, the toolkit's texts in Russian); then body shows its
// windows and runs the event loop, and its status is returned.
int runInToolkit(int argc, char **argv, const std::function<int()> &body);

struct CommandLine;
// Whether the command line asks for PDF documents instead of a window.
bool wantsPdf(const CommandLine &line);
// Writes the documents the command line asks for (--pdf, --pdf-key) without
// a display, the quiz made once for both; the exit status: 0, or 1 with a
// message on stderr when a file could not be written.
int writeRequestedPdfs(int argc, char **argv, const CommandLine &line,
                       const std::function<print::PrintedQuiz()> &makeQuiz);

// The program to show, or the exit status to end with instead.
using ChosenProgram = std::variant<const QuizProgram *, int>;
// The same start-up for a program that chooses its quiz once the toolkit is
// up, such as from a file: the chosen program must outlive the event loop.
// The command line is the caller's to read first.
// prepare, where given, adds to the window what the program offers besides
// its quiz (the quiz player's print command) before it is shown.
int runChosenProgram(int argc, char **argv, const std::function<ChosenProgram()> &choose,
                     const std::function<void(QuizWindow &)> &prepare = {});

}  // namespace quiz
