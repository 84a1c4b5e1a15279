/*
 * Passes the answers' bare words to the layout engine, then copies the places found back before
 * filling the crossword.
 */
#include "quizfile/free_crossword.h"

namespace quiz::quizfile {

FreeLayout layOutFreeCrossword(Crossword &crossword, std::vector<PlacedAnswer> answers, int variant)
{
    QStringList words;
    for (const PlacedAnswer &answer : answers)
        words.push_back(answer.word);
    const FreeLayout layout = layOutFree(words, variant, crossword.yoIsYe);
    // An empty list counts as complete and goes on as 0 x 0.
    if (!layout.complete())
        return layout;
    // layout.words keeps the order of words, so i means the same answer.
    for (std::size_t i = 0; i < answers.size(); ++i) {
        answers[i].row = layout.words[i].row;
        answers[i].column = layout.words[i].column;
        answers[i].across = layout.words[i].across;
    }
    fillAnswers(crossword, layout.width, layout.height, answers);
    return layout;
}

}  // namespace quiz::quizfile
