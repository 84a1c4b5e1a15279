#include "widgets/clue_view_ahead.h"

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
    if (font.pointSizeF() > 0) {
        copy.setPointSizeF(font.pointSizeF() * 2);
        copy.setPointSizeF(font.pointSizeF());
    } else {
        copy.setPixelSize(font.pixelSize() * 2 + 1);
        copy.setPixelSize(font.pixelSize());
    }
    return copy;
}

DrawnClueView drawClueView(const FirstClueView &first)
{
    DrawnClueView drawn;
    drawn.lines = std::make_unique<ClueLines>();
    ClueLines &lines = *drawn.lines;
    lines.setLines(first.lines, first.font);
    const int exactTo = first.view.height();
    if (first.scrollBarExtent) {
        drawn.size = fitToView(first.view, *first.scrollBarExtent, false, [&](int width) {
            const int height = lines.widgetHeight(first.font, first.margins, width, exactTo);
            drawn.heights.emplace_back(width, height);
            return height;
        });
    } else {
        drawn.size = first.view;
        lines.fitTo(first.font, first.view.width() - first.margins.left() - first.margins.right());
    }
    // What the list's first paint covers: its part in the view, at the top.
    const QSize shown(drawn.size.width(), first.view.height());
    drawn.picture = QImage(int(std::ceil(shown.width() * first.ratio)), int(std::ceil(shown.height() * first.ratio)),
                           first.format);
    drawn.picture.setDevicePixelRatio(first.ratio);
    drawn.picture.fill(first.background);
    QPainter painter(&drawn.picture);
    painter.translate(first.margins.left(), first.margins.top());
    lines.draw(painter, QRectF(QRect(QPoint(), shown)).translated(-first.margins.left(), -first.margins.top()),
               first.palette, first.highlighted);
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
    try {
        thread_ = std::thread([first = first_, drawing = std::move(drawing), released = release_.get_future(),
                               to = QThread::currentThread()]() mutable {
            try {
                DrawnClueView view = drawClueView(first);
                view.lines->document().moveToThread(to);
                drawing.set_value(std::move(view));
            } catch (...) {
                drawing.set_exception(std::current_exception());
            }
            released.wait();
        });
    } catch (const std::system_error &) {
        return false;
    }
    drawn_ = std::move(drawn);
    return true;
}

DrawnClueView ClueViewAhead::take()
{
    try {
        return drawn_.get();
    } catch (...) {
        return {};
    }
}

}  // namespace quiz
