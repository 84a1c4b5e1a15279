#pragma once
// Answer checking and grading. Knows nothing of the toolkit: it reads and
// writes the window only through TextAccess, which the host implements and a
// test can fake.

#include <optional>
#include <span>
#include <string_view>

namespace quiz {

// One graded cell and the exact text it must hold.
struct CellCheck {
    std::string_view cell;
    std::u16string_view expected;
};
using AnswerKey = std::span<const CellCheck>;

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
    /// Current text of the named control; empty if there is none. The view is
    /// valid until the next call on this object.
    virtual std::u16string_view text(std::string_view name) const = 0;
    /// Replaces the text of a TextBox or the caption of a Label.
    virtual void setText(std::string_view name, std::u16string_view text) = 0;
};

// Number of cells whose text equals the expected one character for character.
int scoreAnswers(const AnswerKey &key, const TextAccess &window);
std::optional<std::u16string_view> gradeFor(const GradeScale &scale, int score);
void showGrade(TextAccess &window, ResultTarget target, std::u16string_view grade);
// Scores, finds the band and shows its mark; with no band the target keeps
// what it holds.
void runGrading(const AnswerKey &key, const GradeScale &scale, ResultTarget target,
                TextAccess &window);

}  // namespace quiz
