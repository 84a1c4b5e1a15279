#include "quizfile/one_cell_letters.h"

namespace quiz::quizfile {

QString oneCellLettersFault(const QString &word)
{
    for (const QChar letter : word)
        if (QString(letter).toLower().size() != 1)
            return QStringLiteral("в «%1» буква «%2» не умещается в одну клетку: маленькой она пишется двумя знаками")
                .arg(word, letter);
    return {};
}

}  // namespace quiz::quizfile
