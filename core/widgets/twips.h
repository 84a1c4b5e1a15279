#pragma once
// Conversion of design units (twips, 1440 per inch) to screen pixels.

#include <QRect>

namespace quiz {

// Pixels per inch in each direction of the screen the window is shown on.
struct Resolution {
    double x = 96.0;
    double y = 96.0;
};

constexpr int twipsToPixels(int twips, double dpi)
{
    // floor(v + 0.5), written out because std::floor is not constexpr: it
    // rounds alike on both sides of zero, so moving a rectangle by whole
    // pixels never changes its size.
    const double v = twips * dpi / 1440.0 + 0.5;
    const int truncated = static_cast<int>(v);
    return v < truncated ? truncated - 1 : truncated;
}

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
