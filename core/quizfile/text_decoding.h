#pragma once
// The text of a quiz file as a teacher's editor writes it: UTF-8 with or
// without a byte-order mark, UTF-16 with one, or, where the bytes are not
// UTF-8, Windows-1251 (Notepad's "ANSI" on a Russian Windows).

#include <QByteArray>
#include <QString>

namespace quiz::quizfile {

struct DecodedText {
    QString text;
    QString fault;  // empty when the bytes were read; else why not, in Russian
};

DecodedText decodeQuizText(const QByteArray &bytes);

// Windows-1251 by our own table: a Windows Qt built without ICU has no
// decoder for it.
QString fromWindows1251(const QByteArray &bytes);

}  // namespace quiz::quizfile
