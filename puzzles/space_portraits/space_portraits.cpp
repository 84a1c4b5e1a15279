/*
 * Lays out a crossword of eight vertical words as compile-time data, together with three portrait
 * clues, an answer key and a grade scale. One table of 47 cells serves two purposes: withGrid
 * merges it with the other controls for the window, and answerKeyOf draws the key from it, which
 * covers the dark row alone. The program constant joins both with the window's settings, and names
 * the button that starts the grading and the box that receives the mark. These links are plain
 * strings, so a control's name must be changed wherever it is mentioned.
 */
#include "space_portraits.h"

#include "model/grid.h"
#include "model/wiring.h"

namespace space_portraits {

using namespace quiz;

namespace {

// Shared by the grid, the mark display Text48 and the three number labels on the portraits, so a
// new size here changes all of them.
constexpr FontSpec sansLarge{.face = "MS Sans Serif", .size = 13.5};

// Ordinary answer cells, and the dark cells of the horizontal keyword row.
constexpr CellStyle plain{.backColor = rgb(0xC08DF8)};
// The letters take a system colour and so follow the user's colour scheme, while the cell's
// background is fixed. The test therefore tells the dark cells by their background. The style
// belongs on the same eight cells that carry an expected letter; change the two together when the
// keyword row changes.
constexpr CellStyle keyword{.backColor = rgb(0x9711C4),
                            .foreColor = systemColor(SystemColor::WindowBackground),
                            .keyword = true};

// The offsets are measured inside Frame1, whose own left and top are 1680 and -120. With 480 twips
// from cell to cell, column 7 starts at 1200 + 7 * 480 = 4560. The eight columns reach 5040 and
// the nine rows 240 + 9 * 480 = 4560, within the frame's 6140 by 4700. A tenth row would reach
// 5040 and no longer fit.
constexpr GridSpec grid{
    .parent = "Frame1",
    .left = 1200,
    .top = 240,
    .font = sansLarge,
};

// Eight vertical words, each starting at the cell with its clue number, cross
// row 4, which reads "турбинер" from left to right. In that row Text7 stands
// left of Text6, so the key reads the columns in order.
constexpr auto cells = std::to_array<GridCell>({
    {.name = "Text42", .column = 7, .row = 0, .style = plain, .text = u"8", .tabIndex = 41},

    {.name = "Text9", .column = 0, .row = 1, .style = plain, .text = u"1", .tabIndex = 49},
    {.name = "Text32", .column = 5, .row = 1, .style = plain, .text = u"6", .tabIndex = 31},
    {.name = "Text37", .column = 6, .row = 1, .style = plain, .text = u"7", .tabIndex = 36},
    {.name = "Text43", .column = 7, .row = 1, .style = plain, .tabIndex = 42},

    {.name = "Text10", .column = 0, .row = 2, .style = plain, .tabIndex = 9},
    {.name = "Text20", .column = 2, .row = 2, .style = plain, .text = u"3", .tabIndex = 19},
    {.name = "Text25", .column = 3, .row = 2, .style = plain, .text = u"4", .tabIndex = 24},
    {.name = "Text33", .column = 5, .row = 2, .style = plain, .tabIndex = 32},
    {.name = "Text38", .column = 6, .row = 2, .style = plain, .tabIndex = 37},
    {.name = "Text44", .column = 7, .row = 2, .style = plain, .tabIndex = 43},

    {.name = "Text11", .column = 0, .row = 3, .style = plain, .tabIndex = 10},
    {.name = "Text19", .column = 1, .row = 3, .style = plain, .text = u"2", .tabIndex = 18},
    {.name = "Text15", .column = 2, .row = 3, .style = plain, .tabIndex = 14},
    {.name = "Text26", .column = 3, .row = 3, .style = plain, .tabIndex = 25},
    {.name = "Text31", .column = 4, .row = 3, .style = plain, .text = u"5", .tabIndex = 30},
    {.name = "Text34", .column = 5, .row = 3, .style = plain, .tabIndex = 33},
    {.name = "Text39", .column = 6, .row = 3, .style = plain, .tabIndex = 38},
    {.name = "Text45", .column = 7, .row = 3, .style = plain, .tabIndex = 44},

    {.name = "Text1", .column = 0, .row = 4, .style = keyword, .expected = u"т", .tabIndex = 1},
    {.name = "Text2", .column = 1, .row = 4, .style = keyword, .expected = u"у", .tabIndex = 2},
    {.name = "Text3", .column = 2, .row = 4, .style = keyword, .expected = u"р", .tabIndex = 3},
    {.name = "Text4", .column = 3, .row = 4, .style = keyword, .expected = u"б", .tabIndex = 4},
    {.name = "Text5", .column = 4, .row = 4, .style = keyword, .expected = u"и", .tabIndex = 5},
    {.name = "Text7", .column = 5, .row = 4, .style = keyword, .expected = u"н", .tabIndex = 7},
    {.name = "Text6", .column = 6, .row = 4, .style = keyword, .expected = u"е", .tabIndex = 6},
    {.name = "Text8", .column = 7, .row = 4, .style = keyword, .expected = u"р", .tabIndex = 8},

    {.name = "Text14", .column = 0, .row = 5, .style = plain, .tabIndex = 13},
    {.name = "Text18", .column = 1, .row = 5, .style = plain, .tabIndex = 17},
    {.name = "Text24", .column = 2, .row = 5, .style = plain, .tabIndex = 23},
    {.name = "Text29", .column = 3, .row = 5, .style = plain, .tabIndex = 28},
    {.name = "Text30", .column = 4, .row = 5, .style = plain, .tabIndex = 29},
    {.name = "Text36", .column = 5, .row = 5, .style = plain, .tabIndex = 35},
    {.name = "Text41", .column = 6, .row = 5, .style = plain, .tabIndex = 40},
    {.name = "Text47", .column = 7, .row = 5, .style = plain, .tabIndex = 46},

    {.name = "Text13", .column = 0, .row = 6, .style = plain, .tabIndex = 12},
    {.name = "Text17", .column = 1, .row = 6, .style = plain, .tabIndex = 16},
    {.name = "Text23", .column = 2, .row = 6, .style = plain, .tabIndex = 22},
    {.name = "Text28", .column = 3, .row = 6, .style = plain, .tabIndex = 27},
    {.name = "Text35", .column = 5, .row = 6, .style = plain, .tabIndex = 34},
    {.name = "Text40", .column = 6, .row = 6, .style = plain, .tabIndex = 39},
    {.name = "Text46", .column = 7, .row = 6, .style = plain, .tabIndex = 45},

    {.name = "Text12", .column = 0, .row = 7, .style = plain, .tabIndex = 11},
    {.name = "Text16", .column = 1, .row = 7, .style = plain, .tabIndex = 15},
    {.name = "Text22", .column = 2, .row = 7, .style = plain, .tabIndex = 21},
    {.name = "Text27", .column = 3, .row = 7, .style = plain, .tabIndex = 26},

    {.name = "Text21", .column = 2, .row = 8, .style = plain, .tabIndex = 20},
});

// Text9 lies on top, then Text47 down to Text10, then Text8 down to Text1.
constexpr CellRun stacking[] = {{9, 9}, {47, 10}, {8, 1}};

// Every other control, topmost first. The frame starts 120 twips above the
// client area, so its top border is cut off; the number labels lie over the
// lower corners of the portraits, and "8" reaches past the window's right edge.
constexpr auto others = std::to_array<ControlSpec>({
    {.kind = ControlKind::TextBox, .name = "Text48", .left = 8760, .top = 5640, .width = 495, .height = 495,
     .tabIndex = 48, .backColor = rgb(0xC08DF8), .foreColor = systemColor(SystemColor::WindowBackground),
     .font = sansLarge, .alignment = Alignment::Center},
    {.kind = ControlKind::CommandButton, .name = "Command1", .left = 8520, .top = 6120, .width = 975,
     .height = 495, .tabIndex = 47, .caption = u"оценка", .backColor = rgb(0xFFC0FF),
     .style = ButtonStyle::Graphical},
    {.kind = ControlKind::Frame, .name = "Frame1", .left = 1680, .top = -120, .width = 6140, .height = 4700,
     .tabIndex = 0, .backColor = rgb(0xFF80FF), .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label6", .left = 120, .top = 2280, .width = 1095, .height = 1815,
     .tabIndex = 55, .caption = u"КЛЮЧЕВОЕ СЛОВО: автор конструкции советской атомной бомбы",
     .backColor = rgb(0xFFC0FF), .foreColor = rgb(0xFFFFFF), .alignment = Alignment::Left,
     .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "Label5", .left = 8040, .top = 2880, .width = 1230, .height = 1815,
     .tabIndex = 54, .caption = u"Компьютерная версия классного кроссворда", .backColor = rgb(0xFFC0FF),
     .foreColor = rgb(0xFFFFFF), .font = FontSpec{.face = "Times New Roman", .size = 8.25},
     .alignment = Alignment::Right, .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "Label4", .left = 9240, .top = 1800, .width = 495, .height = 375,
     .tabIndex = 53, .caption = u"8", .foreColor = systemColor(SystemColor::HighlightText), .font = sansLarge,
     .alignment = Alignment::Center, .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "Label3", .left = 1200, .top = 6360, .width = 495, .height = 375,
     .tabIndex = 52, .caption = u"3", .foreColor = systemColor(SystemColor::HighlightText), .font = sansLarge,
     .alignment = Alignment::Center, .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "Label2", .left = 2040, .top = 4920, .width = 5415, .height = 1575,
     .tabIndex = 51,
     .caption = u"1. Космический аппарат. 2. Советский орбитальный пилотируемый корабль многоразового "
                u"пользования. 4. Траектория планеты. 5. Международная космическая станция. 6. Первый "
                u"\"пешеход\" космоса (см. фото). 7. Малое тело солнечной системы.",
     .backColor = rgb(0xFFC0FF), .foreColor = rgb(0xFFFFFF),
     .font = FontSpec{.face = "MS Sans Serif", .size = 9.75}, .alignment = Alignment::Center,
     .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "Label1", .left = 0, .top = 1680, .width = 495, .height = 375,
     .tabIndex = 50, .caption = u"6", .foreColor = systemColor(SystemColor::HighlightText), .font = sansLarge,
     .alignment = Alignment::Center, .backStyle = BackStyle::Transparent},
    // The portrait clues: 8 (the cosmonaut), 3 (the designer), 6 (the officer).
    {.kind = ControlKind::Image, .name = "Image3", .left = 7800, .top = 0, .width = 1815, .height = 2175,
     .picture = ":/space_portraits/cosmonaut.svg", .stretch = true},
    {.kind = ControlKind::Image, .name = "Image2", .left = 0, .top = 4560, .width = 1695, .height = 2295,
     .picture = ":/space_portraits/portrait_designer.svg", .stretch = true},
    {.kind = ControlKind::Image, .name = "Image1", .left = 0, .top = 0, .width = 1695, .height = 2055,
     .picture = ":/space_portraits/portrait_officer.svg", .borderStyle = BorderStyle::FixedSingle,
     .stretch = true},
});

// Eight entries, one for each dark cell, from left to right: the sixth is Text7 with "н" and the
// seventh Text6 with "е". The control names are thus no guide to the position in the key. A pupil
// who swaps these two letters loses two points, as the test checks. The ordinary cells have no
// expected letter, so whatever is typed into them leaves the mark unchanged.
constexpr auto key = answerKeyOf<gradedCount(cells)>(cells);

// Each score from 0 to 8 falls into exactly one band: eight right letters give a 5, six or seven a
// 4, five a 3, four or fewer a 2. With wrong letters in columns 1, 3 and 5, for example, five are
// right and the mark is a 3. Neighbouring limits must move together, or a score would fall into
// two bands or into none.
constexpr GradeBand bands[] = {
    {.low = 8, .high = 8, .grade = u"5"},
    {.low = 6, .high = 7, .grade = u"4"},
    {.low = 5, .high = 5, .grade = u"3"},
    {.high = 4, .grade = u"2"},
};

// The three stacking runs must together name each cell of the table once: 1 for Text9, 38 for
// Text47 down to Text10 and 8 for Text8 down to Text1 make 47. Text48 stays outside these runs
// although its name continues the series, because it is the mark display and comes from the list
// of other controls.
constexpr auto controls = withGrid(grid, cells, stacking, others);

}  // namespace

// The mark goes into Text48, a text box in which the pupil can type as well. Grading replaces its
// whole text, and as the box is not in the key, nothing typed there can affect the score. The
// client height cuts into the picture at the lower left: Image2 ends at 4560 + 2295 = 6855 twips,
// 75 below the edge at 6780, which is 5 pixels at 96 dpi. The extern declaration in
// space_portraits.h gives this constant external linkage, which constexpr alone would not, so that
// include must stay.
constexpr QuizProgram program{
    .form = {
        .caption = u"",
        .clientWidth = 9645,
        .clientHeight = 6780,
        .startPosition = StartPosition::SystemDefault,
        .backColor = rgb(0x9A35B7),
        .borderStyle = FormBorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .controls = controls,
    },
    .placement = PlacementRule{.verticalDivisor = 3.0f},
    .answerKey = key,
    .gradeScale = bands,
    .markDisplay = "Text48",
    .gradeTrigger = "Command1",
    .exitControl = "",
    .title = u"Кроссворд «Космос в портретах»",
};
// Runs during compilation, when the whole description is already a constant. It stands after the
// definition because a constant expression can only read a variable that has been initialised. An
// edit that breaks the check shows up as a build error at this line.
static_assert(wiringHolds<program>());

}  // namespace space_portraits
