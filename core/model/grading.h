#pragma once
// Answer checking and grading. Knows nothing of the toolkit: it reads the
// pupil's answers only through AnswerSheet, which the window implements and a
// test can fake, and hands back the score and the mark; showing the mark is
// the window's business. Controls are addressed by their place in the form's
// list, found once when the program is wired (wiring.h).

#include "model/form_spec.h"
#include "model/letter_case.h"

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quiz {

// One graded cell, by name as the description writes it, and the text it
// must hold.
struct CellCheck {
    std::string_view cell;
    std::u16string_view expected;
};
using AnswerKey = std::span<const CellCheck>;

// A graded cell once its name is resolved to the control.
struct KeyedCell {
    ControlIndex cell = 0;
    std::u16string_view expected;

    friend constexpr bool operator==(const KeyedCell &, const KeyedCell &) = default;
};

// Where a point is a whole word: the key's cells taken in runs of these
// lengths, each run a point when every cell in it is right (a cell where
// two words cross is in the key once for each). Empty: every cell is a point.
using WordRuns = std::span<const int>;

// Inclusive score bounds; an unset bound is open.
struct GradeBand {
    std::optional<int> low;
    std::optional<int> high;
    std::u16string_view grade;
};
// Bands are tried in order; the first that holds the score wins.
using GradeScale = std::span<const GradeBand>;

// How a cell's text is compared with the text it must hold. The built-in
// quizzes compare exactly; a quiz file may forgive capitals (Latin and
// Cyrillic letters, letter_case.h), ё for е, or both. A looser rule is one
// more value here and one more case in comparedLetter.
enum class Comparison : std::uint8_t { Exact, IgnoreCase, YoIsYe, IgnoreCaseYoIsYe };

// A letter as the rule sees it: two letters match when these are equal.
constexpr char16_t comparedLetter(char16_t letter, Comparison rule)
{
    switch (rule) {
    case Comparison::Exact:
        return letter;
    case Comparison::IgnoreCase:
        return lowerLetter(letter);
    case Comparison::YoIsYe:
        return yoAsYe(letter);
    case Comparison::IgnoreCaseYoIsYe:
        return yoAsYe(lowerLetter(letter));
    }
    return letter;
}

constexpr bool answerMatches(std::u16string_view given, std::u16string_view expected, Comparison rule)
{
    if (rule == Comparison::Exact || given.size() != expected.size())
        return given == expected;
    for (std::size_t i = 0; i < given.size(); ++i)
        if (comparedLetter(given[i], rule) != comparedLetter(expected[i], rule))
            return false;
    return true;
}

// How the key earns points: every cell compared under one rule, and each
// cell a point or, with word runs, each whole word.
struct Scoring {
    Comparison comparison = Comparison::Exact;
    WordRuns words = {};
};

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

// What one grading gives: the points earned and the mark of the band that
// score falls in, if any.
struct GradingResult {
    int score = 0;
    std::optional<std::u16string_view> mark;

    friend constexpr bool operator==(const GradingResult &, const GradingResult &) = default;
};

// Points earned: cells whose text matches the expected one or, with word
// runs, words whose every cell does.
int scoreAnswers(std::span<const KeyedCell> key, const AnswerSheet &answers, const Scoring &scoring = {});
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
                           const Scoring &scoring = {});

}  // namespace quiz
