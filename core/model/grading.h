#pragma once
// Answer checking and grading. Knows nothing of the toolkit: it reads and
// writes the window only through TextAccess, which the host implements and a
// test can fake. Controls are addressed by their place in the form's list,
// found once when the program is wired (wiring.h).

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>

namespace quiz {

// A control's position in FormSpec::controls.
using ControlIndex = std::size_t;

// One graded cell, by name as the description writes it, and the exact text
// it must hold; a quiz that forgives capitals or ё for е lists the other
// texts that count as right too.
struct CellCheck {
    std::string_view cell;
    std::u16string_view expected;
    std::span<const std::u16string_view> alsoRight = {};
};
using AnswerKey = std::span<const CellCheck>;

// A graded cell once its name is resolved to the control.
struct KeyedCell {
    ControlIndex cell = 0;
    std::u16string_view expected;
    std::span<const std::u16string_view> alsoRight = {};
};

// Where a point is a whole word: the key's cells taken in runs of these
// lengths, each run a point when every cell in it is right. Empty: every
// cell is a point.
using WordRuns = std::span<const int>;

// Inclusive score bounds; an unset bound is open.
struct GradeBand {
    std::optional<int> low;
    std::optional<int> high;
    std::u16string_view grade;
};
// Bands are tried in order; the first that holds the score wins.
using GradeScale = std::span<const GradeBand>;

// Name of the Label (caption) or TextBox (text) that shows the mark.
using ResultTarget = std::string_view;

// The window's texts as the grading engine sees them.
class TextAccess {
public:
    virtual ~TextAccess() = default;
    /// Whether the control's current text is exactly this one; a control
    /// without text holds the empty text. Asked rather than read, so that no
    /// text is copied and nothing handed out can go stale.
    virtual bool holds(ControlIndex control, std::u16string_view text) const = 0;
    /// Replaces the text of a TextBox or the caption of a Label.
    virtual void setText(ControlIndex control, std::u16string_view text) = 0;
};

// Number of cells whose text equals the expected one (or another right one)
// character for character; of whole words, with word runs.
int scoreAnswers(std::span<const KeyedCell> key, const TextAccess &window, WordRuns words = {});
constexpr std::optional<std::u16string_view> gradeFor(const GradeScale &scale, int score)
{
    for (const GradeBand &band : scale) {
        const bool aboveLow = !band.low || *band.low <= score;
        const bool belowHigh = !band.high || score <= *band.high;
        if (aboveLow && belowHigh)
            return band.grade;
    }
    return std::nullopt;
}
void showGrade(TextAccess &window, ControlIndex target, std::u16string_view grade);
// Scores, finds the band and shows its mark; with no band the target keeps
// what it holds.
void runGrading(std::span<const KeyedCell> key, const GradeScale &scale, ControlIndex target,
                TextAccess &window, WordRuns words = {});

}  // namespace quiz
