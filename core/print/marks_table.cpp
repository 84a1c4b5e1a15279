/*
 * Tries each whole score from 0 to the most points against the grading bands, gathers the scores
 * each band wins into ranges, and words those ranges in Russian. Working from the scores rather
 * than the bands' limits means that overlapping bands show what is left to them. The noun forms
 * depend both on the number and on the phrase around it.
 */
#include "print/marks_table.h"

#include "widgets/qt_text.h"

#include <algorithm>
#include <vector>

namespace quiz::print {

namespace {

// What a point is, in the forms a count needs: after 1 (and 21, 31 ...),
// after 2 to 4, after the rest; and after a preposition that asks for the
// genitive (от, до, из), where only a count ending in 1 keeps the singular.
struct Unit {
    QString one, few, many, genitiveOne, genitiveMany, none;
};

const Unit &unitOf(const QuizProgram &program)
{
    static const Unit cells{QStringLiteral("верная клетка"), QStringLiteral("верные клетки"),
                            QStringLiteral("верных клеток"), QStringLiteral("верной клетки"),
                            QStringLiteral("верных клеток"), QStringLiteral("ни одной верной клетки")};
    static const Unit words{QStringLiteral("верное слово"), QStringLiteral("верных слова"),
                            QStringLiteral("верных слов"), QStringLiteral("верного слова"),
                            QStringLiteral("верных слов"), QStringLiteral("ни одного верного слова")};
    return program.scoring.words.empty() ? cells : words;
}

bool endsInOne(int n)
{
    // True for 1, 21 and 101, but not for 11 or 111.
    return n % 10 == 1 && n % 100 != 11;
}

QString counted(int n, const Unit &unit)
{
    const int last = n % 10;
    // 12 to 14 take the last form although they end in 2 to 4: 22 gives "верные клетки", 12
    // "верных клеток".
    const bool teens = n % 100 >= 11 && n % 100 <= 14;
    const QString &noun = endsInOne(n) ? unit.one : (!teens && last >= 2 && last <= 4) ? unit.few : unit.many;
    return QStringLiteral("%1 %2").arg(n).arg(noun);
}

QString countedGenitive(int n, const Unit &unit)
{
    return QStringLiteral("%1 %2").arg(n).arg(endsInOne(n) ? unit.genitiveOne : unit.genitiveMany);
}

struct Range {
    int low = 0;
    int high = 0;
};

QString rangeText(const Range &range, int most, const Unit &unit)
{
    // The order of these cases matters: single scores go first, then ranges up to the maximum, so
    // 0 to 27 of 27 reads "от 0 верных клеток из 27", not "не больше".
    if (range.low == range.high && range.low == 0)
        return QStringLiteral("%1 из %2").arg(unit.none).arg(most);
    if (range.low == range.high)
        return QStringLiteral("%1 из %2").arg(counted(range.low, unit)).arg(most);
    if (range.high == most)
        return QStringLiteral("от %1 из %2").arg(countedGenitive(range.low, unit)).arg(most);
    if (range.low == 0)
        return QStringLiteral("не больше %1 из %2").arg(countedGenitive(range.high, unit)).arg(most);
    // Reached only by ranges that touch neither end, such as 10 to 17 of 27.
    return QStringLiteral("от %1 до %2 из %3").arg(range.low).arg(countedGenitive(range.high, unit)).arg(most);
}

}  // namespace

QStringList marksTable(const QuizProgram &program)
{
    const int most = mostPoints(program);
    const Unit &unit = unitOf(program);
    std::vector<std::vector<Range>> ranges(program.gradeScale.size());
    for (int score = 0; score <= most; ++score)
        for (std::size_t band = 0; band < program.gradeScale.size(); ++band) {
            const GradeBand &b = program.gradeScale[band];
            // A limit that is not set leaves that side of the band open.
            if ((b.low && score < *b.low) || (b.high && score > *b.high))
                continue;
            std::vector<Range> &own = ranges[band];
            // A band can own several ranges: with 5–6 taken by an earlier band, a band of 3–8 gets
            // 3–4 and then 7–8.
            if (!own.empty() && own.back().high == score - 1)
                own.back().high = score;
            else
                own.push_back({score, score});
            // The first band that holds the score keeps it.
            break;
        }
    // Best mark first: the band whose scores are highest.
    std::vector<std::size_t> order;
    for (std::size_t band = 0; band < ranges.size(); ++band)
        if (!ranges[band].empty())
            order.push_back(band);
    // Bands without scores are already gone, so back() has a range to read.
    std::stable_sort(order.begin(), order.end(),
                     [&](std::size_t a, std::size_t b) { return ranges[a].back().high > ranges[b].back().high; });
    QStringList lines;
    for (const std::size_t band : order) {
        QStringList parts;
        for (const Range &range : ranges[band])
            parts << rangeText(range, most, unit);
        const QString mark = toQString(program.gradeScale[band].grade);
        // Both values go into one arg() call, so a percent sign in the mark is not taken for a
        // placeholder.
        lines << QStringLiteral("%1 — %2").arg(mark, parts.join(QStringLiteral(", ")));
    }
    return lines;
}

}  // namespace quiz::print
