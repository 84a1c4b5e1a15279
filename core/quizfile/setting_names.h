#pragma once
// Names of settings a teacher may have meant: a setting written with a typo
// («Оценка» for «Оценки», «…:Marks» for «…:marks») is refused with the
// name it is closest to, rather than read as something else.

#include <QString>
#include <QStringList>

namespace quiz::quizfile {

// Of the names, the one the written name is a slip of (a letter or two
// off, or another case); empty where none is that close.
QString closestName(const QString &written, const QStringList &names);

// "«a», «b» или «c»", for a message that lists what a setting takes.
QString listOfValues(const QStringList &values);

}  // namespace quiz::quizfile
