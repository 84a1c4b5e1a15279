/*
 * Builds one small crossword quiz entirely from compile-time constants, using controls of several
 * kinds with varied styles, fonts and positions. The cells and the grid description are merged
 * with the hand-placed controls into one list, while the answer key is derived from those same
 * cells. The quiz description then ties the list, key and grade bands together, and a compile-time
 * check closes the file. Controls refer to one another by name strings, so renaming one means
 * changing each string that mentions it.
 */
#include "sample_program.h"

#include "model/grid.h"
#include "model/wiring.h"

namespace sample {

using namespace quiz;

namespace {

constexpr CellStyle plain{.backColor = rgb(0xFFFFFF), .foreColor = rgb(0x000000)};
// Swaps the colours of the plain style and sets the keyword flag; the two cells using it, Text1
// and Text2, are also the ones that give an expected letter.
constexpr CellStyle keyword{.backColor = rgb(0x000000), .foreColor = rgb(0xFFFFFF), .keyword = true};

// The parent string has to match the frame named Frame1 among the hand-placed controls below.
constexpr GridSpec grid{
    .parent = "Frame1",
    .left = 240,
    .top = 360,
    .font = {.face = "Times New Roman", .size = 18, .bold = true},
};

// A two-row grid: the first row's middle cells form the keyword "да".
constexpr auto cells = std::to_array<GridCell>({
    {.name = "Text3", .column = 0, .row = 0, .style = plain, .text = u"1", .tabIndex = 2},
    {.name = "Text1", .column = 1, .row = 0, .style = keyword, .expected = u"д", .tabIndex = 0},
    {.name = "Text2", .column = 2, .row = 0, .style = keyword, .expected = u"а", .tabIndex = 1},
    {.name = "Text4", .column = 1, .row = 1, .style = plain, .tabIndex = 3},
});
constexpr CellRun stacking[] = {{4, 1}};

// Tab indexes carry on from the cells, which use 0 to 3: Frame1 takes 4 and the rest run to 11
// without repeats, so a new control should start at 12. Several positions cross an edge on purpose
// of layout: Label3 starts 240 above the top of Frame2, and Label9 ends at 1200 + 1500 = 2700,
// which is 300 past that frame's width of 2400. Label1 is transparent and shares its top left
// corner with Image1.
constexpr auto others = std::to_array<ControlSpec>({
    {.kind = ControlKind::CommandButton,
     .name = "Command1",
     .left = 240,
     .top = 3600,
     .width = 1695,
     .height = 615,
     .tabIndex = 5,
     .caption = u" Оценка:",
     .backColor = rgb(0xFFFFFF),
     .font = FontSpec{.face = "Times New Roman", .size = 11.25, .bold = true, .italic = true, .underline = true},
     .style = ButtonStyle::Graphical},
    {.kind = ControlKind::CommandButton,
     .name = "Command2",
     .left = 4560,
     .top = 3600,
     .width = 1095,
     .height = 615,
     .tabIndex = 6,
     .caption = u"Выход",
     .font = FontSpec{.face = "Arial", .size = 9.75}},
    {.kind = ControlKind::Label,
     .name = "L2",
     .left = 1920,
     .top = 3600,
     .width = 735,
     .height = 615,
     .tabIndex = 7,
     .backColor = rgb(0xFFFFFF),
     .foreColor = rgb(0xC00000),
     .font = FontSpec{.face = "Times New Roman", .size = 24, .bold = true, .italic = true},
     .alignment = Alignment::Center,
     .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Shape,
     .name = "Shape1",
     .left = 360,
     .top = 3720,
     .width = 2415,
     .height = 615,
     .backColor = rgb(0x404040)},
    {.kind = ControlKind::Label,
     .name = "Label1",
     .left = 3000,
     .top = 1800,
     .width = 2700,
     .height = 900,
     .tabIndex = 8,
     .caption = u"Светит ярко над рекой полная луна ночью тихой и глухой",
     .foreColor = rgb(0xFFFFFF),
     .font = FontSpec{.face = "Times New Roman", .size = 12},
     .alignment = Alignment::Right,
     .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Image,
     .name = "Image1",
     .left = 3000,
     .top = 1800,
     .width = 2700,
     .height = 1500,
     .picture = ":/sample/quarters.svg",
     .borderStyle = BorderStyle::FixedSingle,
     .stretch = true},
    {.kind = ControlKind::Image, .name = "Image2", .left = 5700, .top = 0, .width = 300, .height = 300},
    {.kind = ControlKind::Frame,
     .name = "Frame1",
     .left = 0,
     .top = 0,
     .width = 2400,
     .height = 1500,
     .tabIndex = 4,
     .caption = u"Frame1",
     .backColor = rgb(0x404040),
     .borderStyle = BorderStyle::None},
    {.kind = ControlKind::Label,
     .name = "Label3",
     .parent = "Frame2",
     .left = 120,
     .top = -240,
     .width = 1500,
     .height = 480,
     .tabIndex = 10,
     .caption = u"верх",
     .backColor = rgb(0xFFFF00)},
    {.kind = ControlKind::Label,
     .name = "Label9",
     .arrayIndex = 1,
     .parent = "Frame2",
     .left = 1200,
     .top = 240,
     .width = 1500,
     .height = 480,
     .tabIndex = 11,
     .caption = u"край",
     .backColor = rgb(0x00FF00),
     .foreColor = systemColor(SystemColor::WindowFrame)},
    {.kind = ControlKind::Frame,
     .name = "Frame2",
     .left = 2880,
     .top = -120,
     .width = 2400,
     .height = 1200,
     .tabIndex = 9,
     .caption = u"Рамка",
     .backColor = rgb(0xFF80FF)},
});

// The count is a template argument, so it must be known at compile time, which is why the cells
// have to stay constexpr.
constexpr auto key = answerKeyOf<gradedCount(cells)>(cells);

// Two cells expect a letter, so the bands cover 2, 1 and 0; a third such cell would need a band
// for 3.
constexpr GradeBand bands[] = {
    {.low = 2, .high = 2, .grade = u"5"},
    {.low = 1, .high = 1, .grade = u"3"},
    {.high = 0, .grade = u"2"},
};

constexpr auto controls = withGrid(grid, cells, stacking, others);

}  // namespace

// The mark display, grade trigger and exit control are names from the hand-placed list: the label
// L2 and the two command buttons.
constexpr QuizProgram program{
    .form = {
        .caption = u"",
        .clientWidth = 6000,
        .clientHeight = 4500,
        .startPosition = StartPosition::SystemDefault,
        .backColor = rgb(0xAACAF4),
        .borderStyle = FormBorderStyle::FixedSingle,
        .controls = controls,
    },
    .placement = PlacementRule{.verticalDivisor = 3.0f},
    .answerKey = key,
    .gradeScale = bands,
    .markDisplay = "L2",
    .gradeTrigger = "Command1",
    .exitControl = "Command2",
    .title = u"Пробный кроссворд",
};
// Stops the build when the check returns false, and needs the whole program to remain a constant
// expression.
static_assert(wiringHolds<program>());

}  // namespace sample
