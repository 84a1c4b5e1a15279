/*
 * Makes the same crossword on each call from arithmetic alone: a rule says which squares are open,
 * a second pass numbers those where a word begins, and gridWords then takes the words from the
 * finished grid. Clues come last, built from those words, so number, direction and length agree.
 * The steps build on each other and have to keep this order.
 */
#include "largest_crossword.h"

#include "quizfile/grid_words.h"

namespace {

constexpr int side = quiz::quizfile::largestGridSide;

}  // namespace

quiz::quizfile::Crossword largestCrossword()
{
    quiz::quizfile::Crossword crossword;
    crossword.title = QStringLiteral("Самый большой кроссворд");
    crossword.width = crossword.height = side;
    // Row 0 is open at columns 0 to 7, 9 to 15 and 17 to 24, giving words of 8, 7 and 8 letters.
    // Rows 8 and 16 keep only lone squares, so 11 rows hold 33 words, and the columns as many.
    const auto open = [](int row, int column) {
        if (row % 2 && column % 2)
            return false;
        return !(row % 2 == 0 && (column == 8 || column == 16)) && !(column % 2 == 0 && (row == 8 || row == 16));
    };
    const QString alphabet = QStringLiteral("абвгдежзиклмнопрстуфхцчшщыэюя");
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column)
            crossword.squares.push_back({.open = open(row, column), .block = !open(row, column),
                                         .letter = alphabet[(row * side + column) % alphabet.size()]});
    int number = 0;
    for (int row = 0; row < side; ++row)
        for (int column = 0; column < side; ++column) {
            // The rule in open knows no borders and calls columns -1 and 25 of an even row open,
            // so the edge tests have to come first.
            const bool startsAcross = open(row, column) && (column == 0 || !open(row, column - 1))
                                      && column + 1 < side && open(row, column + 1);
            const bool startsDown = open(row, column) && (row == 0 || !open(row - 1, column)) && row + 1 < side
                                    && open(row + 1, column);
            if (startsAcross || startsDown)
                crossword.at(row, column).number = ++number;
        }
    crossword.words = quiz::quizfile::gridWords(crossword);
    for (const quiz::quizfile::Word &word : crossword.words)
        if (crossword.clues.size() < largestClueCount)
            crossword.clues.push_back({word.number, word.across,
                                       QStringLiteral("Вопрос %1: слово из %2 букв, которое ученик впишет в клетки "
                                                      "сетки, начиная с клетки с этим номером.")
                                           .arg(word.number)
                                           .arg(word.squares.size()),
                                       {}});
    return crossword;
}
