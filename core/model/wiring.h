#pragma once
// The wiring of a program: the controls its grading and exit name, by name in
// the description, and the form they sit in. One set of checks (wiringFault)
// serves both kinds of program: a constant one is checked when it is
// compiled (a static_assert of wiringHolds beside it), one made while the
// program runs is checked before its window is made. The wiring is resolved
// to control positions once, with that check (checkWiring) or when a window
// is wired, so that no click looks a name up.

#include "model/quiz_program.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace quiz {

// Which kind of fault a wiring has, for code that tells them apart (a quiz
// file's messages); the text beside it is for the programmer.
enum class WiringProblem : std::uint8_t {
    None,
    WrongControl,  // the wiring names a control that is missing or of the wrong kind
    NameTwice,
    ParentNoFrame,
    TabIndexOnImage,
    TabIndexMissing,
    TabIndexGap,
    TabIndexTwice,
    ScoreWithoutMark,  // number: the score
    BandNeverReached,  // number: the band, counted from 0
};

// What does not fit in a program's wiring: its kind, the field, the name it
// gives (or the number of the score or band), and why. No kind: nothing is
// wrong.
struct WiringFault {
    WiringProblem code = WiringProblem::None;
    std::string_view field;
    std::string_view name;
    std::string_view problem;
    int number = -1;

    constexpr explicit operator bool() const { return code != WiringProblem::None; }
};

namespace detail {

// The form's controls sorted by name, array index and place, so that a name
// is found by a binary search and a name given twice sits beside its twin:
// a quiz file's form has up to a thousand controls, and comparing them
// pairwise was most of what its checks cost.
class ControlNames {
public:
    constexpr explicit ControlNames(const FormSpec &form) : controls_(form.controls), sorted_(form.controls.size())
    {
        for (ControlIndex i = 0; i < sorted_.size(); ++i)
            sorted_[i] = i;
        std::sort(sorted_.begin(), sorted_.end(), [this](ControlIndex a, ControlIndex b) {
            const ControlSpec &x = controls_[a];
            const ControlSpec &y = controls_[b];
            if (const int order = x.name.compare(y.name); order != 0)
                return order < 0;
            if (x.arrayIndex != y.arrayIndex)
                return x.arrayIndex < y.arrayIndex;
            return a < b;
        });
    }

    // The first control in the form with that name and no array index, as
    // indexOf finds it.
    constexpr std::optional<ControlIndex> find(std::string_view name) const
    {
        // Among controls of one name, the one without an array index sorts first.
        const auto found = std::lower_bound(
            sorted_.begin(), sorted_.end(), name,
            [this](ControlIndex i, std::string_view wanted) { return controls_[i].name.compare(wanted) < 0; });
        if (found == sorted_.end() || controls_[*found].name != name || controls_[*found].arrayIndex)
            return std::nullopt;
        return *found;
    }

    // For each control, whether one before it in the form has its name and
    // array index.
    constexpr std::vector<bool> givenEarlier() const
    {
        std::vector<bool> earlier(sorted_.size(), false);
        for (std::size_t i = 1; i < sorted_.size(); ++i) {
            const ControlSpec &previous = controls_[sorted_[i - 1]];
            const ControlSpec &control = controls_[sorted_[i]];
            earlier[sorted_[i]] = previous.name == control.name && previous.arrayIndex == control.arrayIndex;
        }
        return earlier;
    }

