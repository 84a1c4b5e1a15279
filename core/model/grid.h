#pragma once
// Crossword grids written as one row per cell. A row holds everything about a
// cell once (name, column, row, style, initial text, expected letter, tab
// index); the functions here expand the rows at compile time into the
// window's TextBox controls and into the answer key, and refuse to compile a
// grid whose rows contradict each other.

#include "model/form_spec.h"
#include "model/grading.h"

#include <array>
#include <cstddef>
#include <span>
#include <string_view>

namespace quiz {

// What a group of cells shares (ordinary cells, keyword cells, ...): their
// colours, and whether they spell the keyword.
struct CellStyle {
    std::optional<ColorSpec> backColor;
    std::optional<ColorSpec> foreColor;
    bool keyword = false;

    friend constexpr bool operator==(const CellStyle &, const CellStyle &) = default;
};

// Where the cells of one grid sit and what they share.
struct GridSpec {
    std::string_view parent;  // the Frame that holds the cells
    int left = 0;             // position of column 0, row 0 in the frame
    int top = 0;
    int pitch = 480;  // distance between neighbouring columns and rows
    int cellWidth = 495;
    int cellHeight = 495;
    FontSpec font;
    Alignment alignment = Alignment::Center;
};

struct GridCell {
    std::string_view name;  // "Text" followed by a number
    int column = 0;
    int row = 0;
    CellStyle style;
    std::u16string_view text;      // initial content, e.g. a clue number
    std::u16string_view expected;  // empty: the cell is not graded
    int tabIndex = 0;
};

// Text<first>, Text<first-1>, ... Text<last>: a run of cells in stacking
// order, counting down (or a single cell when first == last).
struct CellRun {
    int first = 0;
    int last = 0;
};

namespace detail {

consteval int cellNumber(std::string_view name)
{
    constexpr std::string_view prefix = "Text";
    if (!name.starts_with(prefix) || name.size() == prefix.size())
        throw "a grid cell's name is Text followed by a number";
    int number = 0;
    for (char digit : name.substr(prefix.size())) {
        if (digit < '0' || digit > '9')
            throw "a grid cell's name is Text followed by a number";
        number = number * 10 + (digit - '0');
    }
    return number;
}

template <std::size_t N>
consteval const GridCell &cellByNumber(const std::array<GridCell, N> &cells, int number)
{
    for (const GridCell &cell : cells)
        if (cellNumber(cell.name) == number)
            return cell;
    throw "the stacking order names a cell that is not in the grid";
}

// A clue number written as text: digits only, or 0 when the text is none.
consteval int numberIn(std::u16string_view text)
{
    if (text.empty() || text.size() > 4)
        return 0;
    int number = 0;
    for (char16_t digit : text) {
        if (digit < u'0' || digit > u'9')
            return 0;
        number = number * 10 + (digit - u'0');
    }
    return number;
}

// The clue number of the word a cell starts, where the window shows one: in
// the cell itself, or on a number label in the square just left of the cell.
template <std::size_t M>
consteval int clueOf(const GridSpec &grid, const ControlSpec &cell, const std::array<ControlSpec, M> &others)
{
    if (const int inCell = numberIn(cell.text))
        return inCell;
    for (const ControlSpec &label : others) {
        if (label.kind != ControlKind::Label || label.parent != grid.parent)
            continue;
        const int middleX = label.left + label.width / 2;
        const int middleY = label.top + label.height / 2;
        if (middleX > cell.left - grid.pitch && middleX < cell.left && middleY >= cell.top
            && middleY < cell.top + cell.height)
            if (const int number = numberIn(label.caption))
                return number;
    }
    return 0;
}

// The grid's first row or column: the smallest value of the field.
template <std::size_t N>
consteval int smallest(const std::array<GridCell, N> &cells, int GridCell::*field)
{
    int first = cells[0].*field;
    for (const GridCell &cell : cells)
        first = cell.*field < first ? cell.*field : first;
    return first;
}

consteval ControlSpec cellControl(const GridSpec &grid, const GridCell &cell)
{
    return {
        .kind = ControlKind::TextBox,
        .name = cell.name,
        .parent = grid.parent,
        .left = grid.left + grid.pitch * cell.column,
        .top = grid.top + grid.pitch * cell.row,
        .width = grid.cellWidth,
        .height = grid.cellHeight,
        .tabIndex = cell.tabIndex,
        .text = cell.text,
        .backColor = cell.style.backColor,
        .foreColor = cell.style.foreColor,
        .font = grid.font,
        .alignment = grid.alignment,
    };
}

}  // namespace detail

// The window's controls: the grid cells in the given stacking order, above
// every other control of their frame, followed by the other controls. Each
// cell also learns its row, column, clue number and keyword membership.
template <std::size_t N, std::size_t M>
consteval std::array<ControlSpec, N + M> withGrid(const GridSpec &grid, const std::array<GridCell, N> &cells,
                                                  std::span<const CellRun> stacking,
                                                  const std::array<ControlSpec, M> &others)
{
    static_assert(N > 0, "a grid has cells");
    std::array<ControlSpec, N + M> controls{};
    std::size_t next = 0;
    const int topRow = detail::smallest(cells, &GridCell::row);
    const int leftColumn = detail::smallest(cells, &GridCell::column);
    for (const CellRun &run : stacking) {
        const int step = run.first >= run.last ? -1 : 1;
        for (int number = run.first;; number += step) {
            if (next == N)
                throw "the stacking order names more cells than the grid has";
            const GridCell &cell = detail::cellByNumber(cells, number);
            ControlSpec control = detail::cellControl(grid, cell);
            const int clue = detail::clueOf(grid, control, others);
            control.cell = CellPlace{
                .row = cell.row - topRow + 1,
                .column = cell.column - leftColumn + 1,
                .clue = clue,
                .clueInCell = clue != 0 && detail::numberIn(cell.text) == clue,
                .keyword = cell.style.keyword,
            };
            controls[next++] = control;
            if (number == run.last)
                break;
        }
    }
    if (next != N)
        throw "the stacking order leaves out cells of the grid";
    for (std::size_t i = 0; i < N; ++i)
        for (std::size_t j = 0; j < i; ++j)
            if (controls[i].name == controls[j].name)
                throw "the stacking order names a cell twice";
    for (const ControlSpec &control : others)
        controls[next++] = control;
    return controls;
}

template <std::size_t N>
consteval std::size_t gradedCount(const std::array<GridCell, N> &cells)
{
    std::size_t count = 0;
    for (const GridCell &cell : cells)
        count += cell.expected.empty() ? 0 : 1;
    return count;
}

// The answer key: every cell with an expected letter, in row order.
template <std::size_t K, std::size_t N>
consteval std::array<CellCheck, K> answerKeyOf(const std::array<GridCell, N> &cells)
{
    std::array<CellCheck, K> key{};
    std::size_t next = 0;
    for (const GridCell &cell : cells)
        if (!cell.expected.empty()) {
            if (next == K)
                throw "the key is smaller than the number of graded cells";
            key[next++] = {cell.name, cell.expected};
        }
    if (next != K)
        throw "the key is larger than the number of graded cells";
    return key;
}

}  // namespace quiz
