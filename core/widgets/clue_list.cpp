#include "widgets/clue_list.h"

#include <QAbstractScrollArea>
#include <QMouseEvent>
#include <QPaintEngine>
#include <QPainter>
#include <QResizeEvent>

#include <algorithm>
#include <cmath>
#include <limits>
#include <utility>

namespace quiz {

namespace {

// Characters laid out in one step after the list is first drawn, as the
// toolkit's own text views step: under a millisecond each, so that a key
// pressed meanwhile hardly waits.
constexpr qsizetype stepCharacters = 500;

}  // namespace

ClueList::ClueList(QWidget *parent) : QLabel(parent), lines_(std::make_unique<ClueLines>())
{
    setMouseTracking(true);
    // Its lines stay where they are when only its height changes, as it does
    // once the lines beyond the view are laid out: nothing in view is drawn
    // again then. A new width wraps them anew (resizeEvent).
    setAttribute(Qt::WA_StaticContents);
}

ClueLines &ClueList::lines() const
{
    if (ahead_.pending()) {
        DrawnClueView drawn = ahead_.take();
        if (drawn.lines) {
            lines_ = std::move(drawn.lines);
            drawnAhead_ = std::move(drawn.picture);
            drawnRect_ = QRect(0, 0, drawn.size.width(), ahead_.first().view.height());
        }
    }
    return *lines_;
}

ClueLines &ClueList::fitted() const
{
    ClueLines &shown = lines();
    heightsAhead_ = false;
    shown.fitTo(font(), contentsRect().width());
    return shown;
}

void ClueList::setLines(const QString &lines)
{
    setText(lines);  // what assistive tools read
    rest_.stop();
    this->lines().setLines(lines, font());
    drawnAhead_ = {};
    heightsAhead_ = false;
    updateGeometry();
    update();
}

void ClueList::setClickable(std::vector<int> lines)
{
    std::sort(lines.begin(), lines.end());
    clickable_ = std::move(lines);
}

QPalette ClueList::drawingPalette(QPalette palette, QPalette::ColorRole foreground)
{
    palette.setColor(QPalette::Text, palette.color(foreground));
    return palette;
}

QPalette ClueList::drawingPalette() const
{
    return drawingPalette(palette(), foregroundRole());
}

std::optional<QColor> ClueList::background() const
{
    // The first widget under the list that fills itself, where it is the
    // list itself, the page or the view it lies in, a plain panel or the
    // window, and no sibling lies under the list on the way down to it.
    for (const QWidget *widget = this; widget; widget = widget->parentWidget()) {
        if (widget->autoFillBackground()) {
            const QBrush brush = widget->palette().brush(widget->backgroundRole());
            if (brush.style() != Qt::SolidPattern || !brush.color().isValid() || brush.color().alpha() != 255)
                return std::nullopt;
            return brush.color();
        }
        const QWidget *parent = widget->parentWidget();
        if (widget->isWindow() || !parent || widget->testAttribute(Qt::WA_OpaquePaintEvent))
            return std::nullopt;
        if (parent->metaObject() != &QWidget::staticMetaObject && !parent->isWindow()
            && !qobject_cast<const QAbstractScrollArea *>(parent)
            && !qobject_cast<const QAbstractScrollArea *>(parent->parentWidget()))
            return std::nullopt;  // a control that draws something of its own
        const QRect place = widget->geometry();
        for (const QObject *sibling : parent->children()) {
            if (sibling == widget)
                break;  // the rest lie above
            const auto *under = qobject_cast<const QWidget *>(sibling);
            if (under && !under->isHidden() && under->geometry().intersects(place))
                return std::nullopt;
        }
    }
    return std::nullopt;
}

void ClueList::paintAhead(QSize view, std::optional<int> scrollBarExtent, ClueViewAhead *early)
{
    if (!scrollBarExtent)
        view = size();
    if (ahead_.pending() || lines_->given() >= 0 || view.isEmpty())
        return;
    const std::optional<QColor> under = background();
    if (!under)
        return;
    const qreal ratio = devicePixelRatioF();
    if (!onWholeDevicePixel(mapTo(window(), QPoint()), ratio))
        return;
    FirstClueView first{
        lines_->lines(), fontOfItsOwn(font()), view,  scrollBarExtent,     contentsMargins(), drawingPalette(),
        *under,          highlighted_,         ratio, backingStoreFormat()};
    if (first.font != font())
        return;
    if (early && early->pending() && sameView(early->first(), first))
        tookEarly_ = heightsAhead_ = ahead_.takeOver(*early);
    else
        heightsAhead_ = ahead_.start(std::move(first));
}

int ClueList::heightForWidth(int width, int exactTo) const
{
    // Fitting the list to its view asks what was found when it was drawn
    // ahead: the same answers, as soon as the other thread has them, before
    // it has drawn the view.
    if (const FirstClueView &first = ahead_.first();
        heightsAhead_ && exactTo == first.view.height() && contentsMargins() == first.margins && font() == first.font) {
        const FittedHeights &heights = ahead_.heights();
        const auto found = std::find_if(heights.begin(), heights.end(),
                                        [width](const auto &height) { return height.first == width; });
        if (found != heights.end())
            return found->second;
    }
    heightsAhead_ = false;
    return lines().widgetHeight(font(), contentsMargins(), width, exactTo);
}

int ClueList::heightForWidth(int width) const
{
    return heightForWidth(width, std::numeric_limits<int>::max());
}

QSize ClueList::sizeHint() const
{
    return {width(), heightForWidth(width())};
}

QSize ClueList::minimumSizeHint() const
{
    return {0, 0};
}

void ClueList::highlight(int line)
{
    if (line == highlighted_)
        return;
    const QRect before = lineRect(highlighted_);
    highlighted_ = line;
    update(before);
    update(lineRect(highlighted_));
}

QRect ClueList::lineRect(int line)
{
    if (line < 0)
        return {};
    ClueLines &shown = fitted();
    const qsizetype before = shown.given();
    const QRectF place = shown.lineRect(line);
    if (place.isNull())
        return {};
    if (shown.given() != before)
        Q_EMIT heightChanged();  // so that whoever scrolls the list has room for the line
    return place.toAlignedRect().translated(contentsRect().topLeft());
}

bool ClueList::copyDrawnAhead(QPainter &painter, const QRect &rect)
{
    const QImage picture = std::exchange(drawnAhead_, QImage());
    const FirstClueView &first = ahead_.first();
    if (picture.isNull() || highlighted_ != first.highlighted || contentsMargins() != first.margins
        || font() != first.font || drawingPalette() != first.palette || background() != first.background)
        return false;
    if (width() != drawnRect_.width() || !drawnRect_.contains(rect))
        return false;
    // Copied 1:1 in device pixels onto a picture of the same kind, where the
    // list starts on a whole device pixel: the same pixels as drawing it.
    const QPaintEngine *engine = painter.paintEngine();
    const QPaintDevice *device = engine ? engine->paintDevice() : nullptr;
    if (!device || device->devType() != QInternal::Image
        || static_cast<const QImage *>(device)->format() != picture.format())
        return false;
    const QTransform toDevice = painter.deviceTransform();
    const QPoint origin(int(std::round(toDevice.dx())), int(std::round(toDevice.dy())));
    if (toDevice.type() > QTransform::TxScale || toDevice.m11() != first.ratio || toDevice.m22() != first.ratio
        || QPointF(toDevice.dx(), toDevice.dy()) != QPointF(origin))
        return false;
    const QRect target = toDevice.mapRect(QRectF(rect)).toAlignedRect();
    const QRect source = target.translated(-origin).intersected(picture.rect());
    painter.save();
    painter.setWorldTransform((painter.worldTransform().inverted() * toDevice).inverted());
    painter.drawImage(source.topLeft() + origin, picture, source);
    painter.restore();
    return true;
}

void ClueList::paintEvent(QPaintEvent *event)
{
    const QRect contents = contentsRect();
    ClueLines &shown = fitted();
    QPainter painter(this);
    if (!drawnAhead_.isNull() && copyDrawnAhead(painter, event->rect())) {
        paintedAhead_ = true;
    } else {
        painter.translate(contents.topLeft());
        shown.draw(painter, QRectF(event->rect().translated(-contents.topLeft())), drawingPalette(), highlighted_);
    }
    // What was not in view is laid out once the window is on the screen.
    if (!shown.laidOut() && !rest_.isActive())
        rest_.start(0, this);
}

void ClueList::resizeEvent(QResizeEvent *event)
{
    if (event->size().width() != event->oldSize().width())
        update();
    QLabel::resizeEvent(event);
}

void ClueList::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != rest_.timerId()) {
        QLabel::timerEvent(event);
        return;
    }
    ClueLines &shown = fitted();
    shown.step(stepCharacters);
    if (!shown.laidOut())
        return;
    rest_.stop();
    Q_EMIT heightChanged();
}

int ClueList::clickableAt(QPointF point)
{
    const int line = fitted().lineAt(point - contentsRect().topLeft());
    return line >= 0 && std::binary_search(clickable_.begin(), clickable_.end(), line) ? line : -1;
}

void ClueList::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton ? clickableAt(event->position()) : -1;
    if (pressed_ < 0)
        QLabel::mousePressEvent(event);
}

void ClueList::mouseReleaseEvent(QMouseEvent *event)
{
    const int line = pressed_;
    pressed_ = -1;
    if (line >= 0 && event->button() == Qt::LeftButton && clickableAt(event->position()) == line)
        Q_EMIT lineClicked(line);
    else
        QLabel::mouseReleaseEvent(event);
}

void ClueList::mouseMoveEvent(QMouseEvent *event)
{
    if (clickableAt(event->position()) >= 0)
        setCursor(Qt::PointingHandCursor);
    else
        unsetCursor();
    QLabel::mouseMoveEvent(event);
}

}  // namespace quiz
