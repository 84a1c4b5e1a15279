#pragma once
// What every quiz file must give, whatever its bytes: checked by the
// coverage-guided fuzzers after each file, which stop on the first breach.

#include <QByteArray>
#include <QString>

namespace quiz::fuzz {

// Reads the bytes as a quiz file of that name beside the pictures in
// folder, and aborts with the broken promise when the result breaks one:
// a refused file has messages that name it; an accepted one passes the
// wiring checks, every control lies inside its window, every picture lies
// inside the folder, and every graded cell expects exactly one character.
void checkQuizFile(const QByteArray &bytes, const QString &fileName, const QString &folder);

}  // namespace quiz::fuzz
