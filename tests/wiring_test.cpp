// The wiring check that each program's static_assert runs, here on the
// sample quiz with one thing broken at a time; and what it resolves.

#include "sample_program.h"
#include "model/wiring.h"

#include <QTest>

#include <functional>
#include <vector>

using namespace quiz;

namespace {

// The first entry names a text cell and the second a label, so the fault expected below carries
// the name "Label1" and not "Text1".
constexpr CellCheck keyOnALabel[] = {{"Text1", u"д"}, {"Label1", u"а"}};
// Score 1 falls between the bands: the first starts at 2 and the second ends at 0.
constexpr GradeBand scaleWithAGap[] = {{.low = 2, .grade = u"5"}, {.high = 0, .grade = u"2"}};
// The first band already takes every score up to 2, so the second, open from 1 upwards, gets
// nothing unless a score can exceed 2.
constexpr GradeBand scaleWithAHiddenBand[] = {{.high = 2, .grade = u"2"}, {.low = 1, .grade = u"5"}};
constexpr GradeBand scaleBeyondTheKey[] = {{.high = 2, .grade = u"2"}, {.low = 3, .grade = u"5"}};

// The sample's controls with the one of that name changed.
std::vector<ControlSpec> changed(std::string_view name, const std::function<void(ControlSpec &)> &change)
{
    // Works on a fresh copy, so the shared sample stays whole and each row breaks one thing only.
    // A name that matches no control returns the list unchanged, and the row would then test the
    // intact sample.
    std::vector<ControlSpec> controls(sample::program.form.controls.begin(), sample::program.form.controls.end());
    for (ControlSpec &control : controls)
        if (control.name == name)
            change(control);
    return controls;
}

std::vector<ControlSpec> withTabIndex(std::string_view name, std::optional<int> tabIndex)
{
    return changed(name, [=](ControlSpec &control) { control.tabIndex = tabIndex; });
}

}  // namespace

using Breakage = std::function<void(QuizProgram &, std::vector<ControlSpec> &)>;
// Lets QTest store a Breakage in a data column and fetch it again. The macro has to stand at
// global scope, outside the unnamed namespace.
Q_DECLARE_METATYPE(Breakage)

class WiringTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void faultIsNamed_data();
    void faultIsNamed();
    void resolvesToTheNamedControls();
};

// Each row holds a breakage and the fault it should cause. An empty field means the change is
// allowed and no fault is expected; -1 is the number expected where none applies.
void WiringTest::faultIsNamed_data()
{
    QTest::addColumn<Breakage>("breakage");
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("name");
    QTest::addColumn<int>("number");
    // The breakage runs only after this function has returned, so it captures by value. The name
    // is a view, so callers must pass text that lives on, as string literals do. The control list
    // is left untouched.
    const auto set = [](std::string_view QuizProgram::*field, std::string_view name) {
        return Breakage([=](QuizProgram &program, auto &) { program.*field = name; });
    };
    QTest::addRow("misspelt_trigger") << set(&QuizProgram::gradeTrigger, "Comand1") << "gradeTrigger"
                                      << "Comand1" << -1;
    QTest::addRow("trigger_is_a_label") << set(&QuizProgram::gradeTrigger, "Label1") << "gradeTrigger"
                                        << "Label1" << -1;
    // A picture is accepted as the trigger, though a label is not; as the exit control, below, a
    // picture is refused.
    QTest::addRow("picture_triggers") << set(&QuizProgram::gradeTrigger, "Image1") << ""
                                      << "" << -1;
    QTest::addRow("mark_in_a_button") << set(&QuizProgram::markDisplay, "Command1") << "markDisplay"
                                      << "Command1" << -1;
    QTest::addRow("mark_in_a_cell") << set(&QuizProgram::markDisplay, "Text4") << ""
                                    << "" << -1;
    QTest::addRow("exit_is_a_picture") << set(&QuizProgram::exitControl, "Image2") << "exitControl"
                                       << "Image2" << -1;
    // An empty name means the quiz has no exit control, which is allowed.
    QTest::addRow("no_exit") << set(&QuizProgram::exitControl, "") << ""
                             << "" << -1;
    // Elements of a control array don't answer to their shared name alone.
    QTest::addRow("array_element_by_bare_name") << set(&QuizProgram::markDisplay, "Label9") << "markDisplay"
                                                << "Label9" << -1;
    QTest::addRow("key_cell_is_a_label") << Breakage([](QuizProgram &program, auto &) {
        program.answerKey = keyOnALabel;
    }) << "answerKey"
                                         << "Label1" << -1;
    // The counterpart of set for a fault in one control: it fills the list with an altered copy
    // and leaves the program's own fields alone.
    const auto change = [](std::string_view name, std::function<void(ControlSpec &)> how) {
        return Breakage([=](QuizProgram &, auto &controls) { controls = changed(name, how); });
    };
    QTest::addRow("name_twice") << change("Label3", [](ControlSpec &c) { c.name = "Label1"; }) << "name"
                                << "Label1" << -1;
    // A shared name is no duplicate when an array index tells the controls apart, unlike in the
    // row above.
    QTest::addRow("array_elements_apart") << change("Label3",
                                                    [](ControlSpec &c) {
                                                        c.name = "Label9";
                                                        c.arrayIndex = 0;
                                                    })
                                          << ""
                                          << "" << -1;
    // The fault names the child whose parent is wrong, not the parent it asked for.
    QTest::addRow("parent_is_a_label") << change("Label3", [](ControlSpec &c) { c.parent = "Label1"; }) << "parent"
                                       << "Label3" << -1;
    QTest::addRow("parent_missing") << change("Label3", [](ControlSpec &c) { c.parent = "Frame9"; }) << "parent"
                                    << "Label3" << -1;
    QTest::addRow("tab_index_on_a_picture") << change("Image2", [](ControlSpec &c) { c.tabIndex = 12; }) << "tabIndex"
                                            << "Image2" << -1;
    QTest::addRow("tab_index_missing") << change("Frame1", [](ControlSpec &c) { c.tabIndex.reset(); }) << "tabIndex"
                                       << "Frame1" << -1;
    // Index 6 already belongs to another control; the fault gives both the control and the
    // repeated index.
    QTest::addRow("tab_index_twice") << Breakage([](QuizProgram &, auto &controls) {
        controls = withTabIndex("L2", 6);
    }) << "tabIndex"
                                     << "L2" << 6;
    // Moving L2 to 12 vacates 7, the first index missing from the run. No single control is to
    // blame, so the name is empty.
    QTest::addRow("tab_index_gap") << Breakage([](QuizProgram &, auto &controls) { controls = withTabIndex("L2", 12); })
                                   << "tabIndex"
                                   << "" << 7;
    // Here the number is the score left without a grade; in the two rows below it is the position
    // of the faulty band, counted from 0.
    QTest::addRow("score_without_mark") << Breakage([](QuizProgram &program, auto &) {
        program.gradeScale = scaleWithAGap;
    }) << "gradeScale"
                                        << "" << 1;
    QTest::addRow("band_never_reached") << Breakage([](QuizProgram &program, auto &) {
        program.gradeScale = scaleWithAHiddenBand;
    }) << "gradeScale"
                                        << "" << 1;
    QTest::addRow("band_beyond_the_key") << Breakage([](QuizProgram &program, auto &) {
        program.gradeScale = scaleBeyondTheKey;
    }) << "gradeScale"
                                         << "" << 1;
}

