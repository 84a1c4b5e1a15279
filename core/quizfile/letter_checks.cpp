/*
 * Finds answers that mix Latin and Cyrillic letters and words the fault in Russian.
 * mixedScriptFault counts the letters of both scripts, takes the rarer script for the stray one
 * and describes its first letter, with the look-alike from the other script where the table has
 * one. checkWordScripts rebuilds each word from the grid's squares, runs that test and appends a
 * fault with its place.
 */
#include "quizfile/letter_checks.h"

#include <array>
#include <utility>

namespace quiz::quizfile {

namespace {

// Latin letters and the Cyrillic ones they cannot be told from on screen.
constexpr std::array<std::pair<char16_t, char16_t>, 22> lookAlikes{
    {{u'a', u'а'}, {u'c', u'с'}, {u'e', u'е'}, {u'o', u'о'}, {u'p', u'р'}, {u'x', u'х'}, {u'y', u'у'}, {u'k', u'к'},
     {u'ë', u'ё'}, {u'A', u'А'}, {u'B', u'В'}, {u'C', u'С'}, {u'E', u'Е'}, {u'H', u'Н'}, {u'K', u'К'}, {u'M', u'М'},
     {u'O', u'О'}, {u'P', u'Р'}, {u'T', u'Т'}, {u'X', u'Х'}, {u'Y', u'У'}, {u'Ë', u'Ё'}}};

// Looks the letter up in the script it comes from and returns its partner in the other; a null
// QChar means that there is none.
QChar twin(QChar letter, bool fromLatin)
{
    for (const auto &[latin, cyrillic] : lookAlikes)
        if (letter == (fromLatin ? latin : cyrillic))
            return fromLatin ? cyrillic : latin;
    return {};
}

QString scriptName(bool latin)
{
    return latin ? QStringLiteral("латинская") : QStringLiteral("русская");
}

}  // namespace

// In "дf" the scripts tie at one letter each, so the Latin one is the stray. As "f" has no twin,
// the result is "2-я буква — латинская «f» среди русских букв".
QString mixedScriptFault(const QString &word)
{
    int latin = 0;
    int cyrillic = 0;
    // Characters of neither script, such as digits and hyphens, count for neither side.
    for (QChar c : word) {
        latin += c.script() == QChar::Script_Latin ? 1 : 0;
        cyrillic += c.script() == QChar::Script_Cyrillic ? 1 : 0;
    }
    if (latin == 0 || cyrillic == 0)
        return {};
    // The stray letters are the fewer; in a tie, the Latin ones (the
    // quizzes are Russian).
    const bool strayLatin = latin <= cyrillic;
    const QChar::Script stray = strayLatin ? QChar::Script_Latin : QChar::Script_Cyrillic;
    // Only the first stray letter is reported, counted from 1.
    for (qsizetype i = 0; i < word.size(); ++i) {
        const QChar letter = word.at(i);
        if (letter.script() != stray)
            continue;
        const QChar meant = twin(letter, strayLatin);
        const QString which = QStringLiteral("%1-я буква — %2 «%3»").arg(i + 1).arg(scriptName(strayLatin), letter);
        return meant.isNull() ? QStringLiteral("%1 среди %2 букв")
                                    .arg(which, strayLatin ? QStringLiteral("русских") : QStringLiteral("латинских"))
                              : QStringLiteral("%1, а не %2 «%3»").arg(which, scriptName(!strayLatin), meant);
    }
    // Not reached in practice: both counts are above zero here, so the loop has met a stray
    // letter.
    return {};
}

void checkWordScripts(const Crossword &crossword, FileFaults &faults)
{
    // A stray letter where two words cross can be reported once for each of them.
    for (const Word &word : crossword.words) {
        QString letters;
        for (const int index : word.squares)
            letters += crossword.squares[std::size_t(index)].letter;
        // Skipped before front() is called below, which an empty list does not allow. For a word
        // without a number, first square 7 in a grid 5 wide gives row 2, column 3.
        if (word.squares.empty())
            continue;
        // A word without a number is named by its first square.
        if (const QString fault = mixedScriptFault(letters); !fault.isEmpty())
            faults.push_back({word.number > 0 ? cluePlace(word.number, word.across)
                                              : cellPlace(word.squares.front() / crossword.width + 1,
                                                          word.squares.front() % crossword.width + 1),
                              QStringLiteral("в ответе «%1» %2").arg(letters, fault)});
    }
}

}  // namespace quiz::quizfile
