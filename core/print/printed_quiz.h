#pragma once
// A quiz as paper shows it: the grid square by square, the clues under their
// headings with their pictures, the answers and how marks are counted. Made
// once from a built-in quiz (program_sheet.h) or a quiz file
// (crossword_sheet.h); both printed documents are drawn from it.

#include <QImage>
#include <QString>
#include <QStringList>

#include <vector>

namespace quiz::print {

// Which of the two documents: the pupil's empty grid, or the teacher's key.
enum class Copy { PupilSheet, TeacherKey };

struct PrintedSquare {
    bool open = false;   // a cell to write in
    bool block = false;  // a dark square; neither: nothing is drawn there
    QString answer;      // the letter the key shows; empty where nobody knows it
    QString given;       // a letter printed on the sheet too
    int number = 0;      // the clue number in its corner; 0: none
    bool keyword = false;
    bool barRight = false;  // a thick line that ends a word on that edge
    bool barBelow = false;
};

struct PrintedGrid {
    int width = 0;
    int height = 0;
    std::vector<PrintedSquare> squares;  // row by row

    const PrintedSquare &at(int row, int column) const { return squares[std::size_t(row * width + column)]; }
};

struct PrintedClue {
    int number = 0;  // 0: a clue without a number, such as the keyword's
    QString text;    // may be empty where the picture is the whole clue
    QString answer;  // for the key; empty where the quiz does not know it
    QImage picture;  // null: none
};

struct ClueGroup {
    QString heading;  // "По горизонтали", "По вертикали", "Ключевое слово"
    std::vector<PrintedClue> clues;
};

struct PrintedQuiz {
    QString title;
    PrintedGrid grid;
    std::vector<ClueGroup> groups;
    QStringList marks;  // one line a mark, best first: "5 — от 26 верных клеток из 27"
};

}  // namespace quiz::print
