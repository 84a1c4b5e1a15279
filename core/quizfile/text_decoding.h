#pragma once
// The text of a quiz file as a teacher's editor writes it: UTF-8 with or
// without a byte-order mark, UTF-16 or UTF-32 with one, or, where the bytes
// are not UTF-8, Windows-1251 (Notepad's "ANSI" on a Russian Windows). Line
// ends of every system (LF, CR LF, and CR alone) come out as LF; a text
// with a NUL or half a UTF-16 pair in it is not a teacher's text.

#include <QByteArray>
#include <QString>

namespace quiz::quizfile {

struct DecodedText {
    QString text;
    QString fault;  // empty when the bytes were read; else why not, in Russian
    QString place;  // where in the text the fault is; may be empty
};

// The first character no text of a quiz may hold (a NUL, or half a UTF-16
// pair), as its index; -1 where there is none.
qsizetype forbiddenCharacterAt(const QString &text);
// What that character is, for a message: "нулевой знак (NUL)".
QString forbiddenCharacterName(QChar character);

DecodedText decodeQuizText(const QByteArray &bytes);

// Windows-1251 by our own table: a Windows Qt built without ICU has no
// decoder for it.
QString fromWindows1251(const QByteArray &bytes);

}  // namespace quiz::quizfile
