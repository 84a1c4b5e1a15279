#include "quizfile/free_layout.h"

#include "model/letter_case.h"
#include "quizfile/crossword.h"

#include <QThread>

#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <numeric>
#include <string>
#include <system_error>
#include <thread>

namespace quiz::quizfile {

namespace {

constexpr int side = largestGridSide;
// The first word lies in the middle of a board twice the grid's size, so the
// grid may grow from it in any direction.
constexpr int boardSide = 2 * side + 1;

// How many grids are tried for a set of variants, and how many variants one
// set gives: counted from 0, variant v is the (v mod variantsPerSet)-th best
// distinct grid of set v / variantsPerSet. Fixed numbers, never a time budget, so that every
// machine finds the same grids.
constexpr int attemptsPerSet = 48;
constexpr int variantsPerSet = 8;
// The spots all trials together may weigh, at about 100 ns each.
constexpr long workBudget = 2'000'000;
// The least of them worth a thread of its own.
constexpr long spotsPerThread = 10'000;

// What a good place for a word is worth while the grid grows, and what makes
// one finished grid better than another. Integers, so that no rounding can
// break a tie differently on another machine.
constexpr int crossingWorth = 100;  // per square the word crosses
constexpr int growthCost = 4;       // per square the bounding box grows
constexpr int lengthWorth = 6;      // per letter: long words first, short ones fill the gaps
constexpr int unevenCost = 10;      // per square the box is longer one way than the other
constexpr int noiseRange = 30;      // how far a trial strays from the plain choice
constexpr int finalCrossingWorth = 12;
constexpr int finalUnevenCost = 2;

// splitmix64: a small generator whose sequence is the same everywhere.
class Generator {
public:
    explicit Generator(std::uint64_t seed) : state_(seed) {}
    std::uint64_t next()
    {
        std::uint64_t z = (state_ += 0x9e3779b97f4a7c15ULL);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ULL;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebULL;
        return z ^ (z >> 31);
    }
    int below(int n) { return int(next() % std::uint64_t(n)); }

private:
    std::uint64_t state_;
};

struct Spot {
    int row = 0;
    int column = 0;
    bool across = true;
};

struct Box {
    int top = boardSide, left = boardSide, bottom = -1, right = -1;  // inclusive; empty while bottom < top
    int width() const { return bottom < top ? 0 : right - left + 1; }
    int height() const { return bottom < top ? 0 : bottom - top + 1; }
    Box with(int row, int column, int endRow, int endColumn) const
    {
        return {std::min(top, row), std::min(left, column), std::max(bottom, endRow), std::max(right, endColumn)};
    }
};

// A word as the board compares it: each letter a small number, from 1, the
// same for letters that are one (ё and е where the quiz says so).
using Letters = std::vector<std::uint16_t>;

// The letters laid so far, which way the words through each square run, and
// which new letters a square's neighbours forbid.
class Board {
public:
    explicit Board(int letterCount) : byLetter_(std::size_t(letterCount) + 1) {}

    static constexpr std::uint8_t acrossWay = 1;
    static constexpr std::uint8_t downWay = 2;

    // A square that holds a letter, and which ways the words through it run.
    struct Filled {
        int row = 0;
        int column = 0;
        std::size_t at = 0;  // in squares_
    };
    std::uint8_t ways(const Filled &square) const { return squares_[square.at].ways; }
    // The squares that hold the letter, in the order they were filled.
    const std::vector<Filled> &squaresOf(std::uint16_t letter) const { return byLetter_[letter]; }
    const Box &box() const { return box_; }

