#pragma once
// The Image control: shows a picture from the program's resources, stretched
// to the control exactly when asked, and reports a left-button click.

#include <QFrame>
#include <QImage>
#include <QString>

namespace quiz {

class PictureView : public QFrame {
    Q_OBJECT
public:
    PictureView(QString resource, bool stretch, QWidget *parent);

Q_SIGNALS:
    void clicked();

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    // The picture for the current size and pixel ratio, made once.
    const QImage &image(QSize size, qreal ratio);

    QString resource_;
    bool stretch_;
    bool pressed_ = false;
    QImage image_;
};

}  // namespace quiz
