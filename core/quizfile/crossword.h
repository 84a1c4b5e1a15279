#pragma once
// A crossword as a quiz file describes it, whatever the file's format: the
// grid, the clues and the teacher's choices for grading. The readers fill it
// in; the form layout turns it into a window description.

#include "quizfile/file_fault.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>
#include <vector>

namespace quiz::quizfile {

// What earns a point.
enum class Counting { EveryCell, KeywordCells, WholeWords };

// The least score that earns a mark: a share of the most points, or a
// number of points.
struct MarkBand {
    QString mark;
    int least = 0;
    bool percent = true;
};

struct Square {
    bool open = false;   // a cell to fill in; blocks and void squares are not
    bool block = false;  // a dark square between words; a void square shows nothing
    QString letter;      // the expected letter of an open square
    QString given;       // a letter already written in, not graded
    int number = 0;      // the clue number it starts; 0: none
    bool keyword = false;
    std::optional<std::uint32_t> tint;  // the square's colour, 0xRRGGBB; unset: the standard one
    // Bars: thick lines on the square's edges that end a word there, as
    // barred grids draw them. A bar on a left or top edge is kept as the
    // neighbour's right or bottom one.
    bool barRight = false;
    bool barBelow = false;
};

// One answer's place in the grid: its squares in order (indices into
// Crossword::squares), and the clue number its first square shows.
struct Word {
    int number = 0;
    bool across = true;
    std::vector<int> squares;
};

struct Clue {
    int number = 0;
    bool across = true;
    QString text;
    QString picture;  // file name beside the quiz file; empty: none
};

// Where a grid shows its clue numbers.
enum class NumberPlace {
    Corner,      // small in the top-left corner of a word's first cell, as crossword grids have them
    BeforeWord,  // in the free square before the word, as keyword crosswords have them
};

struct Crossword {
    QString title;
    int width = 0;
    int height = 0;
    std::vector<Square> squares;  // row by row
    std::vector<Clue> clues;      // across ones first, each group by number
    std::vector<Word> words;      // every answer, across ones first, each group by number
    NumberPlace numbers = NumberPlace::Corner;
    QString acrossHeading = QStringLiteral("По горизонтали");
    QString downHeading = QStringLiteral("По вертикали");
    Counting counting = Counting::EveryCell;
    std::vector<MarkBand> marks;  // empty: the default ones
    QString gradeCaption = QStringLiteral("Оценка:");
    QString restartCaption = QStringLiteral("Заново");  // empty: no button that clears the grid
    bool showMistakes = false;  // a grading marks the wrong cells
    QString picture;           // for the whole quiz; empty: none
    bool caseMatters = false;  // a pupil with Caps Lock on is not wrong
    bool yoIsYe = false;       // ё and е are different letters
    // A grid laid out from a word list without a keyword: the layout's
    // variant (from 1; 0 for any other grid) and the answers in the order
    // they were laid out in, which together give the same grid again.
    int freeVariant = 0;
    QStringList freeAnswers;
    // What the teacher is told of the file without its being refused, such
    // as a word that has no clue.
    FileFaults remarks;

    Square &at(int row, int column) { return squares[std::size_t(row * width + column)]; }
    const Square &at(int row, int column) const { return squares[std::size_t(row * width + column)]; }
};

// 90 % and more: "5", 70 %: "4", 50 %: "3", below: "2".
std::vector<MarkBand> defaultMarks();

// The largest grid a window shows on a 1024 x 768 screen, and the largest
// file read at all.
inline constexpr int largestGridSide = 25;
inline constexpr qint64 largestFileBytes = 1 << 20;

}  // namespace quiz::quizfile
