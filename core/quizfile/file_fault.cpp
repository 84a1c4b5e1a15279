#include "quizfile/file_fault.h"

namespace quiz::quizfile {

QStringList faultMessages(const QString &fileName, const FileFaults &faults)
{
    QStringList messages;
    for (const FileFault &fault : faults)
        messages << (fault.place.isEmpty() ? QStringLiteral("%1: %2").arg(fileName, fault.what)
                                           : QStringLiteral("%1, %2: %3").arg(fileName, fault.place, fault.what));
    return messages;
}

QString linePlace(int line, int column)
{
    return column > 0 ? QStringLiteral("строка %1, позиция %2").arg(line).arg(column)
                      : QStringLiteral("строка %1").arg(line);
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
