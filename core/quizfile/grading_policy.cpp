#include "quizfile/grading_policy.h"

#include "quizfile/marks.h"

namespace quiz::quizfile {

namespace {

// Capitals count as small letters unless case matters; ё and е are one
// letter where the file says so.
Comparison comparisonOf(const Crossword &crossword)
{
    using enum Comparison;
    if (crossword.caseMatters)
        return crossword.yoIsYe ? YoIsYe : Exact;
    return crossword.yoIsYe ? IgnoreCaseYoIsYe : IgnoreCase;
}

// A square that earns points: open, and not given in the grid.
bool graded(const Square &square)
{
    return square.open && square.given.isEmpty();
}

}  // namespace

GradingPolicy gradingPolicy(const Crossword &crossword)
{
    GradingPolicy policy{.comparison = comparisonOf(crossword)};
    // The letter as a pupil types it: small unless case matters (the
    // comparison forgives capitals then anyway).
    const auto check = [&](int index) {
        const QString &letter = crossword.squares[std::size_t(index)].letter;
        policy.key.push_back({index, crossword.caseMatters ? letter : letter.toLower()});
    };
    if (crossword.counting == Counting::WholeWords) {
        // Each answer is a word: its ungiven squares earn its point together.
        for (const Word &word : crossword.words) {
            int squares = 0;
            for (const int index : word.squares)
                if (graded(crossword.squares[std::size_t(index)])) {
                    check(index);
                    ++squares;
                }
            if (squares > 0)
                policy.words.push_back(squares);
        }
    } else {
        for (int index = 0; index < int(crossword.squares.size()); ++index) {
            const Square &square = crossword.squares[std::size_t(index)];
            if (graded(square) && (crossword.counting != Counting::KeywordCells || square.keyword))
                check(index);
        }
    }
    policy.most = int(policy.words.empty() ? policy.key.size() : policy.words.size());

    // The teacher's own bands as written, where one that no score reaches
    // is a fault the wiring check names; the default ones fitted to a small
    // quiz.
    std::vector<MarkBand> bands = crossword.marks;
    if (bands.empty()) {
        bands = defaultMarks();
        dropUnreachableBands(bands, policy.most);
    }
    sortBands(bands, policy.most);
    for (const MarkBand &band : bands)
        policy.marks.push_back({band.mark, leastPoints(band, policy.most)});
    return policy;
}

}  // namespace quiz::quizfile
