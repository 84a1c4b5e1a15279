#pragma once
// Lays out a free-form crossword: any words, crossing each other wherever
// they share a letter, in one connected group, as compact as the words allow.
//
// A pure function of the words, the ё/е setting and a variant number: the
// same input gives the same grid on every machine (integer scores only, a
// generator of our own seeded by the variant, no order left to a hash), so a
// printed sheet matches the screen. Variant 1 is the best grid found; each
// next variant is another good one.
//
// The grid it gives always holds:
//   - words cross only on equal letters;
//   - no two words touch except where they cross, so every run of two or
//     more letters in the grid is one of the words;
//   - at most largestGridSide squares each way.

#include <QStringList>

#include <vector>

namespace quiz::quizfile {

// Where one word lies; row and column of its first letter, from the grid's
// top left corner.
struct FreePlacement {
    bool placed = false;
    int row = 0;
    int column = 0;
    bool across = true;
};

struct FreeLayout {
    int width = 0;
    int height = 0;
    std::vector<FreePlacement> words;  // one per word given, in the given order
    // The words that could not join the others (indices into the words
    // given, in their order), the rest laid out without them: those that
    // share no letter with the group, and those that found no room in it.
    std::vector<int> lonely;
    std::vector<int> noRoom;
    int crossings = 0;  // squares where two words cross

    bool complete() const { return lonely.empty() && noRoom.empty(); }
};

// The most words one grid takes: more would hardly fit 25 x 25, and laying
// them out would keep a teacher waiting.
inline constexpr int mostFreeFormWords = 60;

// words: lower-case letters, two or more each. variant: from 1, as the
// teacher counts them. yoIsYe: ё and е are one letter, so they may cross.
FreeLayout layOutFree(const QStringList &words, int variant = 1, bool yoIsYe = false);

}  // namespace quiz::quizfile
