// The lamps crossword as constant tables: window, controls, grid, key and marks.

#include "lamps.h"

#include "model/grid.h"
#include "model/wiring.h"

namespace lamps {

using namespace quiz;

namespace {

// Pink cells hold the two keywords from the start and are never graded;
// white cells take the pupil's answers.
constexpr CellStyle keyword{.backColor = rgb(0xDD9EF8), .keyword = true};
// The two styles split the cell table: a cell with this one carries an expected letter and no
// text, while a keyword cell carries its letter as text and expects nothing. That makes 51 cells
// to grade and 21 keyword cells, 72 in all. The 21 are the 13 letters down plus the 9 across, less
// the shared е of Text9 at column 5, row 8. A cell that changes style must swap text for expected
// too, and the key's size and the grade bands then need to change with it.
constexpr CellStyle answer{.backColor = rgb(0xFFFFFF)};

// A cell's corner is the origin plus the pitch times its column and row, in twips inside Frame1:
// Text1 at column 1, row 1 stands at 600 + 480 = 1080 and 240 + 480 = 720. Cells are larger than
// the pitch, so neighbours overlap by 495 - 480 = 15 twips sideways and 510 - 480 = 30 downwards,
// and the stacking order decides whose edge shows. Column 10 ends at 5400 + 495 = 5895, still
// within the frame's 6015. The clue labels and the test repeat this geometry as plain numbers, so
// a change here must be made there as well.
constexpr GridSpec grid{
    .parent = "Frame1",
    .left = 600,
    .top = 240,
    .pitch = 480,
    .cellWidth = 495,
    .cellHeight = 510,
    .font = {.face = "Times New Roman", .size = 14.25, .bold = true, .italic = true},
    .alignment = Alignment::Center,
};

// Column 5 reads электрическое from top to bottom, row 8 освещение; rows 1
// to 7 and 9 to 11 hold the answers to clues 1 to 10.
constexpr auto cells = std::to_array<GridCell>({
    {.name = "Text25", .column = 5, .row = 0, .style = keyword, .text = u"э", .tabIndex = 71},
    {.name = "Text1", .column = 1, .row = 1, .style = answer, .expected = u"д", .tabIndex = 1},
    {.name = "Text24", .column = 2, .row = 1, .style = answer, .expected = u"ж", .tabIndex = 24},
    {.name = "Text23", .column = 3, .row = 1, .style = answer, .expected = u"о", .tabIndex = 23},
    {.name = "Text22", .column = 4, .row = 1, .style = answer, .expected = u"у", .tabIndex = 22},
    {.name = "Text2", .column = 5, .row = 1, .style = keyword, .text = u"л", .tabIndex = 75},
    {.name = "Text34", .column = 6, .row = 1, .style = answer, .expected = u"ь", .tabIndex = 13},
    {.name = "Text26", .column = 4, .row = 2, .style = answer, .expected = u"л", .tabIndex = 25},
    {.name = "Text3", .column = 5, .row = 2, .style = keyword, .text = u"е", .tabIndex = 2},
    {.name = "Text27", .column = 6, .row = 2, .style = answer, .expected = u"н", .tabIndex = 26},
    {.name = "Text28", .column = 7, .row = 2, .style = answer, .expected = u"ц", .tabIndex = 27},
    {.name = "Text30", .column = 3, .row = 3, .style = answer, .expected = u"ц", .tabIndex = 29},
    {.name = "Text29", .column = 4, .row = 3, .style = answer, .expected = u"о", .tabIndex = 28},
    {.name = "Text4", .column = 5, .row = 3, .style = keyword, .text = u"к", .tabIndex = 3},
    {.name = "Text31", .column = 6, .row = 3, .style = answer, .expected = u"о", .tabIndex = 30},
    {.name = "Text32", .column = 7, .row = 3, .style = answer, .expected = u"л", .tabIndex = 31},
    {.name = "Text33", .column = 8, .row = 3, .style = answer, .expected = u"ь", .tabIndex = 32},
    {.name = "Text36", .column = 3, .row = 4, .style = answer, .expected = u"п", .tabIndex = 34},
    {.name = "Text35", .column = 4, .row = 4, .style = answer, .expected = u"е", .tabIndex = 33},
    {.name = "Text5", .column = 5, .row = 4, .style = keyword, .text = u"т", .tabIndex = 4},
    {.name = "Text37", .column = 6, .row = 4, .style = answer, .expected = u"р", .tabIndex = 35},
    {.name = "Text38", .column = 7, .row = 4, .style = answer, .expected = u"о", .tabIndex = 36},
    {.name = "Text39", .column = 8, .row = 4, .style = answer, .expected = u"в", .tabIndex = 37},
    {.name = "Text44", .column = 0, .row = 5, .style = answer, .expected = u"в", .tabIndex = 42},
    {.name = "Text43", .column = 1, .row = 5, .style = answer, .expected = u"о", .tabIndex = 41},
    {.name = "Text42", .column = 2, .row = 5, .style = answer, .expected = u"л", .tabIndex = 40},
    {.name = "Text41", .column = 3, .row = 5, .style = answer, .expected = u"ь", .tabIndex = 39},
    {.name = "Text40", .column = 4, .row = 5, .style = answer, .expected = u"ф", .tabIndex = 38},
    {.name = "Text6", .column = 5, .row = 5, .style = keyword, .text = u"р", .tabIndex = 5},
    {.name = "Text45", .column = 6, .row = 5, .style = answer, .expected = u"а", .tabIndex = 43},
    {.name = "Text46", .column = 7, .row = 5, .style = answer, .expected = u"м", .tabIndex = 44},
    {.name = "Text51", .column = 0, .row = 6, .style = answer, .expected = u"л", .tabIndex = 49},
    {.name = "Text50", .column = 1, .row = 6, .style = answer, .expected = u"о", .tabIndex = 48},
    {.name = "Text49", .column = 2, .row = 6, .style = answer, .expected = u"д", .tabIndex = 47},
    {.name = "Text48", .column = 3, .row = 6, .style = answer, .expected = u"ы", .tabIndex = 46},
    {.name = "Text47", .column = 4, .row = 6, .style = answer, .expected = u"г", .tabIndex = 45},
    {.name = "Text7", .column = 5, .row = 6, .style = keyword, .text = u"и", .tabIndex = 6},
    {.name = "Text52", .column = 6, .row = 6, .style = answer, .expected = u"н", .tabIndex = 50},
    {.name = "Text56", .column = 1, .row = 7, .style = answer, .expected = u"я", .tabIndex = 54},
    {.name = "Text55", .column = 2, .row = 7, .style = answer, .expected = u"б", .tabIndex = 53},
    {.name = "Text54", .column = 3, .row = 7, .style = answer, .expected = u"л", .tabIndex = 52},
    {.name = "Text53", .column = 4, .row = 7, .style = answer, .expected = u"о", .tabIndex = 51},
    {.name = "Text8", .column = 5, .row = 7, .style = keyword, .text = u"ч", .tabIndex = 7},
    {.name = "Text57", .column = 6, .row = 7, .style = answer, .expected = u"к", .tabIndex = 55},
    {.name = "Text58", .column = 7, .row = 7, .style = answer, .expected = u"о", .tabIndex = 56},
    {.name = "Text59", .column = 8, .row = 7, .style = answer, .expected = u"в", .tabIndex = 57},
    {.name = "Text14", .column = 2, .row = 8, .style = keyword, .text = u"о", .tabIndex = 14},
    {.name = "Text15", .column = 3, .row = 8, .style = keyword, .text = u"с", .tabIndex = 15},
    {.name = "Text16", .column = 4, .row = 8, .style = keyword, .text = u"в", .tabIndex = 16},
    {.name = "Text9", .column = 5, .row = 8, .style = keyword, .text = u"е", .tabIndex = 8},
    {.name = "Text17", .column = 6, .row = 8, .style = keyword, .text = u"щ", .tabIndex = 17},
    {.name = "Text18", .column = 7, .row = 8, .style = keyword, .text = u"е", .tabIndex = 18},
    {.name = "Text19", .column = 8, .row = 8, .style = keyword, .text = u"н", .tabIndex = 19},
    {.name = "Text20", .column = 9, .row = 8, .style = keyword, .text = u"и", .tabIndex = 20},
    {.name = "Text21", .column = 10, .row = 8, .style = keyword, .text = u"е", .tabIndex = 21},
    {.name = "Text62", .column = 2, .row = 9, .style = answer, .expected = u"э", .tabIndex = 60},
    {.name = "Text61", .column = 3, .row = 9, .style = answer, .expected = u"д", .tabIndex = 59},
    {.name = "Text60", .column = 4, .row = 9, .style = answer, .expected = u"и", .tabIndex = 58},
    {.name = "Text10", .column = 5, .row = 9, .style = keyword, .text = u"с", .tabIndex = 9},
    {.name = "Text63", .column = 6, .row = 9, .style = answer, .expected = u"о", .tabIndex = 61},
    {.name = "Text64", .column = 7, .row = 9, .style = answer, .expected = u"н", .tabIndex = 62},
    {.name = "Text67", .column = 2, .row = 10, .style = answer, .expected = u"с", .tabIndex = 65},
    {.name = "Text66", .column = 3, .row = 10, .style = answer, .expected = u"т", .tabIndex = 64},
    {.name = "Text65", .column = 4, .row = 10, .style = answer, .expected = u"е", .tabIndex = 63},
    {.name = "Text11", .column = 5, .row = 10, .style = keyword, .text = u"к", .tabIndex = 10},
    {.name = "Text68", .column = 6, .row = 10, .style = answer, .expected = u"л", .tabIndex = 66},
    {.name = "Text69", .column = 7, .row = 10, .style = answer, .expected = u"о", .tabIndex = 67},
    {.name = "Text71", .column = 3, .row = 11, .style = answer, .expected = u"н", .tabIndex = 69},
    {.name = "Text70", .column = 4, .row = 11, .style = answer, .expected = u"е", .tabIndex = 68},
    {.name = "Text12", .column = 5, .row = 11, .style = keyword, .text = u"о", .tabIndex = 11},
    {.name = "Text72", .column = 6, .row = 11, .style = answer, .expected = u"н", .tabIndex = 70},
    {.name = "Text13", .column = 5, .row = 12, .style = keyword, .text = u"е", .tabIndex = 12},
});

// Text2 on top, then Text25, Text72 down to Text26 without Text34, Text24
// down to Text14, Text34, Text13 down to Text3, and Text1 at the bottom.
constexpr CellRun stacking[] = {{2, 2}, {25, 25}, {72, 35}, {33, 26}, {24, 14}, {34, 34}, {13, 3}, {1, 1}};

// The clue numbers: white on violet, one square left of each answer's first
// cell and 15 twips below its row.
constexpr ColorSpec numberBack = rgb(0x8F3DEB);
// The ten number labels share these constants, but their positions are written out one by one and
// do not follow the grid. Clue 5 shows the sum: its first cell, Text44, is at column 0, row 5, so
// the label stands at 600 - 480 = 120 and 240 + 5 * 480 + 15 = 2655. If the grid's origin or pitch
// changes, or an answer gets a new first cell, its label has to be moved by hand.
constexpr ColorSpec numberFore = rgb(0xFFFFFF);
// A number label is 495 wide on a pitch of 480, so its right edge reaches 15 twips under the
// answer's first cell, which must stay in front. The caption has to remain the bare number,
// because the test finds a clue's label by comparing the whole caption with it and expects exactly
// one match.
constexpr FontSpec numberFont{.face = "Times New Roman", .size = 18};

// Everything but the cells, topmost first within each parent.
constexpr auto others = std::to_array<ControlSpec>({
    {.kind = ControlKind::Frame, .name = "Frame1", .left = 0, .top = 0, .width = 6015, .height = 8415,
     .tabIndex = 0, .caption = u"", .backColor = rgb(0xB31DD8),
     .font = FontSpec{.face = "MS Sans Serif", .size = 13.5}, .borderStyle = BorderStyle::None},
    {.kind = ControlKind::Label, .name = "Label14", .parent = "Frame1", .left = 1560, .top = 5535, .width = 495,
     .height = 495, .tabIndex = 86, .caption = u"10", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label13", .parent = "Frame1", .left = 1080, .top = 5055, .width = 495,
     .height = 495, .tabIndex = 85, .caption = u"9", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label12", .parent = "Frame1", .left = 1080, .top = 4575, .width = 495,
     .height = 495, .tabIndex = 84, .caption = u"8", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label11", .parent = "Frame1", .left = 600, .top = 3615, .width = 495,
     .height = 495, .tabIndex = 83, .caption = u"7", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label10", .parent = "Frame1", .left = 120, .top = 3135, .width = 495,
     .height = 495, .tabIndex = 82, .caption = u"6", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label9", .parent = "Frame1", .left = 120, .top = 2655, .width = 495,
     .height = 495, .tabIndex = 81, .caption = u"5", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label8", .parent = "Frame1", .left = 1560, .top = 2175, .width = 495,
     .height = 495, .tabIndex = 80, .caption = u"4", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label7", .parent = "Frame1", .left = 1560, .top = 1695, .width = 495,
     .height = 495, .tabIndex = 79, .caption = u"3", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label6", .parent = "Frame1", .left = 2040, .top = 1215, .width = 495,
     .height = 495, .tabIndex = 78, .caption = u"2", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    {.kind = ControlKind::Label, .name = "Label5", .parent = "Frame1", .left = 600, .top = 735, .width = 495,
     .height = 495, .tabIndex = 77, .caption = u"1", .backColor = numberBack, .foreColor = numberFore,
     .font = numberFont, .alignment = Alignment::Center, .borderStyle = BorderStyle::FixedSingle},
    // The mark, in large italic digits straight on the frame.
    {.kind = ControlKind::Label, .name = "Label3", .parent = "Frame1", .left = 4320, .top = 7215, .width = 735,
     .height = 735, .tabIndex = 74, .caption = u"", .backColor = rgb(0xAD7BDB), .foreColor = rgb(0x4B128B),
     .font = FontSpec{.face = "Times New Roman", .size = 36, .bold = true, .italic = true},
     .alignment = Alignment::Center, .backStyle = BackStyle::Transparent},
    // The word оценочка: clicking it grades.
    {.kind = ControlKind::Image, .name = "Image3", .parent = "Frame1", .left = 2040, .top = 7560, .width = 2100,
     .height = 360, .picture = ":/lamps/grade_word.svg", .stretch = true},
    {.kind = ControlKind::Label, .name = "Label1", .parent = "Frame1", .left = 2160, .top = 6840, .width = 1815,
     .height = 375, .tabIndex = 73, .caption = u"Кроссвордик",
     .font = FontSpec{.face = "Times New Roman", .size = 14.25, .bold = true}, .alignment = Alignment::Center,
     .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Image, .name = "Image2", .parent = "Frame1", .left = 240, .top = 6480, .width = 5535,
     .height = 885, .picture = ":/lamps/banner.svg", .stretch = true},
    {.kind = ControlKind::Label, .name = "Label4", .left = 6960, .top = 7200, .width = 3255, .height = 735,
     .tabIndex = 76, .caption = u"Компьютерная версия классного кроссворда по физике",
     .foreColor = systemColor(SystemColor::HighlightText),
     .font = FontSpec{.face = "Times New Roman", .size = 9.75, .italic = true}, .alignment = Alignment::Center,
     .backStyle = BackStyle::Transparent},
    {.kind = ControlKind::Label, .name = "Label2", .left = 6120, .top = 120, .width = 4815, .height = 6615,
     .tabIndex = 72,
     .caption =
         u"1. Английский ученый, установивший на опыте, от чего зависит количество теплоты, выделяемое проводником с током. "
         u"2. Русский ученый, установивший независимо от своего английского коллеги, от чего зависит количество теплоты, выделяемое проводником с током. "
         u"3. Часть электрической лампы накаливания, которая ввинчивается в патрон. "
         u"4. Русский ученый, открывший явление электрической дуги. "
         u"5. Металл, из которого изготовляется спираль лампы накаливания. "
         u"6. Изобретатель первой лампы накаливания, пригодной для практического использования. "
         u"7. Изобретатель дуговой лампы - электрической свечи. "
         u"8. Американский изобретатель, усовершенствовавший лампу накаливания и создавший для нее патрон. "
         u"9. Материал,  из которого изготавляется баллон для лампы накаливания. "
         u"10. Газ, применяемый для заполнения ламп накаливания.    ",
     .foreColor = rgb(0x000000), .font = FontSpec{.face = "Times New Roman", .size = 12.75},
     .alignment = Alignment::Right, .backStyle = BackStyle::Transparent},
    // The violet gradient panel behind the clues, taller than the window.
    {.kind = ControlKind::Image, .name = "Image1", .left = 5400, .top = -135, .width = 5775, .height = 9015,
     .picture = ":/lamps/panel.svg", .stretch = true},
});

// Joins the 72 cells, placed by the grid, with the hand-placed controls into the one list the form
// shows. Front-to-back order matters here: the cells have to lie in front of the clue numbers they
// overlap, and among themselves they follow the runs in stacking, which refer to the number in a
// cell's name. Text27 falls in the run from 33 to 26, ahead of the run that holds only Text34, so
// it covers the bottom edge of Text34 directly above it. Renumbering a cell therefore changes what
// it covers.
constexpr auto controls = withGrid(grid, cells, stacking, others);

// The key is built from the same table that places the cells, so a letter is corrected in one
// place only. Clue 1, джоуль, contributes five entries: д, ж, о, у and ь for Text1, Text24,
// Text23, Text22 and Text34; its л sits in Text2 and belongs to the vertical keyword. The count is
// passed as a template argument because the size of the result must be fixed at compile time.
// Expected letters are lower case, and a capital typed by the pupil counts as wrong.
constexpr auto key = answerKeyOf<gradedCount(cells)>(cells);
// The ten answers have 61 letters, and each gives up one to the keyword in column 5, which leaves
// 51. Adding or dropping a graded cell stops the build here, a reminder that the bands below are
// absolute counts of right letters and need new limits too.
static_assert(key.size() == 51);

// The limits are counts of right cells, both ends included: 50 or 51 right give 5, 45 to 49 give
// 4, and 30 to 44 give 3. The last band names no limits and covers what remains, 0 to 29. The
// ranges meet without gap or overlap, so moving one limit means moving its neighbour: raising the
// low of 45 to 46 without also raising the high of 44 would leave 45 right answers outside the
// three numbered bands.
constexpr GradeBand bands[] = {
    {.low = 50, .high = 51, .grade = u"5"},
    {.low = 45, .high = 49, .grade = u"4"},
    {.low = 30, .high = 44, .grade = u"3"},
    {.grade = u"2"},
};

}  // namespace

// The header declares this object extern, and that earlier declaration is what gives it external
// linkage; a constexpr variable at namespace scope would otherwise be private to its own
// translation unit, so the include of lamps.h has to stay. The mark display and the grade trigger
// are tied to controls by name, so renaming Label3 or Image3 in the table means renaming them here
// as well. Sizes are in twips, 15 to a pixel at 96 dpi, which makes the client area 741 by 534
// pixels. The frame and the violet panel both run past its lower edge at 8010.
constexpr QuizProgram program{
    .form = {
        .caption = u"",
        .clientWidth = 11115,
        .clientHeight = 8010,
        .startPosition = StartPosition::SystemDefault,
        .backColor = rgb(0xDD9EF8),
        .borderStyle = FormBorderStyle::FixedSingle,
        .minButton = false,
        .maxButton = false,
        .font = FontSpec{.face = "MS Sans Serif", .size = 8.25, .bold = true},
        .controls = controls,
    },
    .placement = PlacementRule{.verticalDivisor = 10.0f},
    .answerKey = key,
    .gradeScale = bands,
    .markDisplay = "Label3",
    .gradeTrigger = "Image3",
    .exitControl = "",
    .title = u"Кроссвордик «Электрическое освещение»",
};
// Runs the wiring check on the finished description during compilation, so a program that fails it
// does not build and the mistake never has to be found in a running window. The program is passed
// as a template argument, which is why everything it is made of must be a constant expression: a
// table filled at run time could not take part.
static_assert(wiringHolds<program>());

}  // namespace lamps
