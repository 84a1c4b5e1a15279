#pragma once
// A clue list's first view laid out and drawn on a thread of its own while
// the window is built, shown and mapped: the list's first paint then copies
// the picture and takes over the document laid out for it.
//
// The thread stays until the list goes: the document it hands over keeps
// font engines of that thread, whose faces belong to that thread's font
// library, so the thread may end only once the document is gone. It waits
// meanwhile and touches nothing.

#include "widgets/clue_lines.h"

#include <QImage>
#include <QMargins>

#include <future>
#include <memory>
#include <optional>
#include <thread>
#include <utility>
#include <vector>

namespace quiz {

// All that a scrolling clue list's first view depends on, as the window's
// thread sees it before the window is shown.
struct FirstClueView {
    QString lines;
    QFont font;                          // a copy with data of its own: the other thread caches its engines in it
    QSize view;                          // the scroll area's view, or the list where it does not scroll
    std::optional<int> scrollBarExtent;  // where it scrolls
    QMargins margins;                    // the list's contents margins
    QPalette palette;                    // as the lines are drawn: the list's text colour as the text's
    QColor background;                   // what lies under the list, one colour
    int highlighted = -1;
    qreal ratio = 1;
    QImage::Format format = QImage::Format_RGB32;  // the window's backing store's
};

// Whether two views are drawn alike: the same lines, font, sizes, colours,
// highlight and pixels.
bool sameView(const FirstClueView &a, const FirstClueView &b);

// The kind of picture the window's backing store paints into, as far as it
// can be told before the window is shown: the first paint checks it.
QImage::Format backingStoreFormat();
// Whether a point of the window lies on a whole device pixel at that
// ratio: text drawn from within a device pixel is placed differently from
// text drawn from its corner, so only such a list is drawn ahead.
bool onWholeDevicePixel(QPoint inWindow, qreal ratio);

struct DrawnClueView {
    std::unique_ptr<ClueLines> lines;  // laid out as the list would have laid them out
    QSize size;                        // the list's size, fitted to the view
    QImage picture;                    // the list's part in view, in device pixels from its corner
};

// The heights that fitting a list to its view asked for, at each width it
// tried, exact as far down as the view: what the window's thread asks again.
using FittedHeights = std::vector<std::pair<int, int>>;

// Lays the lines out as a scrolling list in that view does (fitToView) and
// draws the part in view: the same calls, in the same order, as the window's
// thread makes when it does it itself. fitted is told the heights as soon
// as they are known, before the drawing.
DrawnClueView drawClueView(const FirstClueView &first, const std::function<void(FittedHeights)> &fitted = {});

class ClueViewAhead {
public:
    ClueViewAhead() = default;
    ClueViewAhead(const ClueViewAhead &) = delete;
    ClueViewAhead &operator=(const ClueViewAhead &) = delete;
    // Waits for the drawing, lets the thread go and waits for it to end.
    ~ClueViewAhead();

    // Starts drawing the view on a thread of its own, once; false where it
    // was started before or no thread could be had.
    bool start(FirstClueView first);
    // Takes over the drawing that other started, and its thread, where this
    // has none; false otherwise.
    bool takeOver(ClueViewAhead &other);
    // Whether a drawing was started and not taken yet.
    bool pending() const { return drawn_.valid(); }
    const FirstClueView &first() const { return first_; }
    // The heights found in fitting the list, waiting for them where they
    // are not there yet (not for the drawing); none where it failed.
    const FittedHeights &heights();
    // The drawing, waiting for it where it is not done yet; nothing (a null
    // document) where it failed.
    DrawnClueView take();

private:
    FirstClueView first_;
    std::future<DrawnClueView> drawn_;
    std::future<FittedHeights> fitting_;
    FittedHeights heights_;
    std::promise<void> release_;
    std::thread thread_;
};

// A copy of the font that shares no data with it, for use on another thread.
QFont fontOfItsOwn(const QFont &font);

}  // namespace quiz
