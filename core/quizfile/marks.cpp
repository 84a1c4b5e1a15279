/*
 * Reads mark bands from text, converts their shares into points and puts them in the order in
 * which a score is tried against them. Sorting and dropping both compare by leastPoints, so shares
 * and plain points can stand in one list, and the outcome depends on the quiz's total.
 */
#include "quizfile/marks.h"

#include <algorithm>

namespace quiz::quizfile {

std::vector<MarkBand> defaultMarks()
{
    // The last band starts at 0, so no score is left without a mark.
    return {{QStringLiteral("5"), 90}, {QStringLiteral("4"), 70}, {QStringLiteral("3"), 50}, {QStringLiteral("2"), 0}};
}

std::optional<MarkBand> readMarkBand(const QString &mark, const QString &least, QString &fault)
{
    MarkBand band{mark.trimmed(), 0, false};
    QString number = least.trimmed();
    if (number.endsWith(u'%')) {
        band.percent = true;
        number.chop(1);
        number = number.trimmed();
    }
    bool isNumber = false;
    // toInt refuses an empty text or a fraction such as "22.5" and clears isNumber, which is
    // tested below. `fault` is written only on failure.
    band.least = number.toInt(&isNumber);
    if (band.mark.isEmpty() || band.mark.size() > 20) {
        fault = QStringLiteral("у оценки нет названия или оно длиннее 20 знаков");
        return std::nullopt;
    }
    if (!isNumber || band.least < 0 || (band.percent && band.least > 100) || band.least > 100000) {
        fault = QStringLiteral("для оценки «%1» нужно наименьшее число баллов или доля от 0 до 100 %, а не «%2»")
                    .arg(band.mark, least.trimmed());
        return std::nullopt;
    }
    return band;
}

int leastPoints(const MarkBand &band, int most)
{
    if (!band.percent)
        return band.least;
    // Adding 99 before the whole division rounds up: 90 % of 27 is (2430 + 99) / 100 = 25, while
    // an exact 50 % of 20 stays 10. The 64-bit product keeps a large total from overflowing.
    return int((qint64(band.least) * most + 99) / 100);
}

void sortBands(std::vector<MarkBand> &bands, int most)
{
    // Of two bands with the same least score, the higher mark is tried
    // first ("5" before "4"); the other is then one no score reaches.
    std::stable_sort(bands.begin(), bands.end(), [most](const MarkBand &a, const MarkBand &b) {
        const int pointsA = leastPoints(a, most);
        const int pointsB = leastPoints(b, most);
        // Marks compare as text, character by character, so "5" comes before "4" but also before
        // "10".
        return pointsA != pointsB ? pointsA > pointsB : a.mark > b.mark;
    });
}

void dropUnreachableBands(std::vector<MarkBand> &bands, int most)
{
    // Sorting first puts bands with equal points side by side, so comparing with the last one kept
    // is enough. For a quiz of 1 point the default bands need 1, 1, 1 and 0 points, and "5" and
    // "2" remain.
    sortBands(bands, most);
    std::vector<MarkBand> kept;
    for (const MarkBand &band : bands)
        if (kept.empty() || leastPoints(kept.back(), most) != leastPoints(band, most))
            kept.push_back(band);
    bands = std::move(kept);
}

}  // namespace quiz::quizfile
