#pragma once
// Design units (twips, 1440 per inch) to screen pixels, for one edge or
// length. Plain arithmetic, so that whatever only needs a window's size in
// pixels, such as the build's list of programs, needs no toolkit.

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

}  // namespace quiz