    // The squares the word would cross lying at spot, or -1 where it may not
    // lie: off the board, over the grid's largest size, over a different
    // letter or along another word, or touching a word it does not cross.
    int crossingsAt(const Letters &word, Spot spot) const
    {
        const int length = int(word.size());
        const int endRow = spot.across ? spot.row : spot.row + length - 1;
        const int endColumn = spot.across ? spot.column + length - 1 : spot.column;
        // The grown box, never empty. The grid always holds the board's
        // middle square (the first word lies across it), so a spot that
        // keeps it within the largest size lies on the board.
        if (std::max(box_.right, endColumn) - std::min(box_.left, spot.column) >= side
            || std::max(box_.bottom, endRow) - std::min(box_.top, spot.row) >= side)
            return -1;
        // The frame around the board is empty, so the squares just before the
        // first letter and just after the last may be read without a check.
        const int step = spot.across ? 1 : framedSide;
        const Square *square = &squares_[framed(spot.row, spot.column)];
        if (square[-step].letter || square[length * step].letter)
            return -1;  // nothing just before the first letter or just after the last
        const std::uint8_t way = spot.across ? acrossWay : downWay;
        int crossings = 0;
        for (int i = 0; i < length; ++i, square += step) {
            if (square->letter) {
                if (square->letter != word[std::size_t(i)] || (square->ways & way))
                    return -1;
                ++crossings;
            } else if (square->besideWords & way) {
                return -1;  // a new letter beside another word would make a run nobody wrote
            }
        }
        return crossings;
    }

    void place(const Letters &word, Spot spot)
    {
        const int step = spot.across ? 1 : framedSide;
        const int way = spot.across ? acrossWay : downWay;
        std::size_t at = framed(spot.row, spot.column);
        for (int i = 0; i < int(word.size()); ++i, at += std::size_t(step)) {
            Square &square = squares_[at];
            if (!square.letter) {
                byLetter_[word[std::size_t(i)]].push_back(
                    {spot.across ? spot.row : spot.row + i, spot.across ? spot.column + i : spot.column, at});
                // A letter above or below forbids a new letter of a word
                // across; one on the left or right, of a word down.
                squares_[at - framedSide].besideWords |= acrossWay;
                squares_[at + framedSide].besideWords |= acrossWay;
                squares_[at - 1].besideWords |= downWay;
                squares_[at + 1].besideWords |= downWay;
            }
            square.letter = word[std::size_t(i)];
            square.ways |= std::uint8_t(way);
        }
        const int last = int(word.size()) - 1;
        box_ = box_.with(spot.row, spot.column, spot.across ? spot.row : spot.row + last,
                         spot.across ? spot.column + last : spot.column);
    }

private:
    struct Square {
        std::uint16_t letter = 0;
        std::uint8_t ways = 0;
        std::uint8_t besideWords = 0;  // the ways a new letter here may not run
    };
    // The board within an empty frame one square wide.
    static constexpr int framedSide = boardSide + 2;
    static std::size_t framed(int row, int column) { return std::size_t((row + 1) * framedSide + column + 1); }

    std::array<Square, framedSide * framedSide> squares_{};
    std::vector<std::vector<Filled>> byLetter_;
    Box box_;
};

struct Attempt {
    std::vector<FreePlacement> words;  // in board coordinates
    int placed = 0;
    int crossings = 0;
    Box box;
    int index = 0;
    long work = 0;  // spots weighed: what growing it cost, the same on every machine

