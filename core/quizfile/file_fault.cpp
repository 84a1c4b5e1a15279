/*
 * Turns the faults found in a quiz file into the Russian lines a teacher reads, and spells the
 * places those faults carry. faultMessages limits both the number of lines and the length of
 * quoted texts. placeLine reads back what linePlace writes, so the wording of the two must change
 * together.
 */
#include "quizfile/file_fault.h"

namespace quiz::quizfile {

namespace {

// A quoted text («…») of more than a line's worth, cut to its start.
QString shortened(const QString &message)
{
    // A quote of 60 characters stays whole; one of 61 becomes its first 59 and an ellipsis.
    constexpr qsizetype longest = 60;
    QString text;
    qsizetype from = 0;
    for (qsizetype open = message.indexOf(u'«'); open >= 0; open = message.indexOf(u'«', from)) {
        // Quotes nest («ответ «кот»»): the quoted text ends at its own ».
        qsizetype close = open + 1;
        int depth = 1;
        for (; close < message.size() && depth > 0; ++close)
            depth += message.at(close) == u'«' ? 1 : message.at(close) == u'»' ? -1 : 0;
        // close is one past the closing », so «кот» at 0 gives 5 - 0 - 1 - 1 = 3. An unclosed
        // quote runs to the message's end.
        const qsizetype inner = close - open - 1 - (depth == 0 ? 1 : 0);
        text += message.mid(from, open - from + 1);
        text += inner > longest ? message.mid(open + 1, longest - 1) + u'…' : message.mid(open + 1, inner);
        if (depth == 0)
            text += u'»';
        from = close;
    }
    // After any quote from is above 0, so 0 means there was none.
    return from == 0 ? message : text + message.mid(from);
}

// "ошибка", "ошибки" or "ошибок", as the number asks.
QString faultsWord(qsizetype count)
{
    // 21 takes "ошибка" and 22 "ошибки", but 11 to 14 take "ошибок".
    const qsizetype tens = count % 100;
    const qsizetype ones = count % 10;
    if (ones == 1 && tens != 11)
        return QStringLiteral("ошибка");
    if (ones >= 2 && ones <= 4 && (tens < 12 || tens > 14))
        return QStringLiteral("ошибки");
    return QStringLiteral("ошибок");
}

}  // namespace

QStringList faultMessages(const QString &fileName, const FileFaults &faults)
{
    QStringList messages;
    for (const FileFault &fault : faults) {
        if (messages.size() == mostFaultsTold)
            break;
        messages << shortened(fault.place.isEmpty() ? QStringLiteral("%1: %2").arg(fileName, fault.what)
                                                    : QStringLiteral("%1, %2: %3").arg(fileName, fault.place, fault.what));
    }
    // Of 41 faults 20 are told and 21 counted. At the reading limit of 300 the 280 left are only a
    // lower bound, and the line says so.
    const qsizetype untold = qsizetype(faults.size()) - messages.size();
    if (untold > 0)
        messages << (enoughFaults(faults)
                         ? QStringLiteral("%1: и ещё по меньшей мере %2 %3; дальше файл не проверялся")
                         : QStringLiteral("%1: и ещё %2 %3"))
                        .arg(fileName)
                        .arg(untold)
                        .arg(faultsWord(untold));
    return messages;
}

QString linePlace(int line, int column)
{
    return column > 0 ? QStringLiteral("строка %1, позиция %2").arg(line).arg(column)
                      : QStringLiteral("строка %1").arg(line);
}

// "строка 12, позиция 7" gives 12, as the digits stop at the comma. A cell's place starts with
// another word and gives 0.
int placeLine(const QString &place)
{
    const QString prefix = QStringLiteral("строка ");
    if (!place.startsWith(prefix))
        return 0;
    qsizetype end = prefix.size();
    while (end < place.size() && place.at(end).isDigit())
        ++end;
    return place.mid(prefix.size(), end - prefix.size()).toInt();
}

QString cellPlace(int row, int column)
{
    return QStringLiteral("клетка в строке %1, столбце %2").arg(row).arg(column);
}

QString cluePlace(int number, bool across)
{
    return QStringLiteral("вопрос %1 %2").arg(number).arg(across ? QStringLiteral("по горизонтали")
                                                                 : QStringLiteral("по вертикали"));
}

}  // namespace quiz::quizfile
