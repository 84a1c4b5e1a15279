/*
 * Lays out and draws a clue list's first view on a second thread and hands the result back through
 * futures. start() runs drawClueView() there, which gives out the fitted heights first and the
 * finished lines and picture later, so the window's thread can wait for either one separately.
 * After that the thread stays blocked until the destructor sets release_. takeOver() moves a
 * running drawing, with its thread, from one ClueViewAhead to another.
 */
#include "widgets/clue_view_ahead.h"

#include <QGuiApplication>
#include <QPainter>
#include <QThread>

#include <cmath>
#include <system_error>

namespace quiz {

QFont fontOfItsOwn(const QFont &font)
{
    // A setter that changes the size gives the copy data of its own; the
    // second puts the size back.
    QFont copy = font;
    // pointSizeF() is not positive for a font sized in pixels. The detour must really change the
    // size: 12 points goes to 24 and back, 16 pixels to 33 and back.
    if (font.pointSizeF() > 0) {
        copy.setPointSizeF(font.pointSizeF() * 2);
        copy.setPointSizeF(font.pointSizeF());
    } else {
        copy.setPixelSize(font.pixelSize() * 2 + 1);
        copy.setPixelSize(font.pixelSize());
    }
    return copy;
}

// Compares every field of FirstClueView; a field added there belongs here too, or a drawing that
// differs in it would be taken over.
bool sameView(const FirstClueView &a, const FirstClueView &b)
{
    return a.lines == b.lines && a.font == b.font && a.view == b.view && a.scrollBarExtent == b.scrollBarExtent
           && a.margins == b.margins && a.palette == b.palette && a.background == b.background
           && a.highlighted == b.highlighted && a.ratio == b.ratio && a.format == b.format;
}

// A wrong guess costs only the picture: ClueList::copyDrawnAhead compares formats and has the list
// draw itself.
QImage::Format backingStoreFormat()
{
    // The X11 backing store's has an alpha channel, the others' none.
    return QGuiApplication::platformName() == QLatin1String("xcb") ? QImage::Format_ARGB32_Premultiplied
                                                                   : QImage::Format_RGB32;
}

bool onWholeDevicePixel(QPoint inWindow, qreal ratio)
{
    // At a ratio of 1.5, x = 10 lands on 15 and passes, while x = 11 lands on 16.5 and fails.
    const QPointF device = QPointF(inWindow) * ratio;
    return device == QPointF(std::round(device.x()), std::round(device.y()));
}

DrawnClueView drawClueView(const FirstClueView &first, const std::function<void(FittedHeights)> &fitted)
{
    FittedHeights heights;
    DrawnClueView drawn;
    drawn.lines = std::make_unique<ClueLines>();
    ClueLines &lines = *drawn.lines;
    lines.setLines(first.lines, first.font);
    const int exactTo = first.view.height();
    if (first.scrollBarExtent) {
        drawn.size = fitToView(first.view, *first.scrollBarExtent, false, [&](int width) {
            const int height = lines.widgetHeight(first.font, first.margins, width, exactTo);
            heights.emplace_back(width, height);
            return height;
        });
    } else {
        drawn.size = first.view;
        lines.fitTo(first.font, first.view.width() - first.margins.left() - first.margins.right());
    }
    if (fitted)
        fitted(std::move(heights));
    // What the list's first paint covers: its part in the view, at the top.
    const QSize shown(drawn.size.width(), first.view.height());
    // Rounded up so that a partly covered last pixel is kept: 301 wide at 1.5 is 451.5, so 452.
    drawn.picture = QImage(int(std::ceil(shown.width() * first.ratio)), int(std::ceil(shown.height() * first.ratio)),
                           first.format);
    drawn.picture.setDevicePixelRatio(first.ratio);
    drawn.picture.fill(first.background);
    QPainter painter(&drawn.picture);
    painter.translate(first.margins.left(), first.margins.top());
    // The painter starts at the contents corner, so the visible part is shifted back: with margins
    // of 4 it begins at (-4, -4).
    lines.draw(painter, QRectF(QRect(QPoint(), shown)).translated(-first.margins.left(), -first.margins.top()),
               first.palette, first.highlighted);
    // The painter is still in scope at the return, so it is ended before the picture changes and
    // is handed on.
    painter.end();
    // Copied pixel for pixel: a picture of device pixels.
    drawn.picture.setDevicePixelRatio(1);
    return drawn;
}

ClueViewAhead::~ClueViewAhead()
{
    if (!thread_.joinable())
        return;
    if (drawn_.valid())
        drawn_.wait();
    drawn_ = {};  // the document goes before its fonts' thread
    release_.set_value();
    thread_.join();
}

bool ClueViewAhead::start(FirstClueView first)
{
    if (thread_.joinable())
        return false;
    first_ = std::move(first);
    std::promise<DrawnClueView> drawing;
    std::future<DrawnClueView> drawn = drawing.get_future();
    std::promise<FittedHeights> fitting;
    std::future<FittedHeights> fitted = fitting.get_future();
    try {
        thread_ = std::thread([first = first_, drawing = std::move(drawing), fitting = std::move(fitting),
                               released = release_.get_future(), to = QThread::currentThread()]() mutable {
            // A promise takes one result only: when drawing fails after the heights were given,
            // they stand and only the drawing reports the failure.
            bool told = false;
            try {
                DrawnClueView view = drawClueView(first, [&](FittedHeights heights) {
                    fitting.set_value(std::move(heights));
                    told = true;
                });
                // An object can only be pushed to another thread from the one it lives in, so this
                // comes before the handover.
                view.lines->document().moveToThread(to);
                drawing.set_value(std::move(view));
            } catch (...) {
                if (!told)
                    fitting.set_exception(std::current_exception());
                drawing.set_exception(std::current_exception());
            }
            released.wait();
        });
    } catch (const std::system_error &) {
        return false;
    }
    // Set only once the thread runs, so pending() stays false after a failed start.
    drawn_ = std::move(drawn);
    fitting_ = std::move(fitted);
    return true;
}

bool ClueViewAhead::takeOver(ClueViewAhead &other)
{
    if (thread_.joinable() || !other.thread_.joinable())
        return false;
    first_ = std::move(other.first_);
    drawn_ = std::move(other.drawn_);
    fitting_ = std::move(other.fitting_);
    heights_ = std::move(other.heights_);
    // The thread waits on this very promise, so both must move together; the other's destructor
    // then finds nothing to join.
    release_ = std::move(other.release_);
    thread_ = std::move(other.thread_);
    return true;
}

const FittedHeights &ClueViewAhead::heights()
{
    // get() empties the future, so later calls answer from heights_.
    if (fitting_.valid()) {
        try {
            heights_ = fitting_.get();
        } catch (...) {
            heights_.clear();
        }
    }
    return heights_;
}

// Call only while pending(); get() ends that state even when it throws, so a failed drawing is not
// asked for again.
DrawnClueView ClueViewAhead::take()
{
    try {
        return drawn_.get();
    } catch (...) {
        return {};
    }
}

}  // namespace quiz
