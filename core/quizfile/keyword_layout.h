#pragma once
// Lays out a keyword crossword: the keyword runs down one column (or across
// one row), and each answer crosses it at its letter.

#include "quizfile/crossword.h"

namespace quiz::quizfile {

struct KeywordAnswer {
    QString word;      // lower-case letters
    int crossing = 0;  // position of the keyword's letter in the word
    QString clue;
    QString picture;
};

// The grid with the keyword cells marked and the answers numbered in
// reading order; the answers' clues in the order of their numbers.
void layOutKeyword(Crossword &crossword, const std::vector<KeywordAnswer> &answers, bool keywordDown);

}  // namespace quiz::quizfile
