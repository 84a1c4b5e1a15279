/*
 * Paints a picture resource inside a frame and turns a left press and release into a click.
 * Painting asks prepared() for a pixmap, which is built when first needed and kept for later
 * paints. The mouse handlers share only pressed_ with each other.
 */
#include "picture_view.h"

#include <QImage>
#include <QMouseEvent>
#include <QPainter>
#include <QSvgRenderer>

namespace quiz {

PictureView::PictureView(QString resource, bool stretch, QWidget *parent)
    : QFrame(parent), resource_(std::move(resource)), stretch_(stretch)
{
}

const QPixmap &PictureView::prepared(QSize size, qreal ratio)
{
    const QSize devicePixels = (QSizeF(size) * ratio).toSize();
    if (resource_.isEmpty() || devicePixels.isEmpty())
        return pixmap_;
    // Without stretching, the control's size does not matter and only a new pixel ratio rebuilds
    // the picture. A stretched one must also match in device pixels: 100 x 50 at ratio 1.5 needs
    // 150 x 75.
    if (!pixmap_.isNull() && pixmap_.devicePixelRatio() == ratio
        && (!stretch_ || pixmap_.size() == devicePixels))
        return pixmap_;

    if (resource_.endsWith(QLatin1String(".svg"))) {
        // Vector pictures are drawn straight at the target size, so they stay
        // crisp at any scale.
        QSvgRenderer renderer(resource_);
        const QSize target = stretch_ ? devicePixels : (QSizeF(renderer.defaultSize()) * ratio).toSize();
        QImage image(target, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        renderer.render(&painter);
        painter.end();
        pixmap_ = QPixmap::fromImage(std::move(image));
    } else {
        QImage image(resource_);
        if (stretch_ && !image.isNull() && image.size() != devicePixels)
            image = image.scaled(devicePixels, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        pixmap_ = QPixmap::fromImage(std::move(image));
    }
    pixmap_.setDevicePixelRatio(ratio);
    return pixmap_;
}

void PictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QPixmap &pixmap = prepared(area.size(), devicePixelRatioF());
    if (!pixmap.isNull())
        painter.drawPixmap(area.topLeft(), pixmap);
    // Ended here because QFrame::paintEvent opens its own painter, and a widget takes only one at
    // a time.
    painter.end();
    QFrame::paintEvent(event);
}

void PictureView::mousePressEvent(QMouseEvent *event)
{
    pressed_ = event->button() == Qt::LeftButton;
    event->accept();
}

void PictureView::mouseReleaseEvent(QMouseEvent *event)
{
    const bool click = pressed_ && event->button() == Qt::LeftButton
                       && rect().contains(event->position().toPoint());
    // Cleared before the signal, so that a slot running its own event loop finds no press pending.
    pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

}  // namespace quiz
