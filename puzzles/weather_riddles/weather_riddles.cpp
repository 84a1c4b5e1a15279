/*
 * Lays out a six-row crossword and its marking rules wholly as compile-time constants, with no
 * functions of its own. The cell table feeds two derived values: the answer key, and the full
 * control list, into which the grid geometry, the stacking runs and the remaining controls are
 * merged as well. Both end up in the program constant together with the grade bands, and main
 * hands that constant to the runner. Controls refer to one another by name strings, so a renamed
 * control has to be renamed wherever it is mentioned. Each constant is built from those above it,
 * which fixes their order.
 */
#include "weather_riddles.h"

#include "model/grid.h"
#include "model/wiring.h"

namespace weather_riddles {

using namespace quiz;

namespace {

// Keyword cells: red letters on pale green. Every other cell keeps the
// standard edit-field colours.
constexpr CellStyle keyword{.backColor = rgb(0xE6FDEE), .foreColor = rgb(0xFF0000), .keyword = true};
// Shared by the 21 cells outside column 3, so a change here restyles them all at once. It must not
// take on the keyword colours: the test expects red on pale green in column 3 and nowhere else.
constexpr CellStyle answer{};

// A cell's left edge is left + pitch * column and its top edge is top + pitch * row, both relative
// to Frame1. Text20 in column 7, row 3 therefore sits at 1440 + 7 * 480 = 4800 and 480 + 3 * 480 =
// 1920. Cells are 15 units larger than the pitch, so neighbours overlap by that much and the
// stacking order decides whose edge shows. The test repeats 1440 and 480 as literals, so moving
// the grid means changing them there too.
constexpr GridSpec grid{
    .parent = "Frame1",
    .left = 1440,
    .top = 480,
    .pitch = 480,
    .cellWidth = 495,
    .cellHeight = 495,
    .font = {.face = "MS Sans Serif", .size = 18},
    .alignment = Alignment::Center,
};

// Row r answers riddle r + 1: роса, снег, туман, дождь, крупа, иней. Column 3
// reads the keyword осадки from top to bottom. The first cell of each answer
// starts with its clue number, which the pupil types over.
constexpr auto cells = std::to_array<GridCell>({
    {.name = "Text7", .column = 2, .row = 0, .style = answer, .text = u"1", .expected = u"р", .tabIndex = 6},
    {.name = "Text1", .column = 3, .row = 0, .style = keyword, .expected = u"о", .tabIndex = 27},
    {.name = "Text8", .column = 4, .row = 0, .style = answer, .expected = u"с", .tabIndex = 7},
    {.name = "Text9", .column = 5, .row = 0, .style = answer, .expected = u"а", .tabIndex = 8},

    {.name = "Text2", .column = 3, .row = 1, .style = keyword, .text = u"2", .expected = u"с", .tabIndex = 1},
    {.name = "Text10", .column = 4, .row = 1, .style = answer, .expected = u"н", .tabIndex = 9},
    {.name = "Text11", .column = 5, .row = 1, .style = answer, .expected = u"е", .tabIndex = 10},
    {.name = "Text12", .column = 6, .row = 1, .style = answer, .expected = u"г", .tabIndex = 11},

    {.name = "Text16", .column = 0, .row = 2, .style = answer, .text = u"3", .expected = u"т", .tabIndex = 15},
    {.name = "Text15", .column = 1, .row = 2, .style = answer, .expected = u"у", .tabIndex = 14},
    {.name = "Text14", .column = 2, .row = 2, .style = answer, .expected = u"м", .tabIndex = 13},
    {.name = "Text3", .column = 3, .row = 2, .style = keyword, .expected = u"а", .tabIndex = 2},
    {.name = "Text13", .column = 4, .row = 2, .style = answer, .expected = u"н", .tabIndex = 12},

    {.name = "Text4", .column = 3, .row = 3, .style = keyword, .text = u"4", .expected = u"д", .tabIndex = 3},
    {.name = "Text17", .column = 4, .row = 3, .style = answer, .expected = u"о", .tabIndex = 16},
    {.name = "Text18", .column = 5, .row = 3, .style = answer, .expected = u"ж", .tabIndex = 17},
    {.name = "Text19", .column = 6, .row = 3, .style = answer, .expected = u"д", .tabIndex = 18},
    {.name = "Text20", .column = 7, .row = 3, .style = answer, .expected = u"ь", .tabIndex = 19},

    {.name = "Text5", .column = 3, .row = 4, .style = keyword, .text = u"5", .expected = u"к", .tabIndex = 4},
    {.name = "Text21", .column = 4, .row = 4, .style = answer, .expected = u"р", .tabIndex = 20},
    {.name = "Text22", .column = 5, .row = 4, .style = answer, .expected = u"у", .tabIndex = 21},
    {.name = "Text23", .column = 6, .row = 4, .style = answer, .expected = u"п", .tabIndex = 22},
    {.name = "Text24", .column = 7, .row = 4, .style = answer, .expected = u"а", .tabIndex = 23},

    {.name = "Text6", .column = 3, .row = 5, .style = keyword, .text = u"6", .expected = u"и", .tabIndex = 5},
    {.name = "Text25", .column = 4, .row = 5, .style = answer, .expected = u"н", .tabIndex = 24},
    {.name = "Text26", .column = 5, .row = 5, .style = answer, .expected = u"е", .tabIndex = 25},
    {.name = "Text27", .column = 6, .row = 5, .style = answer, .expected = u"й", .tabIndex = 26},
});

// Text1 lies on top, then Text27 down to Text2 at the bottom.
constexpr CellRun stacking[] = {{1, 1}, {27, 2}};

// Every other control, topmost first within its parent. The bottom row holds,
// left to right, the Exit button, the credits, the grading button and the
// mark display.
constexpr auto others = std::to_array<ControlSpec>({
    {.kind = ControlKind::TextBox, .name = "Text28", .left = 7440, .top = 6360, .width = 495, .height = 615,
     .tabIndex = 31, .backColor = rgb(0xE6FDEE), .foreColor = rgb(0xFF0000),
     .font = FontSpec{.face = "MS Sans Serif", .size = 24, .bold = true}, .alignment = Alignment::Center},
    {.kind = ControlKind::CommandButton, .name = "Command2", .left = 240, .top = 6360, .width = 1095,
     .height = 615, .tabIndex = 30, .caption = u"Выход", .font = FontSpec{.face = "Arial", .size = 9.75},
     .style = ButtonStyle::Standard},
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 6120, .top = 6360, .width = 1095,
     .height = 615, .tabIndex = 29, .caption = u"Оценка:", .font = FontSpec{.face = "Arial", .size = 9.75},
     .style = ButtonStyle::Standard},
    {.kind = ControlKind::Frame, .name = "Frame1", .left = 240, .top = 240, .width = 7695, .height = 3735,
     .tabIndex = 0, .caption = u"", .backColor = rgb(0x7BE69B), .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label4", .parent = "Frame1", .left = 5880, .top = 360, .width = 1575,
     .height = 1095, .tabIndex = 35, .caption = u"При вводе стирайте порядковые номера.",
     .backColor = rgb(0x7BE69B), .alignment = Alignment::Right},
    {.kind = ControlKind::Label, .name = "Label3", .parent = "Frame1", .left = 4680, .top = 360, .width = 1095,
     .height = 375, .tabIndex = 34, .caption = u"Внимание!", .backColor = rgb(0x7BE69B),
     .font = FontSpec{.face = "Arial", .size = 9.75, .bold = true, .italic = true}, .alignment = Alignment::Left},
    {.kind = ControlKind::Label, .name = "Label2", .parent = "Frame1", .left = 120, .top = 2760, .width = 2295,
     .height = 855, .tabIndex = 33, .caption = u"Русские народные загадки о погоде",
     .backColor = rgb(0x7BE69B), .foreColor = rgb(0x000000),
     .font = FontSpec{.face = "Arial", .size = 9.75, .bold = true, .italic = true}, .alignment = Alignment::Left},
    {.kind = ControlKind::Label, .name = "Label9", .arrayIndex = 1, .left = 2280, .top = 6360, .width = 2655,
     .height = 615, .tabIndex = 32, .caption = u"Компьютерная версия классного кроссворда",
     .backColor = rgb(0x7BE69B), .foreColor = systemColor(SystemColor::WindowFrame),
     .font = FontSpec{.face = "MS Sans Serif", .size = 8.25, .bold = true}, .alignment = Alignment::Center},
    {.kind = ControlKind::Label, .name = "Label1", .left = 240, .top = 4080, .width = 7695, .height = 2055,
     .tabIndex = 28,
     .caption = u"1. Утром бусы засверкали, всю траву они заткали, а пошли искать их днем, ищем, ищем - не найдем. "
                u"2. Он слетает белой стаей и сверкает на лету. Он звездой прохладной тает на ладони и во рту. "
                u"3. Молоко над речкой плыло, ничего не видно было, растворилось молоко - стало видно далеко. "
                u"4. Без пути и без дороги ходит самый длинноногий, в тучах прячется во мгле, только ноги на земле. "
                u"5. Как песчинка мала, а землю покрывает, хоть сама из воды, а в воздухе летает. "
                u"6. В белом бархате деревня, и заборы, и деревья. А как ветер нападет, белый бархат опадет.",
     .backColor = rgb(0x7BE69B), .font = FontSpec{.face = "MS Sans Serif", .size = 9.75},
     .alignment = Alignment::Left},
});

// The table is passed twice: once as a template argument to work out the number of graded cells,
// which fixes the size of the key, and once to supply the entries. All 27 cells are graded, and a
// letter counts only in lower case, as written in the table. A clue number left in place costs its
// point: Text7 starts as "1" and scores only once it holds "р", so an untouched grid scores 0.
constexpr auto key = answerKeyOf<gradedCount(cells)>(cells);

// First band that holds the score wins: more than 25, more than 21, more
// than 17, otherwise.
constexpr GradeBand bands[] = {
    {.low = 26, .grade = u"5"},
    {.low = 22, .grade = u"4"},
    {.low = 18, .grade = u"3"},
    {.grade = u"2"},
};

// Joins the 27 cells to the 9 other controls. The cells name Frame1 as their parent, and that
// frame comes from the other list, so it has to stay there under the same name. The stacking runs
// must cover each cell once: {1, 1} takes Text1 and {27, 2} takes the other 26. Tab indexes form
// one sequence across both lists, with cells holding 1 to 27 and the rest 0 and 28 to 35, so a new
// control needs a number that neither list uses.
constexpr auto controls = withGrid(grid, cells, stacking, others);

}  // namespace

