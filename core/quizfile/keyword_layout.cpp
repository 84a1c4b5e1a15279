#include "quizfile/keyword_layout.h"

#include <algorithm>

namespace quiz::quizfile {

void layOutKeyword(Crossword &crossword, const std::vector<KeywordAnswer> &answers, bool keywordDown)
{
    // Along: the answer's own direction; across: the keyword's.
    int keywordAt = 0;  // how far the keyword lies from the grid's edge
    for (const KeywordAnswer &answer : answers)
        keywordAt = std::max(keywordAt, answer.crossing);
    int along = 0;
    for (const KeywordAnswer &answer : answers)
        along = std::max(along, keywordAt - answer.crossing + int(answer.word.size()));
    const int count = int(answers.size());
    crossword.width = keywordDown ? along : count;
    crossword.height = keywordDown ? count : along;
    crossword.squares.assign(std::size_t(crossword.width * crossword.height), {});

    struct Start {
        int row, column;
        std::size_t answer;
    };
    std::vector<Start> starts;
    for (std::size_t i = 0; i < answers.size(); ++i) {
        const KeywordAnswer &answer = answers[i];
        const int first = keywordAt - answer.crossing;
        for (int k = 0; k < int(answer.word.size()); ++k) {
            const int row = keywordDown ? int(i) : first + k;
            const int column = keywordDown ? first + k : int(i);
            Square &square = crossword.at(row, column);
            square.open = true;
            square.letter = answer.word.at(k);
            square.keyword = k == answer.crossing;
        }
        starts.push_back({keywordDown ? int(i) : first, keywordDown ? first : int(i), i});
    }
    std::sort(starts.begin(), starts.end(),
              [](const Start &a, const Start &b) { return a.row != b.row ? a.row < b.row : a.column < b.column; });
    crossword.clues.clear();
    crossword.words.clear();
    int number = 0;
    for (const Start &start : starts) {
        crossword.at(start.row, start.column).number = ++number;
        const KeywordAnswer &answer = answers[start.answer];
        crossword.clues.push_back({number, keywordDown, answer.clue, answer.picture});
        // The answer's squares, not whatever runs its neighbours happen to form.
        Word word{.number = number, .across = keywordDown};
        for (int k = 0; k < int(answer.word.size()); ++k)
            word.squares.push_back(keywordDown ? start.row * crossword.width + start.column + k
                                               : (start.row + k) * crossword.width + start.column);
        crossword.words.push_back(std::move(word));
    }
}

}  // namespace quiz::quizfile
