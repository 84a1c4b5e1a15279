// A small quiz written as a quiz author writes one, which compiles as it
// stands; each FAULT_... macro breaks it in one way that its author could
// (tests/CMakeLists.txt compiles it once per fault and expects the
// compiler's error to name what is wrong).

#include "model/grid.h"
#include "model/wiring.h"

namespace broken {

using namespace quiz;

constexpr CellStyle plain{};

// The parent is given by name alone; Frame1 itself stands last in others.
constexpr GridSpec grid{.parent = "Frame1", .font = {.face = "Arial", .size = 12}};

// Three cells of one word; the first two are graded.
constexpr auto cells = std::to_array<GridCell>({
#if defined(FAULT_CELL_NAME)
    {.name = "Cell1", .column = 0, .style = plain, .expected = u"д", .tabIndex = 0},
#else
    {.name = "Text1", .column = 0, .style = plain, .expected = u"д", .tabIndex = 0},
#endif
        {.name = "Text2", .column = 1, .style = plain, .expected = u"а", .tabIndex = 1},
        {.name = "Text3", .column = 2, .style = plain, .tabIndex = 2},
});

#if defined(FAULT_STACKING_UNKNOWN_CELL)
// A run takes in both its ends: 3, 2 and 9 are as many numbers as there are cells, so only the
// unknown 9 is at fault.
constexpr CellRun stacking[] = {{3, 2}, {9, 9}};
#elif defined(FAULT_STACKING_TOO_MANY)
constexpr CellRun stacking[] = {{3, 1}, {9, 9}};
#elif defined(FAULT_STACKING_LEAVES_OUT)
constexpr CellRun stacking[] = {{3, 2}};
#elif defined(FAULT_STACKING_TWICE)
// Three numbers again, 3, 2 and 2, so a count alone would not show that Text2 comes twice and
// Text1 not at all.
constexpr CellRun stacking[] = {{3, 2}, {2, 2}};
#else
// A run may count down: this one is Text3, Text2, Text1, each cell once.
constexpr CellRun stacking[] = {{3, 1}};
#endif

// Tab indexes go on from the cells' 0 to 2 with no gap or repeat, whatever the order here:
// Command1 3, Label1 4, Frame1 5, Label2 6. Label1 has no caption because the mark is shown in it.
constexpr auto others = std::to_array<ControlSpec>({
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = 0,
     .top = 1600,
     .width = 1200,
     .height = 400,
#if defined(FAULT_TAB_INDEX_TWICE)
     .tabIndex = 2,
     .caption = u"Оценка"},
#elif defined(FAULT_TAB_INDEX_GAP)
     .tabIndex = 4,
     .caption = u"Оценка"},
#else
     .tabIndex = 3, .caption = u"Оценка"},
#endif
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 1500,
     .top = 1600,
     .width = 600,
     .height = 400,
     .tabIndex = 4},
#if defined(FAULT_NAME_TWICE)
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 0,
     .top = 2000,
     .width = 2400,
     .height = 400,
#else
    {.kind = ControlKind::Label,
     .name = "Label2",
     .left = 0,
     .top = 2000,
     .width = 2400,
     .height = 400,
#endif
     .tabIndex = 6,
     .caption = u"Слово из трёх букв"},
#if defined(FAULT_PARENT_NO_FRAME)
    {.kind = ControlKind::Frame,
     .name = "Frame1",
     .parent = "Label1",
     .width = 1800,
     .height = 1500,
#else
    {.kind = ControlKind::Frame,
     .name = "Frame1",
     .width = 1800,
     .height = 1500,
#endif
     .tabIndex = 5},
});

constexpr auto controls = withGrid(grid, cells, stacking, others);

#if defined(FAULT_KEY_SIZE)
constexpr auto key = answerKeyOf<gradedCount(cells) - 1>(cells);
#else
// The size is a template argument because a function cannot size its result by a parameter's
// value; here it is 2, for Text1 and Text2.
constexpr auto key = answerKeyOf<gradedCount(cells)>(cells);
#endif

#if defined(FAULT_SCORE_WITHOUT_MARK)
// Two graded cells score 0, 1 or 2, and 1 falls between these bands.
constexpr GradeBand bands[] = {{.low = 2, .grade = u"5"}, {.high = 0, .grade = u"2"}};
#elif defined(FAULT_BAND_NEVER_REACHED)
// The middle band has no bounds, so it takes 1 and 0 before the last one is reached.
constexpr GradeBand bands[] = {{.low = 2, .grade = u"5"}, {.grade = u"2"}, {.low = 1, .grade = u"3"}};
#else
// The first band that fits wins, so the one without bounds must stand last: 2 gives "5", 1 gives
// "3", 0 gives "2".
constexpr GradeBand bands[] = {{.low = 2, .grade = u"5"}, {.low = 1, .grade = u"3"}, {.grade = u"2"}};
#endif

#if defined(FAULT_KEY_CELL_NOT_A_TEXT_BOX)
// Written by hand, since a key drawn from the cells could not name a label.
constexpr CellCheck answerKey[] = {{"Text1", u"д"}, {"Label1", u"а"}};
#endif

constexpr QuizProgram program
{
    .form = {.caption = u"Проба", .clientWidth = 2400, .clientHeight = 2400, .controls = controls},
#if defined(FAULT_KEY_CELL_NOT_A_TEXT_BOX)
    .answerKey = answerKey,
#else
    .answerKey = key,
#endif
    .gradeScale = bands,
#if defined(FAULT_MARK_DISPLAY_A_BUTTON)
    .markDisplay = "Command1",
#else
    .markDisplay = "Label1",
#endif
#if defined(FAULT_MISSPELT_TRIGGER)
    .gradeTrigger = "Comand1",
#else
    .gradeTrigger = "Command1",
#endif
#if defined(FAULT_EXIT_NOT_A_BUTTON)
    .exitControl = "Label1",
#else
    .exitControl = "",
#endif
    .title = u"Проба",
};
// Checked while compiling, so nothing here has to be run.
static_assert(wiringHolds<program>());

}  // namespace broken
