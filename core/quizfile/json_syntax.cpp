/*
 * Turns a parser error into a message with a line and a column. jsonSyntaxFault looks at the
 * character the parser stopped on and the last one before it that is not white space; these two
 * are enough to recognise a comma too many or too few. Other errors get a wording chosen by the
 * parser's error code. Both ways end in syntaxFault, which converts the byte offset into a place.
 */
#include "quizfile/json_syntax.h"

namespace quiz::quizfile {

namespace {

// What the JSON parser found, for a teacher.
QString jsonProblem(QJsonParseError::ParseError error)
{
    switch (error) {
    case QJsonParseError::UnterminatedObject:
        return QStringLiteral("объект не закрыт: не хватает «}»");
    case QJsonParseError::MissingNameSeparator:
        return QStringLiteral("нет двоеточия после имени поля");
    case QJsonParseError::UnterminatedArray:
        return QStringLiteral("список не закрыт: не хватает «]»");
    case QJsonParseError::MissingValueSeparator:
        return QStringLiteral("нет запятой между значениями");
    case QJsonParseError::UnterminatedString:
        return QStringLiteral("текст в кавычках не закрыт");
    case QJsonParseError::IllegalNumber:
    case QJsonParseError::TerminationByNumber:
        return QStringLiteral("неверное число");
    case QJsonParseError::IllegalEscapeSequence:
        return QStringLiteral("неверный знак после «\\»");
    case QJsonParseError::IllegalUTF8String:
        return QStringLiteral("неверная буква в тексте");
    case QJsonParseError::DeepNesting:
        return QStringLiteral("слишком много вложенных скобок");
    case QJsonParseError::GarbageAtEnd:
        return QStringLiteral("лишний текст после конца");
    default:
        return QStringLiteral("непонятное значение");
    }
}

// The last character before `at` that is not white space; -1: none.
qsizetype previousMark(const QByteArray &utf8, qsizetype at)
{
    qsizetype i = at - 1;
    while (i >= 0 && isJsonSpace(utf8[i]))
        --i;
    return i;
}

// Judges by the last character alone: 'e' closes true and false, 'l' closes null.
bool endsAValue(char c)
{
    return c == '"' || c == '}' || c == ']' || (c >= '0' && c <= '9') || c == 'e' || c == 'l';
}

// The counterpart for a first character: a minus opens a number, and t, f and n open true, false
// and null.
bool startsAValue(char c)
{
    return c == '"' || c == '{' || c == '[' || (c >= '0' && c <= '9') || c == '-' || c == 't' || c == 'f' || c == 'n';
}

}  // namespace

bool isJsonSpace(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

FileFault syntaxFault(const QByteArray &utf8, int offset, const QString &what)
{
    // The bytes are decoded before counting, so a Cyrillic letter of two bytes moves the column by
    // one. A negative offset counts as the start of the text.
    const QString before = QString::fromUtf8(utf8.left(qMax(0, offset)));
    const int line = int(before.count(u'\n')) + 1;
    const int column = int(before.size() - (before.lastIndexOf(u'\n') + 1)) + 1;
    return {linePlace(line, column), what};
}

FileFault jsonSyntaxFault(const QByteArray &utf8, const QJsonParseError &error)
{
    const QString prefix = QStringLiteral("ошибка в записи JSON: ");
    // The parser's offset lies just past the character it stumbled on.
    const qsizetype at = qBound(qsizetype(0), qsizetype(error.offset) - 1, utf8.size());
    const char stumbled = at < utf8.size() ? utf8[at] : '\0';
    const qsizetype before = previousMark(utf8, at);
    const char mark = before >= 0 ? utf8[before] : '\0';
    // The fault is placed at the comma, not at the bracket, which may stand lines further down.
    if (mark == ',' && (stumbled == '}' || stumbled == ']'))
        return syntaxFault(
            utf8, int(before),
            prefix
                + QStringLiteral("лишняя запятая перед «%1»: после последнего значения запятую не ставят")
                      .arg(QLatin1Char(stumbled)));
    // Covers a doubled comma, as in [1,,2], and one right after an opening bracket.
    if (stumbled == ',' && (mark == ',' || mark == '{' || mark == '['))
        return syntaxFault(utf8, int(at), prefix + QStringLiteral("лишняя запятая: перед ней нет значения"));
    // A missing comma can surface as any of these three errors, so the characters on both sides
    // must confirm it: one value ends and another starts with nothing but white space between. In
    // {"a": 1 "b": 2}, stopped at the quote of "b", the fault goes right after the 1, at column 8.
    const bool missingComma = error.error == QJsonParseError::UnterminatedObject
                              || error.error == QJsonParseError::MissingValueSeparator
                              || error.error == QJsonParseError::UnterminatedArray;
    if (missingComma && endsAValue(mark) && startsAValue(stumbled))
        return syntaxFault(utf8, int(before + 1), prefix + QStringLiteral("не хватает запятой после значения"));
    return syntaxFault(utf8, int(at), prefix + jsonProblem(error.error));
}

}  // namespace quiz::quizfile
