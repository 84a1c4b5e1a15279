#pragma once
// JSON lets an object name a field twice, and a parser keeps only one of
// them: a second "Down" list silently replaces the first. Quiz files are
// read only when every field is named once.

#include <QByteArrayView>
#include <QString>

#include <optional>

namespace quiz::quizfile {

struct RepeatedKey {
    QString name;
    qsizetype offset = 0;  // byte offset of its second naming
};

// The first field an object of well-formed JSON text names a second time.
std::optional<RepeatedKey> firstRepeatedKey(QByteArrayView json);

}  // namespace quiz::quizfile
