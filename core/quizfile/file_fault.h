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

// A file of nothing but faults is read only so far: its first faults say
// what is wrong, and the rest would cost time and memory for nothing.
inline constexpr std::size_t mostFaultsRead = 300;
inline bool enoughFaults(const FileFaults &faults)
{
    return faults.size() >= mostFaultsRead;
}
// How many faults are told; the rest are counted in one line.
inline constexpr qsizetype mostFaultsTold = 20;

// "погода.ipuz, строка 3, позиция 7: ..." per fault, the first
// mostFaultsTold of them, then "и ещё 12 ошибок". A text from the file
// quoted in a message is cut short where it is long.
QStringList faultMessages(const QString &fileName, const FileFaults &faults);

QString linePlace(int line, int column = 0);
int placeLine(const QString &place);  // the line a linePlace names; 0 for any other place
QString cellPlace(int row, int column);  // both counted from 1
QString cluePlace(int number, bool across);

}  // namespace quiz::quizfile
