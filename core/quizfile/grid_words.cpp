/*
 * Scans the grid line by line, first the rows and then the columns, gathering open squares into a
 * run until a closed square, a bar or the line's end closes it.
 */
#include "quizfile/grid_words.h"

#include <algorithm>

namespace quiz::quizfile {

std::vector<Word> gridWords(const Crossword &crossword)
{
    std::vector<Word> words;
    for (const bool across : {true, false}) {
        const int lines = across ? crossword.height : crossword.width;
        const int length = across ? crossword.width : crossword.height;
        for (int line = 0; line < lines; ++line) {
            Word run{.across = across};
            const auto close = [&] {
                // A lone open square is no word, so it is dropped here.
                if (run.squares.size() >= 2) {
                    run.number = crossword.squares[std::size_t(run.squares.front())].number;
                    words.push_back(run);
                }
                // Emptied even when nothing was stored: after a bar on the last square, the close
                // at the line's end then finds no run to store twice.
                run.squares.clear();
            };
            for (int at = 0; at < length; ++at) {
                const int row = across ? line : at;
                const int column = across ? at : line;
                const Square &square = crossword.at(row, column);
                if (!square.open) {
                    close();
                    continue;
                }
                run.squares.push_back(row * crossword.width + column);
                if (across ? square.barRight : square.barBelow)
                    close();
            }
            close();
        }
    }
    // Across ones first, each group by number, as the clues are.
    std::stable_sort(words.begin(), words.end(), [](const Word &a, const Word &b) {
        // Words with equal numbers, such as unnumbered ones, keep their scan order.
        return a.across != b.across ? a.across : a.number < b.number;
    });
    return words;
}

}  // namespace quiz::quizfile
