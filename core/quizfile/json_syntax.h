#pragma once
// A JSON syntax fault said for a teacher who edited an ipuz file by hand:
// what is wrong and on which line. The parser stumbles on the text after
// the fault (a missing comma shows as an object left open on the next
// line), so a comma too many or too few is named where it belongs.

#include "quizfile/file_fault.h"

#include <QByteArray>
#include <QJsonParseError>

namespace quiz::quizfile {

FileFault jsonSyntaxFault(const QByteArray &utf8, const QJsonParseError &error);

// A fault at a byte offset of the UTF-8 text, placed by line and column
// (from 1).
FileFault syntaxFault(const QByteArray &utf8, int offset, const QString &what);

// White space between JSON tokens.
bool isJsonSpace(char c);

}  // namespace quiz::quizfile
