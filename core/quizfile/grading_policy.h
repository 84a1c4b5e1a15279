#pragma once
// What a quiz file grades, apart from how its window looks: the squares that
// earn points with the letter each expects, the words they make up where
// whole words count, how letters compare, and the least points of each mark.
// A pure function of the crossword, so that its rules are tested by tables;
// the form layout only puts each square's check on the cell laid out for it.

#include "model/grading.h"
#include "quizfile/crossword.h"

namespace quiz::quizfile {

struct GradedSquare {
    int square = 0;  // index into Crossword::squares
    QString letter;  // as the comparison expects it
};

struct MarkFrom {
    QString mark;
    int least = 0;  // points
};

struct GradingPolicy {
    // In key order: by rows where cells count; where whole words count,
    // each word's squares in turn (a crossing square once for each word).
    std::vector<GradedSquare> key;
    std::vector<int> words;  // where whole words count: each word's squares in the key; else empty
    Comparison comparison = Comparison::IgnoreCase;
    std::vector<MarkFrom> marks;  // highest first, as the grading tries them
    int most = 0;                 // the most points: one a square, or one a word
};

GradingPolicy gradingPolicy(const Crossword &crossword);

}  // namespace quiz::quizfile
