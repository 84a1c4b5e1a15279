// Lays out word lists with the free-form layout engine and measures the grids
// it makes beside those of another engine, whose placements come as JSON
// (bench/layout_bench.sh makes them):
//   layout_bench [--other FILE.json] [--runs N] LIST.crossword...
// Per list and in total: words placed, connected groups, grid size and area,
// letters per area, crossings per word, stray letter runs and milliseconds.
// Exits with 1 when this engine misses one of its targets.

#include "quizfile/crossword.h"
#include "quizfile/free_layout.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <numeric>
#include <utility>

using namespace quiz::quizfile;

namespace {

struct Placed {
    QString word;
    FreePlacement at;
};

// One engine's result for one list, in the form both engines are brought to so that measure()
// treats them alike. Words left out of the grid stay in it with at.placed false.
struct Grid {
    std::vector<Placed> words;
    double milliseconds = 0;
};

struct Measures {
    int words = 0;
    int placed = 0;
    int groups = 0;
    int width = 0;
    int height = 0;
    int letters = 0;    // filled squares
    int crossings = 0;  // squares two words share
    int stray = 0;      // runs of two or more letters that are no word, and squares two words fill differently
    double milliseconds = 0;
    int area() const { return width * height; }
};

// The answers of a word list: what stands before the dash on each line that
// is neither a comment nor a setting.
QStringList answersOf(const QString &path)
{
    QFile file(path);
    QStringList answers;
    if (!file.open(QIODevice::ReadOnly))
        return answers;
    for (const QString &raw : QString::fromUtf8(file.readAll()).split(u'\n')) {
        const QString line = raw.trimmed();
        // The first em dash ends the answer, and a hyphen does not count. A line without an em
        // dash is skipped, which is also how settings drop out.
        const qsizetype dash = line.indexOf(u'—');
        if (line.isEmpty() || line.startsWith(u'#') || dash < 0)
            continue;
        answers.push_back(line.left(dash).trimmed().toLower());
    }
    return answers;
}

// Judges a grid by the letters on its squares, in three passes: the words are written onto the
// squares, words that share a square are joined into groups, and the runs of letters are checked
// against the words. Unplaced words count in words and nowhere else.
Measures measure(const Grid &grid)
{
    Measures m;
    m.words = int(grid.words.size());
    m.milliseconds = grid.milliseconds;
    std::map<std::pair<int, int>, std::vector<int>> owners;  // square -> words through it
    std::map<std::pair<int, int>, QChar> letters;
    // The start values lie far outside a grid, so the first letter sets all four borders. The size
    // comes from the extent alone, so an engine may number its rows and columns from anywhere,
    // below zero too.
    int top = 1 << 20, left = 1 << 20, bottom = -(1 << 20), right = -(1 << 20);
    for (int w = 0; w < int(grid.words.size()); ++w) {
        const Placed &placed = grid.words[std::size_t(w)];
        if (!placed.at.placed)
            continue;
        ++m.placed;
        for (int i = 0; i < placed.word.size(); ++i) {
            const int row = placed.at.row + (placed.at.across ? 0 : i);
            const int column = placed.at.column + (placed.at.across ? i : 0);
            top = std::min(top, row);
            left = std::min(left, column);
            bottom = std::max(bottom, row);
            right = std::max(right, column);
            // The first word to reach a square keeps its letter. A later word with another letter
            // there adds one to stray but still counts as passing through the square.
            auto [where, fresh] = letters.try_emplace({row, column}, placed.word[i]);
            if (!fresh && where->second != placed.word[i])
                ++m.stray;
            owners[{row, column}].push_back(w);
        }
    }
    // With no word placed the borders still hold their start values, and the width would come out
    // as -2097151.
    if (m.placed == 0)
        return m;
    m.width = right - left + 1;
    m.height = bottom - top + 1;
    m.letters = int(letters.size());
    // Groups: words joined through the squares they share.
    std::vector<int> parent(grid.words.size());
    std::iota(parent.begin(), parent.end(), 0);
    const auto root = [&](int i) {
        while (parent[std::size_t(i)] != i)
            i = parent[std::size_t(i)];
        return i;
    };
    // A square with n words adds n - 1 crossings, so an ordinary crossing adds one. Each word's
    // group is hung under that of the square's first word: if words 0 and 1 share a square, and
    // then 1 and 2, all three end up under 0. Words that merely touch are not joined.
    for (const auto &[square, through] : owners) {
        if (through.size() > 1)
            m.crossings += int(through.size()) - 1;
        for (int w : through)
            parent[std::size_t(root(w))] = root(through.front());
    }
    // An unplaced word is still its own root, so without the test for placed it would count as a
    // group.
    for (int w = 0; w < int(grid.words.size()); ++w)
        if (grid.words[std::size_t(w)].at.placed && root(w) == w)
            ++m.groups;
    // Every run of two or more letters must be exactly one placed word.
    std::map<std::pair<std::pair<int, int>, bool>, int> starts;  // (square, across) -> length
    for (const Placed &placed : grid.words)
        if (placed.at.placed)
            starts[{{placed.at.row, placed.at.column}, placed.at.across}] = int(placed.word.size());
    for (bool across : {true, false})
        for (const auto &[square, letter] : letters) {
            const auto [row, column] = square;
            if (letters.count({row - (across ? 0 : 1), column - (across ? 1 : 0)}))
                continue;  // not the first letter of its run
            int length = 1;
            while (letters.count({row + (across ? 0 : length), column + (across ? length : 0)}))
                ++length;
            if (length < 2)
                continue;
            // Words of 4 and 5 letters set end to end make one run of 9, while the word starting
            // there has 4, so the run is stray. Words lying side by side make short runs across
            // them at which no word starts.
            const auto word = starts.find({square, across});
            if (word == starts.end() || word->second != length)
                ++m.stray;
        }
    return m;
}

// Needs at least one run, which main() sees to, or there would be no time to pick below. Only the
// layout call is timed, and the layout of the last run is the one returned.
Grid ourGrid(const QStringList &answers, int runs)
{
    Grid grid;
    FreeLayout layout;
    std::vector<double> times;
    for (int run = 0; run < runs; ++run) {
        const auto start = std::chrono::steady_clock::now();
        layout = layOutFree(answers);
        times.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    // The median, so that a single slow run does not decide the figure: the third fastest of 5, or
    // the slower of the middle two when the number is even.
    grid.milliseconds = times[times.size() / 2];
    for (int i = 0; i < answers.size(); ++i)
        grid.words.push_back({answers[i], layout.words[std::size_t(i)]});
    return grid;
}

// The other engine's grids, by list name: {"list": {"ms": …, "words": [{"answer",
// "placed", "row", "column", "across"}]}}.
std::map<QString, Grid> otherGrids(const QString &path)
{
    std::map<QString, Grid> grids;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return grids;
    // Text that is not a JSON object yields no grids. A missing field reads as 0 or false, so a
    // word without "placed" counts as unplaced.
    const QJsonObject lists = QJsonDocument::fromJson(file.readAll()).object();
    for (auto list = lists.begin(); list != lists.end(); ++list) {
        const QJsonObject object = list.value().toObject();
        Grid grid;
        grid.milliseconds = object.value(u"ms").toDouble();
        for (const QJsonValue &value : object.value(u"words").toArray()) {
            const QJsonObject word = value.toObject();
            grid.words.push_back({word.value(u"answer").toString(),
                                  {word.value(u"placed").toBool(), word.value(u"row").toInt(),
                                   word.value(u"column").toInt(), word.value(u"across").toBool()}});
        }
        grids[list.key()] = std::move(grid);
    }
    return grids;
}

// Counts and times add up, but width and height keep the largest seen, possibly from different
// lists. The area() of a total is therefore not the sum of the areas, which main() keeps
// separately.
void addTo(Measures &total, const Measures &m)
{
    total.words += m.words;
    total.placed += m.placed;
    total.groups += m.groups;
    total.width = std::max(total.width, m.width);
    total.height = std::max(total.height, m.height);
    total.letters += m.letters;
    total.crossings += m.crossings;
    total.stray += m.stray;
    total.milliseconds += m.milliseconds;
}

// A totalArea of 0 or more marks the total line: lists of 10×12 and 14×9 show as ≤14×12 with the
// area 246, the sum of 120 and 126. The fields are padded before the conversion to UTF-8, where ×
// takes more than one byte, so the columns stay aligned.
QByteArray cells(const Measures &m, int totalArea = -1)
{
    const int area = totalArea >= 0 ? totalArea : m.area();
    const QString size = totalArea >= 0 ? QStringLiteral("≤%1×%2").arg(m.width).arg(m.height)
                                        : QStringLiteral("%1×%2").arg(m.width).arg(m.height);
    return QStringLiteral("%1/%2 %3 %4 %5 %6 %7 %8 %9")
        .arg(m.placed, 2)
        .arg(m.words, -2)
        .arg(m.groups, 3)
        .arg(size, 8)
        .arg(area, 5)
        .arg(area ? double(m.letters) / area : 0.0, 5, 'f', 2)
        .arg(m.placed ? double(m.crossings) / m.placed : 0.0, 5, 'f', 2)
        .arg(m.stray, 3)
        .arg(m.milliseconds, 8, 'f', 2)
        .toUtf8();
}

}  // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    QStringList arguments = app.arguments().mid(1);
    QString otherPath;
    int runs = 5;
    QStringList lists;
    // A run count that is no number reads as 0 and is raised to 1, the least ourGrid() can work
    // with.
    for (qsizetype i = 0; i < arguments.size(); ++i) {
        if (arguments[i] == u"--other" && i + 1 < arguments.size())
            otherPath = arguments[++i];
        else if (arguments[i] == u"--runs" && i + 1 < arguments.size())
            runs = std::max(1, arguments[++i].toInt());
        else
            lists.push_back(arguments[i]);
    }
    if (lists.isEmpty()) {
        std::fputs("usage: layout_bench [--other FILE.json] [--runs N] LIST.crossword...\n", stderr);
        return 2;
    }
    const std::map<QString, Grid> others = otherPath.isEmpty() ? std::map<QString, Grid>{} : otherGrids(otherPath);
    const bool compare = !others.empty();
    const char *columns = "placed grp     size  area  l/a  x/w  str       ms";
    std::printf("%-14s | %s%s%s\n", "list", columns, compare ? " | " : "", compare ? columns : "");
    Measures ours, theirs;
    int ourArea = 0, theirArea = 0;
    bool targetsMet = true;
    for (const QString &path : lists) {
        // The JSON must use this same name for the list: the path without its folder and last
        // suffix.
        const QString name = QFileInfo(path).completeBaseName();
        const QStringList answers = answersOf(path);
        const Measures m = measure(ourGrid(answers, runs));
        addTo(ours, m);
        ourArea += m.area();
        // One list that misses settles the result for the whole run. A list that is empty or
        // cannot be read has no group, and so misses too. The other engine's grids are not held to
        // these limits.
        targetsMet = targetsMet && m.placed == m.words && m.groups == 1 && m.stray == 0 && m.width <= largestGridSide
                     && m.height <= largestGridSide && m.milliseconds < 20;
        QByteArray line = cells(m);
        if (const auto other = others.find(name); other != others.end()) {
            const Measures o = measure(other->second);
            addTo(theirs, o);
            theirArea += o.area();
            line += " | " + cells(o);
        }
        std::printf("%-14s | %s\n", name.toUtf8().constData(), line.constData());
    }
    QByteArray total = cells(ours, ourArea);
    if (compare)
        total += " | " + cells(theirs, theirArea);
    std::printf("%-14s | %s\n", "total", total.constData());
    // The areas are divided below, so theirs must not be 0, as it is when no list name matched.
    // Both targets are judged on the totals: 240 squares against 320 give 0.75, which passes if
    // our crossings per word are at least theirs.
    if (compare && theirArea > 0) {
        const double areaRatio = double(ourArea) / theirArea;
        const double ourCrossings = double(ours.crossings) / std::max(1, ours.placed);
        const double theirCrossings = double(theirs.crossings) / std::max(1, theirs.placed);
        std::printf("area: %.2f of the other engine's (target ≤ 0.80); crossings per word: %.2f against %.2f\n",
                    areaRatio, ourCrossings, theirCrossings);
        targetsMet = targetsMet && areaRatio <= 0.8 && ourCrossings >= theirCrossings;
    }
    std::printf("targets %s\n", targetsMet ? "met" : "MISSED");
    return targetsMet ? 0 : 1;
}