    constexpr bool isKind(std::string_view name, ControlKind a, ControlKind b) const
    {
        const auto found = find(name);
        return found && (controls_[*found].kind == a || controls_[*found].kind == b);
    }

private:
    std::span<const ControlSpec> controls_;
    std::vector<ControlIndex> sorted_;
};

constexpr WiringFault controlFault(const QuizProgram &program, const ControlNames &names)
{
    using enum ControlKind;
    if (!names.isKind(program.gradeTrigger, CommandButton, Image))
        return {WiringProblem::WrongControl, "gradeTrigger", program.gradeTrigger, "names no CommandButton or Image"};
    if (!names.isKind(program.markDisplay, Label, TextBox))
        return {WiringProblem::WrongControl, "markDisplay", program.markDisplay, "names no Label or TextBox"};
    if (!program.exitControl.empty() && !names.isKind(program.exitControl, CommandButton, CommandButton))
        return {WiringProblem::WrongControl, "exitControl", program.exitControl, "names no CommandButton"};
    if (!program.restartControl.empty() && !names.isKind(program.restartControl, CommandButton, CommandButton))
        return {WiringProblem::WrongControl, "restartControl", program.restartControl, "names no CommandButton"};
    for (const CellCheck &check : program.answerKey)
        if (!names.isKind(check.cell, TextBox, TextBox))
            return {WiringProblem::WrongControl, "answerKey", check.cell, "names no TextBox"};
    return {};
}

constexpr WiringFault formFault(const FormSpec &form, const ControlNames &names)
{
    const auto &controls = form.controls;
    const std::vector<bool> givenEarlier = names.givenEarlier();
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec &control = controls[i];
        if (givenEarlier[i])
            return {WiringProblem::NameTwice, "name", control.name, "is given to more than one control"};
        if (control.parent != windowParent) {
            const auto parent = names.find(control.parent);
            if (!parent || controls[*parent].kind != ControlKind::Frame)
                return {WiringProblem::ParentNoFrame, "parent", control.name, "of this control names no Frame"};
        }
        const bool takesNoTabIndex = control.kind == ControlKind::Image || control.kind == ControlKind::Shape;
        if (takesNoTabIndex && control.tabIndex)
            return {WiringProblem::TabIndexOnImage, "tabIndex", control.name,
                    "is given to an Image or Shape, which takes no focus"};
        if (!takesNoTabIndex && !control.tabIndex)
            return {WiringProblem::TabIndexMissing, "tabIndex", control.name, "is missing on this control"};
    }
    return {};
}

}  // namespace detail

// The first control the wiring names that is missing or of the wrong kind:
// the grading control is a CommandButton or an Image, the mark display a Label
// or a TextBox, the exit and restart controls (if any) CommandButtons, every cell of the
// answer key a TextBox.
constexpr WiringFault controlFault(const QuizProgram &program)
{
    return detail::controlFault(program, detail::ControlNames(program.form));
}

// A form whose controls contradict each other: a name (with its array
// index) given twice, a parent that is no Frame, a tab index on a control
// that takes no focus (Image, Shape) or none on one of the other kinds.
constexpr WiringFault formFault(const FormSpec &form)
{
    return detail::formFault(form, detail::ControlNames(form));
}

// A tab index that is missing or given twice: they run 0, 1, 2, ... once each.
constexpr WiringFault tabIndexFault(const FormSpec &form)
{
    std::size_t focusable = 0;
    for (const ControlSpec &control : form.controls)
        focusable += control.tabIndex ? 1 : 0;
    // How many controls hold each index that should be there, and the last
    // of them in the form's order, which a fault names.
    std::vector<std::size_t> holders(focusable, 0);
    std::vector<std::string_view> holder(focusable);
    for (const ControlSpec &control : form.controls)
        if (control.tabIndex && *control.tabIndex >= 0 && std::size_t(*control.tabIndex) < focusable) {
            ++holders[std::size_t(*control.tabIndex)];
            holder[std::size_t(*control.tabIndex)] = control.name;
        }
    for (std::size_t wanted = 0; wanted < focusable; ++wanted) {
        if (holders[wanted] == 0)
            return {WiringProblem::TabIndexGap,
                    "tabIndex",
                    {},
                    "is given to no control: the tab indexes have a gap",
                    int(wanted)};
        if (holders[wanted] > 1)
            return {WiringProblem::TabIndexTwice, "tabIndex", holder[wanted], "is given to more than one control",
                    int(wanted)};
    }
    return {};
}

// A score without a mark, or a band that gives none: with the bands tried in
// order, every score from 0 to the most points (graded cells, or words
// where whole words count) gets a mark and every band decides at least one.
constexpr WiringFault scaleFault(const QuizProgram &program)
{
    const int maximum = mostPoints(program);
    for (int score = 0; score <= maximum; ++score)
        if (!gradeFor(program.gradeScale, score))
            return {WiringProblem::ScoreWithoutMark, "gradeScale", {}, "gives this score no mark", score};
    for (std::size_t band = 0; band < program.gradeScale.size(); ++band) {
        bool decides = false;
        for (int score = 0; score <= maximum && !decides; ++score)
            decides = gradeFor(program.gradeScale.first(band + 1), score)
                      && !gradeFor(program.gradeScale.first(band), score);
        if (!decides)
            return {WiringProblem::BandNeverReached,
                    "gradeScale",
                    {},
                    "has this band (counted from 0), which no score reaches",
                    int(band)};
    }
    return {};
}

