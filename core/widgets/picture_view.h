#pragma once
// The Image control: shows a picture from the program's resources, stretched
// to the control exactly when asked, and reports a left-button click. A
// picture that does something when clicked is activatable: a screen reader
// offers it as a button, without it ever taking the keyboard focus.

#include <QFrame>
#include <QImage>
#include <QString>

namespace quiz {

class PictureView : public QFrame {
    Q_OBJECT
public:
    PictureView(QString resource, bool stretch, QWidget *parent);

    void setActivatable(bool activatable) { activatable_ = activatable; }
    bool isActivatable() const { return activatable_; }
    // Does what a click does; for assistive tools, which cannot click.
    void activate() { Q_EMIT clicked(); }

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
    bool activatable_ = false;
    QImage image_;
};

}  // namespace quiz
