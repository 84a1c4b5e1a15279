/*
 * Shifts each answer so that its crossing letter falls on one common line, then passes the placed
 * answers to fillAnswers and marks the keyword's cells. Each crossing must be a position inside
 * its word.
 */
#include "quizfile/keyword_layout.h"

#include "quizfile/placed_answers.h"

#include <algorithm>

namespace quiz::quizfile {

void layOutKeyword(Crossword &crossword, const std::vector<KeywordAnswer> &answers, bool keywordDown)
{
    // Along: the answer's own direction; across: the keyword's.
    int keywordAt = 0;  // how far the keyword lies from the grid's edge
    // The longest stretch before a crossing sets the keyword's line. With "кот" crossing at 1 and
    // "лампа" at 3 the line is 3, the words start at 2 and 0, and the grid is 5 long that way.
    for (const KeywordAnswer &answer : answers)
        keywordAt = std::max(keywordAt, answer.crossing);
    int along = 0;
    for (const KeywordAnswer &answer : answers)
        along = std::max(along, keywordAt - answer.crossing + int(answer.word.size()));
    const int count = int(answers.size());

    std::vector<PlacedAnswer> placed;
    for (int i = 0; i < count; ++i) {
        const KeywordAnswer &answer = answers[std::size_t(i)];
        const int first = keywordAt - answer.crossing;
        // Answers run across exactly when the keyword runs down, so the same flag gives their
        // direction.
        placed.push_back(
            {answer.word, answer.clue, answer.picture, keywordDown ? i : first, keywordDown ? first : i, keywordDown});
    }
    fillAnswers(crossword, keywordDown ? along : count, keywordDown ? count : along, placed);
    crossword.numbers = NumberPlace::BeforeWord;
    // Marked only after fillAnswers has been given the grid's size, as at() addresses squares of
    // that grid.
    for (int i = 0; i < count; ++i)
        crossword.at(keywordDown ? i : keywordAt, keywordDown ? keywordAt : i).keyword = true;
}

}  // namespace quiz::quizfile
