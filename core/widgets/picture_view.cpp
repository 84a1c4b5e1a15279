/*
 * Paints a picture resource into the contents rectangle and turns a left press and release into
 * one click. Painting asks image() for the rendering, which stays in image_ until the pixel ratio
 * changes or, when stretched, the size does. The press only sets pressed_; the release decides.
 */
#include "widgets/picture_view.h"

#include "widgets/picture.h"

#include <QMouseEvent>
#include <QPainter>

namespace quiz {

PictureView::PictureView(QString resource, bool stretch, QWidget *parent)
    : QFrame(parent), resource_(std::move(resource)), stretch_(stretch)
{
}

const QImage &PictureView::image(QSize size, qreal ratio)
{
    const QSize devicePixels = (QSizeF(size) * ratio).toSize();
    if (resource_.isEmpty() || devicePixels.isEmpty())
        return image_;
    // An unstretched picture does not depend on the control's size, so only the ratio can outdate
    // it. Stretched, 100x50 at ratio 1.5 needs a 150x75 image.
    if (!image_.isNull() && image_.devicePixelRatio() == ratio && (!stretch_ || image_.size() == devicePixels))
        return image_;
    // The copy made at build time fits the usual screen; others are drawn.
    image_ = stretch_ && ratio == 1.0 ? preparedPicture(resource_, devicePixels) : QImage();
    if (image_.isNull())
        image_ = renderPicture(resource_, devicePixels, stretch_, ratio);
    image_.setDevicePixelRatio(ratio);
    return image_;
}

void PictureView::paintEvent(QPaintEvent *event)
{
    QPainter painter(this);
    const QRect area = contentsRect();
    const QImage &picture = image(area.size(), devicePixelRatioF());
    if (!picture.isNull())
        painter.drawImage(area.topLeft(), picture);
    // Ended first because QFrame opens its own painter on this widget.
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
    const bool click = pressed_ && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint());
    pressed_ = false;
    event->accept();
    if (click)
        Q_EMIT clicked();
}

}  // namespace quiz