// The header declares this name extern, which gives the constant external linkage despite
// constexpr; without that include, main and the test could not link to it. The mark display, grade
// trigger and exit control are given by name and must match entries in the control list. Bands are
// tried in the order listed: a score of 25 fails the first, which needs 26, and gets "4" from the
// second, while 17 falls through to the last, which sets no lower limit.
constexpr QuizProgram program{
    .form = {
        .caption = u"устное народное творчество",
        .clientWidth = 8145,
        .clientHeight = 7305,
        .startPosition = StartPosition::Manual,
        .designLeft = 1905,
        .designTop = 510,
        .backColor = rgb(0x7BE69B),
        .borderStyle = FormBorderStyle::Sizable,
        .minButton = true,
        .maxButton = true,
        .controls = controls,
    },
    .answerKey = key,
    .gradeScale = bands,
    .markDisplay = "Text28",
    .gradeTrigger = "Command1",
    .exitControl = "Command2",
    .title = u"Кроссворд «Загадки о погоде»",
};
// Runs during compilation, so a description that fails the check stops the build instead of
// opening a faulty window. It has to stand after the definition and in this file, because the
// header offers only an extern declaration, whose value the compiler cannot read elsewhere.
static_assert(wiringHolds<program>());

}  // namespace weather_riddles