void WiringTest::faultIsNamed()
{
    QFETCH(Breakage, breakage);
    QFETCH(QString, field);
    QFETCH(QString, name);
    QFETCH(int, number);
    QuizProgram program = sample::program;
    std::vector<ControlSpec> controls;
    breakage(program, controls);
    // An empty list means the breakage changed only the program, so the sample's controls stay.
    // The vector is declared outside the breakage so that it outlives both checks below.
    if (!controls.empty())
        program.form.controls = controls;
    const WiringFault fault = wiringFault(program);
    QCOMPARE(bool(fault), !field.isEmpty());  // every fault has its kind
    // The length is passed along because a view need not end in a null character.
    QCOMPARE(QString::fromLatin1(fault.field.data(), fault.field.size()), field);
    QCOMPARE(QString::fromLatin1(fault.name.data(), fault.name.size()), name);
    QCOMPARE(fault.number, number);
    // Only a missing or mistyped control leaves a window without routing.
    QCOMPARE(resolveWiring(program).has_value(),
             field != "gradeTrigger" && field != "markDisplay" && field != "exitControl" && field != "answerKey");
}

void WiringTest::resolvesToTheNamedControls()
{
    // The wiring holds positions in this list, not names, so each one is looked up here and
    // compared with the name the sample gives.
    const auto &controls = sample::program.form.controls;
    const std::optional<Wiring> wiring = resolveWiring(sample::program);
    QVERIFY(wiring);
    QCOMPARE(controls[wiring->gradeTrigger].name, "Command1");
    QCOMPARE(controls[wiring->markDisplay].name, "L2");
    QVERIFY(wiring->exitControl);
    QCOMPARE(controls[*wiring->exitControl].name, "Command2");
    // Comes before the loop, which counts by the resolved key: a key that came out too short would
    // otherwise pass.
    QCOMPARE(wiring->answerKey.size(), sample::program.answerKey.size());
    for (std::size_t i = 0; i < wiring->answerKey.size(); ++i) {
        QCOMPARE(controls[wiring->answerKey[i].cell].name, sample::program.answerKey[i].cell);
        QVERIFY(wiring->answerKey[i].expected == sample::program.answerKey[i].expected);
    }
}

// No application object is created, since these checks handle plain data and open no window.
QTEST_APPLESS_MAIN(WiringTest)
#include "wiring_test.moc"
