/*
 * Describes a crossword as compile-time data: 36 letter cells, the controls around them, the
 * answer key, the grade scale and the window that holds it all. The cell table feeds both the
 * screen and the mark: withGrid merges the cells with the other controls, and answerKeyOf takes
 * the graded cells and their letters from the same table. The program constant gathers the results
 * and is the one name here that other code can reach; quiz::runProgram is given it to run.
 * Controls refer to each other by name alone, so renaming one means changing each string that
 * mentions it.
 */
#include "space_keyword.h"

#include "model/grid.h"
#include "model/wiring.h"

namespace space_keyword {

using namespace quiz;

namespace {

// Ordinary answer cells, and the black cells of the vertical keyword.
constexpr CellStyle plain{.backColor = rgb(0xFFFFFF), .foreColor = rgb(0x000000)};
// The style sits on exactly the seven cells that carry an expected letter. Colour and letter are
// separate settings in the cell table, so moving a cell into or out of the keyword means changing
// both; the test expects the black cells and the key's cells to be the same ones.
constexpr CellStyle keyword{.backColor = rgb(0x000000), .foreColor = rgb(0xFFFFFF), .keyword = true};

// Positions count from the frame, not from the window, so moving Frame1 moves the cells with it.
// Columns and rows lie 480 twips apart: Text1 in column 3 stands at 240 + 3 * 480 = 1680. Eight
// columns reach 240 + 8 * 480 = 4080 and seven rows 360 + 7 * 480 = 3720, which fits the frame's
// 4335 by 3975; a ninth column would reach 4560 and stick out.
constexpr GridSpec grid{
    .parent = "Frame1",
    .left = 240,
    .top = 360,
    .font = {.face = "Times New Roman", .size = 18, .bold = true},
};

// Six horizontal words cross the keyword in column 3, which reads "спираль"
// from top to bottom. A clue number stands in the first cell of its word.
constexpr auto cells = std::to_array<GridCell>({
    {.name = "Text8", .column = 1, .row = 0, .style = plain, .text = u"1", .tabIndex = 9},
    {.name = "Text9", .column = 2, .row = 0, .style = plain, .tabIndex = 10},
    {.name = "Text1", .column = 3, .row = 0, .style = keyword, .expected = u"с", .tabIndex = 2},
    {.name = "Text10", .column = 4, .row = 0, .style = plain, .tabIndex = 11},
    {.name = "Text11", .column = 5, .row = 0, .style = plain, .tabIndex = 12},
    {.name = "Text12", .column = 6, .row = 0, .style = plain, .tabIndex = 13},

    {.name = "Text13", .column = 2, .row = 1, .style = plain, .text = u"2", .tabIndex = 14},
    {.name = "Text2", .column = 3, .row = 1, .style = keyword, .expected = u"п", .tabIndex = 3},
    {.name = "Text14", .column = 4, .row = 1, .style = plain, .tabIndex = 15},
    {.name = "Text15", .column = 5, .row = 1, .style = plain, .tabIndex = 16},
    {.name = "Text16", .column = 6, .row = 1, .style = plain, .tabIndex = 17},
    {.name = "Text17", .column = 7, .row = 1, .style = plain, .tabIndex = 18},

    {.name = "Text22", .column = 0, .row = 2, .style = plain, .text = u"3", .tabIndex = 23},
    {.name = "Text21", .column = 1, .row = 2, .style = plain, .tabIndex = 22},
    {.name = "Text20", .column = 2, .row = 2, .style = plain, .tabIndex = 21},
    {.name = "Text3", .column = 3, .row = 2, .style = keyword, .expected = u"и", .tabIndex = 4},
    {.name = "Text19", .column = 4, .row = 2, .style = plain, .tabIndex = 20},
    {.name = "Text18", .column = 5, .row = 2, .style = plain, .tabIndex = 19},
    {.name = "Text26", .column = 6, .row = 2, .style = plain, .tabIndex = 27},
    {.name = "Text25", .column = 7, .row = 2, .style = plain, .tabIndex = 26},

    {.name = "Text23", .column = 1, .row = 3, .style = plain, .text = u"4", .tabIndex = 24},
    {.name = "Text24", .column = 2, .row = 3, .style = plain, .tabIndex = 25},
    {.name = "Text4", .column = 3, .row = 3, .style = keyword, .expected = u"р", .tabIndex = 5},

    {.name = "Text32", .column = 0, .row = 4, .style = plain, .text = u"5", .tabIndex = 33},
    {.name = "Text31", .column = 1, .row = 4, .style = plain, .tabIndex = 32},
    {.name = "Text30", .column = 2, .row = 4, .style = plain, .tabIndex = 31},
    {.name = "Text5", .column = 3, .row = 4, .style = keyword, .expected = u"а", .tabIndex = 6},
    {.name = "Text29", .column = 4, .row = 4, .style = plain, .tabIndex = 30},
    {.name = "Text28", .column = 5, .row = 4, .style = plain, .tabIndex = 29},
    {.name = "Text27", .column = 6, .row = 4, .style = plain, .tabIndex = 28},

    {.name = "Text36", .column = 1, .row = 5, .style = plain, .text = u"6", .tabIndex = 37},
    {.name = "Text33", .column = 2, .row = 5, .style = plain, .tabIndex = 34},
    {.name = "Text6", .column = 3, .row = 5, .style = keyword, .expected = u"л", .tabIndex = 7},
    {.name = "Text35", .column = 4, .row = 5, .style = plain, .tabIndex = 36},
    {.name = "Text34", .column = 5, .row = 5, .style = plain, .tabIndex = 35},

    {.name = "Text7", .column = 3, .row = 6, .style = keyword, .expected = u"ь", .tabIndex = 8},
});

// Text36 lies on top, Text1 at the bottom.
constexpr CellRun stacking[] = {{36, 1}};

// Every other control, topmost first. Shape1 sits 120 twips right of and below
// the button and the mark display together, as their common shadow.
constexpr auto others = std::to_array<ControlSpec>({
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 960, .top = 4800, .width = 1695,
     .height = 615, .tabIndex = 39, .caption = u" Оценка:", .backColor = rgb(0xFFFFFF),
     .font = FontSpec{.face = "Times New Roman", .size = 11.25, .bold = true, .italic = true, .underline = true},
     .style = ButtonStyle::Graphical},
    {.kind = ControlKind::Frame, .name = "Frame1", .left = 0, .top = 0, .width = 4335, .height = 3975,
     .tabIndex = 1, .caption = u"Frame1", .backColor = rgb(0x404040), .borderStyle = BorderStyle::None},
    {.kind = ControlKind::Label, .name = "Label2", .left = 4320, .top = 5880, .width = 5415, .height = 495,
     .tabIndex = 40, .caption = u"Компьютерная версия классного кроссворда", .foreColor = rgb(0xFFFFFF),
     .font = FontSpec{.face = "Times New Roman", .size = 9.75, .italic = true}, .alignment = Alignment::Center,
     .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "L2", .left = 2640, .top = 4800, .width = 735, .height = 615,
     .tabIndex = 38, .backColor = rgb(0xFFFFFF), .foreColor = rgb(0xC00000),
     .font = FontSpec{.face = "Times New Roman", .size = 24, .bold = true, .italic = true},
     .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Shape, .name = "Shape1", .left = 1080, .top = 4920, .width = 2415, .height = 615,
     .backColor = rgb(0x404040), .backStyle = BackStyle::Opaque},
    {.kind = ControlKind::Image, .name = "Image1", .left = 4320, .top = 3960, .width = 5415, .height = 2415,
     .picture = ":/space_keyword/nebula.png", .borderStyle = BorderStyle::FixedSingle, .stretch = true},
    {.kind = ControlKind::Label, .name = "Label1", .left = 4440, .top = 120, .width = 5055, .height = 4695,
     .tabIndex = 0,
     .caption = u"1. Первый советский космический корабль. "
                u"2. Американский КК - участник 1-й в мире международной стыковки. "
                u"3. Первая в мире женщина-космонавт, совершившая выход в открытый космос. "
                u"4. Экспериментальный космический аппарат. "
                u"5. Первый космонавт планеты. "
                u"6. Советская орбитальная космическая станция. "
                u"КЛЮЧЕВОЕ СЛОВО: название советского проекта многоразовой АКС.",
     .font = FontSpec{.face = "Times New Roman", .size = 14.25}, .alignment = Alignment::Right,
     .backStyle = BackStyle::Transparent},
});

// The number of graded cells is a template argument because the key's size must be known at
// compile time; a function parameter could not supply it. Here it is 7, and the entries run from
// Text1 to Text7, top to bottom.
constexpr auto key = answerKeyOf<gradedCount(cells)>(cells);

// The score is the number of right keyword letters, 0 to 7. Seven give a 5, six a 4, four or five
// a 3; the last band sets no limits and takes the scores 0 to 3 that the numbered bands leave
// over. If the keyword changes its length, these limits have to change with it.
constexpr GradeBand bands[] = {
    {.low = 7, .high = 7, .grade = u"5"},
    {.low = 6, .high = 6, .grade = u"4"},
    {.low = 4, .high = 5, .grade = u"3"},
    {.grade = u"2"},
};

// The stacking run has to cover the whole cell table: Text36 down to Text1 makes 36 cells, as many
// as the table holds. A new cell therefore needs a matching change to the run.
constexpr auto controls = withGrid(grid, cells, stacking, others);

}  // namespace

// A constexpr variable at namespace scope has internal linkage by default. The extern declaration
// in space_keyword.h, included above, gives this one external linkage, so main.cpp and the test
// can link to it; without that include they could not.
constexpr QuizProgram program{
    .form = {
        .caption = u"",
        .clientWidth = 9720,
        .clientHeight = 6330,
        .startPosition = StartPosition::SystemDefault,
        .backColor = rgb(0xAACAF4),
        .borderStyle = FormBorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .controls = controls,
    },
    .placement = PlacementRule{.verticalDivisor = 3.0f},
    .answerKey = key,
    .gradeScale = bands,
    .markDisplay = "L2",
    .gradeTrigger = "Command1",
    .exitControl = "",
    .title = u"Кроссворд «Космос: ключевое слово»",
};
// Evaluated by the compiler, so a description that fails the check stops the build and does not
// wait for the window to open.
static_assert(wiringHolds<program>());

}  // namespace space_keyword
