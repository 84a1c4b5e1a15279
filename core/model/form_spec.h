#pragma once
// The window description: plain constant data that says everything about how
// one quiz window looks. Positions and sizes are integers in twips (1440 per
// inch, 15 per pixel at 96 dpi). A field left out of a row takes the default
// written here; an unset optional means "the standard value for this kind".

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace quiz {

enum class ControlKind : std::uint8_t { TextBox, Label, CommandButton, Frame, Image, Shape };

// The three colours that come from the desktop's colour scheme.
enum class SystemColor : std::uint8_t { WindowBackground, WindowFrame, HighlightText };

// Either a 24-bit RGB colour or one of the system colour roles.
struct ColorSpec {
    bool isSystem = false;
    std::uint32_t rgb = 0;  // 0xRRGGBB, when !isSystem
    SystemColor role = SystemColor::WindowBackground;

    friend constexpr bool operator==(const ColorSpec &, const ColorSpec &) = default;
};

constexpr ColorSpec rgb(std::uint32_t value)
{
    return {.isSystem = false, .rgb = value};
}
constexpr ColorSpec systemColor(SystemColor role)
{
    return {.isSystem = true, .role = role};
}

// A font by face name and point size. Faces are the classic Windows names;
// the host maps them to installed metric-compatible faces.
struct FontSpec {
    std::string_view face;
    double size = 8.25;
    bool bold = false;
    bool italic = false;
    bool underline = false;

    friend constexpr bool operator==(const FontSpec &, const FontSpec &) = default;
};

enum class Alignment : std::uint8_t { Left, Right, Center };
enum class BorderStyle : std::uint8_t { None, FixedSingle };
enum class BackStyle : std::uint8_t { Opaque, Transparent };
enum class ButtonStyle : std::uint8_t { Standard, Graphical };

// Where a TextBox sits in its crossword, for those who hear the window rather
// than see it. Rows and columns count from 1 at the grid's top-left cell.
struct CellPlace {
    int row = 0;
    int column = 0;
    int clue = 0;             // number of the word that starts here; 0: none
    bool clueInCell = false;  // the cell's initial text is that number
    bool keyword = false;     // the cell belongs to the keyword
    // The clue number, where the cell has one, stands small in its top-left
    // corner, and the letter keeps clear of it.
    bool cornerNumber = false;
    // Thick bars on the cell's edges, where a word ends between two cells.
    bool barLeft = false;
    bool barTop = false;
    bool barRight = false;
    bool barBelow = false;
    bool given = false;  // its letter is written in already; the pupil's keys leave it

    friend constexpr bool operator==(const CellPlace &, const CellPlace &) = default;
};

// The parent of a control: the window's client area, or a Frame by name.
inline constexpr std::string_view windowParent{};

struct ControlSpec {
    ControlKind kind = ControlKind::Label;
    std::string_view name;
    std::optional<int> arrayIndex;  // only for an element of a control array
    std::string_view parent = windowParent;
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::optional<int> tabIndex;  // images and shapes have none

    // Content, colours, font and the other fields, in the order the design
    // tables give them.
    std::u16string_view text;     // TextBox: initial content
    std::u16string_view caption;  // Label, CommandButton, Frame
    std::string_view picture;     // Image: resource path, e.g. ":/lamps/banner.svg", or a file's (UTF-8)
    std::optional<ColorSpec> backColor;
    std::optional<ColorSpec> foreColor;
    std::optional<FontSpec> font;  // unset: the window's font
    Alignment alignment = Alignment::Left;
    // Unset: Frame draws its group-box border, every other kind draws none.
    std::optional<BorderStyle> borderStyle;
    BackStyle backStyle = BackStyle::Opaque;
    ButtonStyle style = ButtonStyle::Standard;
    bool stretch = false;
    std::optional<CellPlace> cell;  // set for the cells of a crossword grid
    bool scrolls = false;           // Label: lines beyond its height scroll rather than being cut
    bool clues = false;             // Label: a crossword's clue list, a clue a line, the current one highlighted
};

enum class StartPosition : std::uint8_t { Manual, SystemDefault };
enum class FormBorderStyle : std::uint8_t { FixedSingle, Sizable };

struct FormSpec {
    std::u16string_view caption;  // empty: a blank title bar
    int clientWidth = 0;
    int clientHeight = 0;
    StartPosition startPosition = StartPosition::SystemDefault;
    int designLeft = 0;  // client area's screen position, with Manual only
    int designTop = 0;
    ColorSpec backColor = rgb(0xC0C0C0);
    FormBorderStyle borderStyle = FormBorderStyle::FixedSingle;
    bool minButton = false;
    bool maxButton = false;
    std::optional<FontSpec> font;           // unset: the platform's dialog font
    std::span<const ControlSpec> controls;  // each parent's children topmost first
};

// A control's position in FormSpec::controls.
using ControlIndex = std::size_t;

// Looks a control up by name and, for control-array elements, array index.
constexpr const ControlSpec *findControl(const FormSpec &form, std::string_view name,
                                         std::optional<int> arrayIndex = std::nullopt)
{
    for (const ControlSpec &control : form.controls)
        if (control.name == name && control.arrayIndex == arrayIndex)
            return &control;
    return nullptr;
}

// Position of the control with that name (and no array index), if any.
constexpr std::optional<ControlIndex> indexOf(const FormSpec &form, std::string_view name)
{
    for (ControlIndex i = 0; i < form.controls.size(); ++i)
        if (form.controls[i].name == name && !form.controls[i].arrayIndex)
            return i;
    return std::nullopt;
}

constexpr bool takesFocus(ControlKind kind)
{
    return kind == ControlKind::TextBox || kind == ControlKind::CommandButton;
}

}  // namespace quiz
