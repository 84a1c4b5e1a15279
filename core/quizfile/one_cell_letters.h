#pragma once
// Each letter of an answer takes one cell, in capitals and in small letters
// alike. A few capitals are longer in small letters («İ» becomes «i» and a
// combining dot): compared as written, they would shift the rest of the
// word and ask for a mark no pupil can type, so they are refused.

#include <QString>

namespace quiz::quizfile {

// Why the word cannot be written one letter a cell; empty when it can.
QString oneCellLettersFault(const QString &word);

}  // namespace quiz::quizfile
