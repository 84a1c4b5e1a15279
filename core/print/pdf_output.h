#pragma once
// A printed document written as a PDF file, without a printer or a display:
// text stays text with its fonts embedded, lines stay lines.

#include "print/printed_quiz.h"

namespace quiz::print {

// Writes the copy to path, whole or not at all (an earlier file of that name
// stays as it was when writing fails); returns a fault in Russian, or an
// empty text when it is written.
QString writePdf(const PrintedQuiz &quiz, Copy copy, const QString &path);

}  // namespace quiz::print
