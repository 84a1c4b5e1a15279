/*
 * Finds the known name nearest to a mistyped one, and words a list of values for a message.
 * closestName folds case and spaces, then measures each candidate with editDistance and keeps the
 * nearest within its limit.
 */
#include "quizfile/setting_names.h"

#include <algorithm>
#include <vector>

namespace quiz::quizfile {

namespace {

// How many letters to insert, drop or change to turn one text into the other.
qsizetype editDistance(const QString &a, const QString &b)
{
    // One row of the usual table is enough: row[j] is the distance from the part of a read so far
    // to the first j letters of b.
    std::vector<qsizetype> row(std::size_t(b.size() + 1));
    for (qsizetype j = 0; j <= b.size(); ++j)
        row[std::size_t(j)] = j;
    for (qsizetype i = 1; i <= a.size(); ++i) {
        qsizetype diagonal = row[0];
        row[0] = i;
        for (qsizetype j = 1; j <= b.size(); ++j) {
            const qsizetype above = row[std::size_t(j)];
            row[std::size_t(j)] = std::min(
                {above + 1, row[std::size_t(j - 1)] + 1, diagonal + (a.at(i - 1) == b.at(j - 1) ? 0 : 1)});
            // The old row[j] is the diagonal neighbour of the next column, so it is kept before
            // being lost.
            diagonal = above;
        }
    }
    return row[std::size_t(b.size())];
}

}  // namespace

QString closestName(const QString &written, const QStringList &names)
{
    const QString folded = written.simplified().toLower();
    QString best;
    qsizetype bestDistance = 0;
    for (const QString &name : names) {
        // A slip is one letter in a short name, two in a longer one.
        const qsizetype allowed = name.size() <= 6 ? 1 : 2;
        const qsizetype distance = editDistance(folded, name.toLower());
        // Strictly less, so of equally near names the earlier one wins.
        if (distance <= allowed && (best.isEmpty() || distance < bestDistance)) {
            best = name;
            bestDistance = distance;
        }
    }
    return best;
}

QString listOfValues(const QStringList &values)
{
    QStringList quoted;
    for (const QString &value : values)
        quoted << QStringLiteral("«%1»").arg(value);
    if (quoted.size() < 2)
        return quoted.join(QString());
    const QString last = quoted.takeLast();
    return QStringLiteral("%1 или %2").arg(quoted.join(QStringLiteral(", ")), last);
}

}  // namespace quiz::quizfile
