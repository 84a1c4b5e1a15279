#include "quizfile/one_cell_letters.h"

namespace quiz::quizfile {

namespace {

// Whether the letter stays one character in lower case. Basic Latin and
// Cyrillic letters always do, and they are nearly every letter a school
// crossword has, so only the others are lowered to see.
bool lowersToOne(QChar letter)
{
    const char16_t code = letter.unicode();
    if (code < 0x80 || (code >= 0x0400 && code <= 0x04FF))
        return true;
    return QString(letter).toLower().size() == 1;
}

}  // namespace

QString oneCellLettersFault(const QString &word)
{
    for (const QChar letter : word)
        if (!lowersToOne(letter))
            return QStringLiteral("в «%1» буква «%2» не умещается в одну клетку: маленькой она пишется двумя знаками")
                .arg(word, letter);
    return {};
}

}  // namespace quiz::quizfile
