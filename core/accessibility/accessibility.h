#pragma once
// What a screen reader hears of a quiz window: Russian names for the cells and
// for the controls that grade, exit and show the mark, and an announcement of
// every mark the window shows. Nothing of this changes what the window shows.

#include "model/wiring.h"

#include <optional>
#include <span>
#include <string_view>

class QAccessibleInterface;

namespace quiz {

class QuizWindow;

// Lets Qt use our interfaces for crossword cells, pictures and quiz windows.
// Qt keeps the interface it made first for an object, so this comes before
// the first window is built; safe to call more than once.
void installAccessibleInterfaces();

// Makes one window heard, for as long as it lives; once per window. Names the
// window by the quiz's title, or else its caption, and where the wiring is
// given the grading, exit and mark controls, and announces every mark the
// window shows on its display (QuizWindow::markShown).
void attachAccessibility(QuizWindow &window, std::u16string_view title, const std::optional<Wiring> &wiring);

// What a screen reader meets for the control: a quiz file's cell, which
// the grid draws, or the control's own widget; nullptr for neither.
QAccessibleInterface *controlInterface(const QuizWindow &window, ControlIndex control);

// Gives each cell of the words, as its accessible description, the clue of
// every word it is in, so that a screen reader says it after the cell's name.
void describeWords(QuizWindow &window, std::span<const GridWord> words);

}  // namespace quiz
