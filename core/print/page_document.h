#pragma once
// The two printed documents, page after page on a PDF writer or a printer:
// the title, the pupil's name line (or the key's heading), the grid, then
// the clues with their pictures (or the answers) and how marks are counted,
// continued on further pages where they do not fit; the grid is never split.

#include "print/printed_quiz.h"

#include <QPageLayout>

class QLocale;
class QPagedPaintDevice;

namespace quiz::print {

// Squares are never printed smaller or larger than these, in millimetres.
inline constexpr qreal smallestSquare = 7.0;
inline constexpr qreal largestSquare = 12.0;
inline constexpr qreal pageMargin = 15.0;

// A4 portrait with 15 mm margins, or Letter where the locale measures in
// inches.
QPageLayout pageLayoutFor(const QLocale &locale);

// Paints the copy on the device, whose page layout is already set; returns
// the number of pages.
int paintDocument(QPagedPaintDevice &device, const PrintedQuiz &quiz, Copy copy);

}  // namespace quiz::print
