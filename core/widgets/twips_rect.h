#pragma once
// A control's rectangle in design units (twips) as screen pixels.

#include "model/twips.h"

#include <QRect>

namespace quiz {

// Converts the edges, not the size: neighbouring rectangles that share or
// overlap an edge in twips do so in pixels as well, at every resolution.
inline QRect twipsToPixels(int left, int top, int width, int height, Resolution dpi)
{
    const int x0 = twipsToPixels(left, dpi.x);
    const int y0 = twipsToPixels(top, dpi.y);
    const int x1 = twipsToPixels(left + width, dpi.x);
    const int y1 = twipsToPixels(top + height, dpi.y);
    return {x0, y0, x1 - x0, y1 - y0};
}

}  // namespace quiz
