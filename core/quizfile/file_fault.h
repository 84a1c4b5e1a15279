#pragma once
// What is wrong with a quiz file, said to the teacher in Russian: the file,
// the place (a line and column, or the clue, word or cell) and the fault.

#include <QString>
#include <QStringList>

namespace quiz::quizfile {

struct FileFault {
    QString place;  // e.g. "строка 3, позиция 7" or "клетка в строке 2, столбце 5"; may be empty
    QString what;
};

using FileFaults = std::vector<FileFault>;

// "погода.ipuz, строка 3, позиция 7: ..." per fault.
QStringList faultMessages(const QString &fileName, const FileFaults &faults);

QString linePlace(int line, int column = 0);
QString cellPlace(int row, int column);  // both counted from 1
QString cluePlace(int number, bool across);

}  // namespace quiz::quizfile
