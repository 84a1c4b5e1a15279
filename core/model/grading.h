#pragma once
// Answer checking and grading. Knows nothing of the toolkit: it reads the
// pupil's answers only through AnswerSheet, which the window implements and a
// test can fake, and hands back the score and the mark; showing the mark is
// the window's business. Controls are addressed by their place in the form's
// list, found once when the program is wired (wiring.h).

#include "model/form_spec.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quiz {

// One graded cell, by name as the description writes it, and the exact text
// it must hold.
struct CellCheck {
    std::string_view cell;
    std::u16string_view expected;
};
using AnswerKey = std::span<const CellCheck>;

// A graded cell once its name is resolved to the control.
struct KeyedCell {
    ControlIndex cell = 0;
    std::u16string_view expected;
};

// Inclusive score bounds; an unset bound is open.
struct GradeBand {
    std::optional<int> low;
    std::optional<int> high;
    std::u16string_view grade;
};
// Bands are tried in order; the first that holds the score wins.
using GradeScale = std::span<const GradeBand>;

// How a cell's text is compared with the text it must hold. Every quiz
// compares exactly; a looser rule is one more value here and one more case
// in answerMatches.
enum class Comparison : std::uint8_t { Exact };

constexpr bool answerMatches(std::u16string_view given, std::u16string_view expected, Comparison rule)
{
    switch (rule) {
    case Comparison::Exact:
        return given == expected;
    }
    return false;
}

// The pupil's answers as the grading engine reads them: nothing more.
class AnswerSheet {
public:
    virtual ~AnswerSheet() = default;
    /// Whether the cell's current text matches the expected one under the
    /// rule (answerMatches); a control without text holds the empty text.
    /// Asked rather than read, so that no text is copied and nothing handed
    /// out can go stale.
    virtual bool matches(ControlIndex cell, std::u16string_view expected, Comparison rule) const = 0;
};

// What one grading gives: the number of cells that hold their answer and the
// mark of the band that score falls in, if any.
struct GradingResult {
    int score = 0;
    std::optional<std::u16string_view> mark;

    friend constexpr bool operator==(const GradingResult &, const GradingResult &) = default;
};

// Number of cells whose text matches the expected one.
int scoreAnswers(std::span<const KeyedCell> key, const AnswerSheet &answers,
                 Comparison rule = Comparison::Exact);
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
// Scores the answers and finds the band of the score.
GradingResult gradeAnswers(std::span<const KeyedCell> key, const GradeScale &scale, const AnswerSheet &answers,
                           Comparison rule = Comparison::Exact);

}  // namespace quiz