// The controls of the wiring, found in the form.
struct Wiring {
    ControlIndex gradeTrigger = 0;
    ControlIndex markDisplay = 0;
    std::optional<ControlIndex> exitControl;
    std::optional<ControlIndex> restartControl;
    std::vector<KeyedCell> answerKey;

    friend constexpr bool operator==(const Wiring &, const Wiring &) = default;
};

namespace detail {

constexpr WiringFault wiringFault(const QuizProgram &program, const ControlNames &names)
{
    if (const WiringFault fault = controlFault(program, names))
        return fault;
    if (const WiringFault fault = formFault(program.form, names))
        return fault;
    if (const WiringFault fault = tabIndexFault(program.form))
        return fault;
    return scaleFault(program);
}

// The wiring's controls, where controlFault has found none missing.
constexpr Wiring resolvedWiring(const QuizProgram &program, const ControlNames &names)
{
    const auto optionalControl = [&names](std::string_view name) {
        return name.empty() ? std::nullopt : names.find(name);
    };
    Wiring wiring{
        .gradeTrigger = *names.find(program.gradeTrigger),
        .markDisplay = *names.find(program.markDisplay),
        .exitControl = optionalControl(program.exitControl),
        .restartControl = optionalControl(program.restartControl),
        .answerKey = {},
    };
    wiring.answerKey.reserve(program.answerKey.size());
    for (const CellCheck &check : program.answerKey)
        wiring.answerKey.push_back({*names.find(check.cell), check.expected});
    return wiring;
}

constexpr std::optional<Wiring> resolveWiring(const QuizProgram &program, const ControlNames &names)
{
    if (controlFault(program, names))
        return std::nullopt;
    return resolvedWiring(program, names);
}

}  // namespace detail

// The first fault of the wiring, of any of the kinds above. The same check
// serves a program compiled in (wiringHolds) and one made at run time.
constexpr WiringFault wiringFault(const QuizProgram &program)
{
    return detail::wiringFault(program, detail::ControlNames(program.form));
}

// The wiring resolved, or nothing when it names a control that is missing or
// of the wrong kind (which a compiled program does not: see wiringHolds).
constexpr std::optional<Wiring> resolveWiring(const QuizProgram &program)
{
    return detail::resolveWiring(program, detail::ControlNames(program.form));
}

// Both at once, with the names sorted once: a program made at run time is
// checked before its window is made and wired with the same lookups after.
struct CheckedWiring {
    WiringFault fault;
    std::optional<Wiring> wiring;  // wherever it resolves, also beside a fault of another kind
};

inline CheckedWiring checkWiring(const QuizProgram &program)
{
    const detail::ControlNames names(program.form);
    const WiringFault fault = detail::wiringFault(program, names);
    // A missing or mistyped control is the one fault that leaves nothing to
    // resolve, and it is found first.
    if (fault.code == WiringProblem::WrongControl)
        return {fault, std::nullopt};
    return {fault, detail::resolvedWiring(program, names)};
}

namespace detail {

// A text as a template argument, so that a compiler error can show it.
template <std::size_t N>
struct ShownText {
    char chars[N + 1]{};
    consteval ShownText(std::string_view text)
    {
        for (std::size_t i = 0; i < N; ++i)
            chars[i] = text[i];
    }
};

template <ShownText Field, ShownText Name, ShownText Problem, int Number>
constexpr bool noFault = false;

// Instantiated only for a fault, and then fails to compile: the compiler's
// message shows the field, the name, the problem and the number.
template <ShownText Field, ShownText Name, ShownText Problem, int Number>
struct WiringFaultFound {
    static_assert(
        noFault<Field, Name, Problem, Number>,
        "the program's wiring does not fit its form: WiringFaultFound<field, name, problem, number> above says where");
};

}  // namespace detail

// True, or a compile error that names what does not fit. Put beside each
// program: static_assert(quiz::wiringHolds<program>());
template <const QuizProgram &program>
consteval bool wiringHolds()
{
    constexpr WiringFault fault = wiringFault(program);
    if constexpr (bool(fault)) {
        (void)detail::WiringFaultFound<detail::ShownText<fault.field.size()>(fault.field),
                                       detail::ShownText<fault.name.size()>(fault.name),
                                       detail::ShownText<fault.problem.size()>(fault.problem), fault.number>{};
        return false;
    }
    return true;
}

}  // namespace quiz