    int cost() const
    {
        return box.width() * box.height() + finalUnevenCost * std::abs(box.width() - box.height())
               - finalCrossingWorth * crossings;
    }
    bool betterThan(const Attempt &other) const
    {
        if (placed != other.placed)
            return placed > other.placed;
        if (cost() != other.cost())
            return cost() < other.cost();
        return index < other.index;
    }
    bool sameGridAs(const Attempt &other) const
    {
        if (words.size() != other.words.size())
            return false;
        for (std::size_t i = 0; i < words.size(); ++i) {
            const FreePlacement &a = words[i];
            const FreePlacement &b = other.words[i];
            if (a.placed != b.placed
                || (a.placed
                    && (a.across != b.across || a.row - box.top != b.row - other.box.top
                        || a.column - box.left != b.column - other.box.left)))
                return false;
        }
        return true;
    }
};

// One grid grown word by word: each step lays the word, of those not yet
// laid, whose best place is worth most. Without a generator, the plain
// choice; with one, a trial that starts elsewhere and strays a little.
Attempt grow(const std::vector<Letters> &words, int letterCount, const std::vector<int> &group, Generator *noise)
{
    Attempt attempt;
    attempt.words.resize(words.size());
    // The first word: the longest (the first of those as long), or in a
    // trial one of the longer half.
    std::vector<int> byLength;
    for (int i : group)
        if (int(words[std::size_t(i)].size()) <= side)
            byLength.push_back(i);
    if (byLength.empty())
        return attempt;
    std::stable_sort(byLength.begin(), byLength.end(),
                     [&](int a, int b) { return words[std::size_t(a)].size() > words[std::size_t(b)].size(); });
    const int first = byLength[std::size_t(noise ? noise->below(std::max(1, int(byLength.size() + 1) / 2)) : 0)];
    const bool firstAcross = noise ? noise->below(2) == 0 : true;
    const int firstLength = int(words[std::size_t(first)].size());
    const int centred = side - firstLength / 2;
    const Spot start{firstAcross ? side : centred, firstAcross ? centred : side, firstAcross};

    Board board(letterCount);
    // Which spots this step has weighed already for the word at hand: one
    // spot is reached through each square it would cross.
    std::vector<int> weighed(std::size_t(boardSide * boardSide * 2), -1);
    int weighing = 0;
    const auto lay = [&](int word, Spot spot, int crossings) {
        board.place(words[std::size_t(word)], spot);
        attempt.words[std::size_t(word)] = {true, spot.row, spot.column, spot.across};
        attempt.crossings += crossings;
        ++attempt.placed;
    };
    lay(first, start, 0);

    for (;;) {
        int bestWord = -1;
        int bestScore = 0;
        int bestCrossings = 0;
        Spot bestSpot;
        const Box box = board.box();
        const int area = box.width() * box.height();
        for (int w : group) {
            if (attempt.words[std::size_t(w)].placed)
                continue;
            const Letters &word = words[std::size_t(w)];
            const int length = int(word.size());
            ++weighing;
            for (int i = 0; i < length; ++i)
                for (const Board::Filled &square : board.squaresOf(word[std::size_t(i)])) {
                    const std::uint8_t ways = board.ways(square);
                    if (ways == (Board::acrossWay | Board::downWay))
                        continue;
                    const bool across = ways == Board::downWay;
                    const Spot spot{across ? square.row : square.row - i, across ? square.column - i : square.column,
                                    across};
                    if (spot.row < 0 || spot.column < 0)
                        continue;
                    int &mark = weighed[std::size_t((spot.row * boardSide + spot.column) * 2 + (across ? 1 : 0))];
                    if (mark == weighing)
                        continue;
                    mark = weighing;
                    ++attempt.work;
                    const int crossings = board.crossingsAt(word, spot);
                    if (crossings < 1)
                        continue;
                    const Box grown = box.with(spot.row, spot.column, spot.row + (across ? 0 : length - 1),
                                               spot.column + (across ? length - 1 : 0));
                    int score = crossingWorth * crossings - growthCost * (grown.width() * grown.height() - area)
                                + lengthWorth * length - unevenCost * std::abs(grown.width() - grown.height());
                    if (noise)
                        score += noise->below(noiseRange);
                    if (bestWord < 0 || score > bestScore) {
                        bestWord = w;
                        bestScore = score;
                        bestSpot = spot;
                        bestCrossings = crossings;
                    }
                }
        }
        if (bestWord < 0)
            break;
        lay(bestWord, bestSpot, bestCrossings);
    }
    attempt.box = board.box();
    return attempt;
}

// Calls job(0) to job(count - 1), each once, spread over at most threads
// of the machine's cores; in turn where there is one core, or no thread can
// be started.
template <typename Job>
void onCores(int count, int threads, const Job &job)
{
    std::atomic<int> next{0};
    const auto work = [&] {
        for (int i = next++; i < count; i = next++)
            job(i);
    };
    std::vector<std::thread> helpers;
    threads = std::min({threads, count, QThread::idealThreadCount()});
    for (int i = 1; i < threads; ++i) {
        try {
            helpers.emplace_back(work);
        } catch (const std::system_error &) {
            break;  // the threads that did start, and this one, do the rest
        }
    }
    work();
    for (std::thread &helper : helpers)
        helper.join();
}

bool shareLetter(const Letters &a, const Letters &b)
{
    return std::any_of(a.begin(), a.end(),
                       [&](std::uint16_t c) { return std::find(b.begin(), b.end(), c) != b.end(); });
}

// The largest set of words linked to each other through shared letters (the
// first such set, of equal ones); only these can form one connected grid.
std::vector<int> largestGroup(const std::vector<Letters> &words)
{
    std::vector<int> parent(words.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int i) {
        while (parent[std::size_t(i)] != i)
            i = parent[std::size_t(i)] = parent[std::size_t(parent[std::size_t(i)])];
        return i;
    };
    for (std::size_t a = 0; a < words.size(); ++a)
        for (std::size_t b = a + 1; b < words.size(); ++b)
            if (shareLetter(words[a], words[b]))
                parent[std::size_t(root(int(b)))] = root(int(a));
    std::vector<int> size(words.size(), 0);
    for (std::size_t i = 0; i < words.size(); ++i)
        ++size[std::size_t(root(int(i)))];
    int best = 0;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (size[std::size_t(root(int(i)))] > size[std::size_t(root(best))])
            best = int(i);
    std::vector<int> group;
    for (std::size_t i = 0; i < words.size(); ++i)
        if (root(int(i)) == root(best))
            group.push_back(int(i));
    return group;
}

}  // namespace

FreeLayout layOutFree(const QStringList &given, int variant, bool yoIsYe)
{
    // Each letter's number: its place among the letters used, in the order
    // of their codes.
    const auto letter = [yoIsYe](QChar c) { return yoIsYe ? yoAsYe(c.unicode()) : c.unicode(); };
    std::u16string alphabet;
    for (const QString &word : given)
        for (QChar c : word)
            alphabet.push_back(letter(c));
    std::sort(alphabet.begin(), alphabet.end());
    alphabet.erase(std::unique(alphabet.begin(), alphabet.end()), alphabet.end());
    std::vector<Letters> words;
    for (const QString &word : given) {
        Letters letters;
        for (QChar c : word) {
            const auto place = std::lower_bound(alphabet.begin(), alphabet.end(), letter(c));
            letters.push_back(std::uint16_t(place - alphabet.begin() + 1));
        }
        words.push_back(std::move(letters));
    }
    FreeLayout layout;
    layout.words.resize(words.size());
    if (words.empty())
        return layout;

    const std::vector<int> group = largestGroup(words);
    for (int i = 0, g = 0; i < int(words.size()); ++i) {
        if (g < int(group.size()) && group[std::size_t(g)] == i)
            ++g;
        else
            layout.lonely.push_back(i);
    }

    variant = std::max(variant, 1) - 1;
    const int set = variant / variantsPerSet;
    const auto trial = [&](int i) {
        Generator noise(std::uint64_t(set) * 0x100000001b3ULL + std::uint64_t(i));
        Attempt attempt = grow(words, int(alphabet.size()), group, set == 0 && i == 0 ? nullptr : &noise);
        attempt.index = i;
        return attempt;
    };
    // As many trials as the work of the first allows: words that could lie
    // in very many places (a file of nothing but the letter а) get fewer.
    std::vector<Attempt> attempts(1, trial(0));
    attempts.resize(std::size_t(std::clamp(workBudget / std::max(1L, attempts[0].work), 1L, long(attemptsPerSet))));
    // The others do not depend on each other: each fills its own place. A
    // thread takes about as long to start as weighing a few thousand spots,
    // so a short list keeps to fewer of them.
    const int others = int(attempts.size()) - 1;
    const long threadsWorth = std::max(1L, attempts[0].work * others / spotsPerThread);
    onCores(others, int(std::min(threadsWorth, long(others))),
            [&](int i) { attempts[std::size_t(i + 1)] = trial(i + 1); });
    std::sort(attempts.begin(), attempts.end(), [](const Attempt &a, const Attempt &b) { return a.betterThan(b); });
    std::vector<const Attempt *> distinct;
    for (const Attempt &attempt : attempts)
        if (std::none_of(distinct.begin(), distinct.end(),
                         [&](const Attempt *seen) { return seen->sameGridAs(attempt); }))
            distinct.push_back(&attempt);
    // The best grids first; a variant past the last distinct one starts over.
    const Attempt &chosen = *distinct[std::size_t(variant % variantsPerSet) % distinct.size()];

    layout.width = chosen.box.width();
    layout.height = chosen.box.height();
    layout.crossings = chosen.crossings;
    for (int i : group) {
        FreePlacement placement = chosen.words[std::size_t(i)];
        if (placement.placed) {
            placement.row -= chosen.box.top;
            placement.column -= chosen.box.left;
            layout.words[std::size_t(i)] = placement;
        } else {
            layout.noRoom.push_back(i);
        }
    }
    return layout;
}

}  // namespace quiz::quizfile
