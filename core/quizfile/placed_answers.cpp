/*
 * Turns placed answers into a crossword in three passes: letters into squares, numbers onto the
 * squares where answers start, then the lists of clues and words. The last pass reads the numbers
 * the second one wrote, so their order matters. Squares, clues and words the crossword held before
 * are discarded.
 */
#include "quizfile/placed_answers.h"

#include <algorithm>

namespace quiz::quizfile {

void fillAnswers(Crossword &crossword, int width, int height, const std::vector<PlacedAnswer> &answers)
{
    crossword.width = width;
    crossword.height = height;
    crossword.squares.assign(std::size_t(width * height), {});
    const auto squareOf = [&](const PlacedAnswer &answer, int k) {
        // Row-major index, so answers must fit the grid: at width 5, the third letter (k = 2) of a
        // down answer from row 1, column 2 lands in (1 + 2) * 5 + 2 = 17.
        return (answer.row + (answer.across ? 0 : k)) * width + answer.column + (answer.across ? k : 0);
    };
    for (const PlacedAnswer &answer : answers)
        for (int k = 0; k < int(answer.word.size()); ++k) {
            Square &square = crossword.squares[std::size_t(squareOf(answer, k))];
            // A square is closed only until its first answer reaches it, so it is opened after
            // this test.
            if (!square.open)
                square.letter = answer.word.at(k);
            square.open = true;
        }

    // Numbers in reading order of the squares where answers start.
    std::vector<int> starts;
    for (const PlacedAnswer &answer : answers)
        starts.push_back(squareOf(answer, 0));
    // Sorted first because unique drops only neighbouring repeats: starts 7, 0, 7 become 0, 7 and
    // get the numbers 1 and 2.
    std::sort(starts.begin(), starts.end());
    starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
    for (std::size_t i = 0; i < starts.size(); ++i)
        crossword.squares[std::size_t(starts[i])].number = int(i + 1);

    // Across answers first, each group by number, as the clue lists show them.
    std::vector<std::size_t> order(answers.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
        if (answers[a].across != answers[b].across)
            return answers[a].across;
        // Numbers rise with the start squares, so comparing squares sorts by number.
        return squareOf(answers[a], 0) < squareOf(answers[b], 0);
    });
    crossword.clues.clear();
    crossword.words.clear();
    for (std::size_t i : order) {
        const PlacedAnswer &answer = answers[i];
        const int number = crossword.squares[std::size_t(squareOf(answer, 0))].number;
        crossword.clues.push_back({number, answer.across, answer.clue, answer.picture});
        // The answer's squares, not whatever runs its neighbours happen to form.
        Word word{.number = number, .across = answer.across};
        for (int k = 0; k < int(answer.word.size()); ++k)
            word.squares.push_back(squareOf(answer, k));
        crossword.words.push_back(std::move(word));
    }
}

}  // namespace quiz::quizfile
