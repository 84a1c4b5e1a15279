#pragma once
// Answers whose places in the grid are known, made into a crossword's
// squares, numbers, words and clues as crossword numbering does: a number
// for each square that starts an answer, in reading order, shared by an
// across and a down answer that start in the same square.

#include "quizfile/crossword.h"

namespace quiz::quizfile {

struct PlacedAnswer {
    QString word;  // lower-case letters
    QString clue;
    QString picture;
    int row = 0;  // of its first letter
    int column = 0;
    bool across = true;
};

// Where two answers cross, the square keeps the letter of the one given first.
void fillAnswers(Crossword &crossword, int width, int height, const std::vector<PlacedAnswer> &answers);

}  // namespace quiz::quizfile
