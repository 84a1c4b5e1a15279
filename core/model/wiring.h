#pragma once
// The wiring of a program: the controls its grading and exit name, by name in
// the description, and the form they sit in. One set of checks (wiringFault)
// serves both kinds of program: a constant one is checked when it is
// compiled (a static_assert of wiringHolds beside it), one made while the
// program runs is checked before its window is made. The wiring is resolved
// to control positions once when a window is wired, so that no click looks a
// name up.

#include "model/quiz_program.h"

#include <cstddef>
#include <cstdint>
#include <optional>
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

constexpr bool isKind(const FormSpec &form, std::string_view name, ControlKind a, ControlKind b)
{
    const auto found = indexOf(form, name);
    return found && (form.controls[*found].kind == a || form.controls[*found].kind == b);
}

}  // namespace detail

// The first control the wiring names that is missing or of the wrong kind:
// the grading control is a CommandButton or an Image, the mark display a Label
// or a TextBox, the exit and restart controls (if any) CommandButtons, every cell of the
// answer key a TextBox.
constexpr WiringFault controlFault(const QuizProgram &program)
{
    using enum ControlKind;
    const FormSpec &form = program.form;
    if (!detail::isKind(form, program.gradeTrigger, CommandButton, Image))
        return {WiringProblem::WrongControl, "gradeTrigger", program.gradeTrigger, "names no CommandButton or Image"};
    if (!detail::isKind(form, program.markDisplay, Label, TextBox))
        return {WiringProblem::WrongControl, "markDisplay", program.markDisplay, "names no Label or TextBox"};
    if (!program.exitControl.empty() && !detail::isKind(form, program.exitControl, CommandButton, CommandButton))
        return {WiringProblem::WrongControl, "exitControl", program.exitControl, "names no CommandButton"};
    if (!program.restartControl.empty() && !detail::isKind(form, program.restartControl, CommandButton, CommandButton))
        return {WiringProblem::WrongControl, "restartControl", program.restartControl, "names no CommandButton"};
    for (const CellCheck &check : program.answerKey)
        if (!detail::isKind(form, check.cell, TextBox, TextBox))
            return {WiringProblem::WrongControl, "answerKey", check.cell, "names no TextBox"};
    return {};
}

// A form whose controls contradict each other: a name (with its array
// index) given twice, a parent that is no Frame, a tab index on a control
// that takes no focus (Image, Shape) or none on one of the other kinds.
constexpr WiringFault formFault(const FormSpec &form)
{
    const auto &controls = form.controls;
    for (std::size_t i = 0; i < controls.size(); ++i) {
        const ControlSpec &control = controls[i];
        for (std::size_t j = 0; j < i; ++j)
            if (controls[j].name == control.name && controls[j].arrayIndex == control.arrayIndex)
                return {WiringProblem::NameTwice, "name", control.name, "is given to more than one control"};
        if (control.parent != windowParent) {
            const ControlSpec *parent = findControl(form, control.parent);
            if (!parent || parent->kind != ControlKind::Frame)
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

// A tab index that is missing or given twice: they run 0, 1, 2, ... once each.
constexpr WiringFault tabIndexFault(const FormSpec &form)
{
    std::size_t focusable = 0;
    for (const ControlSpec &control : form.controls)
        focusable += control.tabIndex ? 1 : 0;
    for (std::size_t wanted = 0; wanted < focusable; ++wanted) {
        std::size_t holders = 0;
        std::string_view holder;
        for (const ControlSpec &control : form.controls)
            if (control.tabIndex && *control.tabIndex == int(wanted)) {
                ++holders;
                holder = control.name;
            }
        if (holders == 0)
            return {WiringProblem::TabIndexGap,
                    "tabIndex",
                    {},
                    "is given to no control: the tab indexes have a gap",
                    int(wanted)};
        if (holders > 1)
            return {WiringProblem::TabIndexTwice, "tabIndex", holder, "is given to more than one control", int(wanted)};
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

// The first fault of the wiring, of any of the kinds above. The same check
// serves a program compiled in (wiringHolds) and one made at run time.
constexpr WiringFault wiringFault(const QuizProgram &program)
{
    if (const WiringFault fault = controlFault(program))
        return fault;
    if (const WiringFault fault = formFault(program.form))
        return fault;
    if (const WiringFault fault = tabIndexFault(program.form))
        return fault;
    return scaleFault(program);
}

// The controls of the wiring, found in the form.
struct Wiring {
    ControlIndex gradeTrigger = 0;
    ControlIndex markDisplay = 0;
    std::optional<ControlIndex> exitControl;
    std::optional<ControlIndex> restartControl;
    std::vector<KeyedCell> answerKey;
};

// The wiring resolved, or nothing when it names a control that is missing or
// of the wrong kind (which a compiled program does not: see wiringHolds).
constexpr std::optional<Wiring> resolveWiring(const QuizProgram &program)
{
    if (controlFault(program))
        return std::nullopt;
    Wiring wiring{
        .gradeTrigger = *indexOf(program.form, program.gradeTrigger),
        .markDisplay = *indexOf(program.form, program.markDisplay),
        .exitControl = program.exitControl.empty() ? std::nullopt : indexOf(program.form, program.exitControl),
        .restartControl = program.restartControl.empty() ? std::nullopt : indexOf(program.form, program.restartControl),
        .answerKey = {},
    };
    wiring.answerKey.reserve(program.answerKey.size());
    for (const CellCheck &check : program.answerKey)
        wiring.answerKey.push_back({*indexOf(program.form, check.cell), check.expected});
    return wiring;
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
