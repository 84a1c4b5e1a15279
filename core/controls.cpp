#include "controls.h"

#include "look.h"
#include "qt_text.h"
#include "picture_view.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

namespace quiz {

namespace {

constexpr int maxTextLength = 32767;

Qt::Alignment horizontal(Alignment alignment)
{
    switch (alignment) {
    case Alignment::Right:
        return Qt::AlignRight;
    case Alignment::Center:
        return Qt::AlignHCenter;
    case Alignment::Left:
        break;
    }
    return Qt::AlignLeft;
}

QFont fontFor(const ControlSpec &control, const FormSpec &form)
{
    return toQFont(control.font ? *control.font : form.font ? *form.font : dialogFont());
}

// Gives a role the control's colour, or the standard colour of that role, so
// that nothing leaks in from the widget's container.
void setRole(QPalette &palette, QPalette::ColorRole role, const std::optional<ColorSpec> &color)
{
    const QPalette &standard = QApplication::palette();
    palette.setColor(role, color ? toQColor(*color, standard) : standard.color(role));
}

void applyCommon(QWidget *widget, const ControlSpec &control, const FormSpec &form)
{
    widget->setObjectName(toQString(control.name));
    widget->setFont(fontFor(control, form));
}

QWidget *createTextBox(const ControlSpec &control, QWidget *parent)
{
    auto *edit = new QLineEdit(toQString(control.text), parent);
    // Any text is accepted, up to the classic single-line field's 32767
    // characters: the line is laid out whole on every key and paint, and a
    // pasted megabyte would make each keystroke take most of a second. Every
    // text longer than one letter is wrong anyway, so the mark is the same.
    edit->setMaxLength(maxTextLength);
    edit->setAlignment(horizontal(control.alignment) | Qt::AlignVCenter);
    QPalette palette = edit->palette();
    setRole(palette, QPalette::Base, control.backColor);
    setRole(palette, QPalette::Text, control.foreColor);
    edit->setPalette(palette);
    return edit;
}

// A label with an optional thin border that keeps the standard dark colour
// whatever colour its text has (a plain QFrame border takes the text colour).
class CaptionLabel : public QLabel {
public:
    CaptionLabel(bool border, QWidget *parent) : QLabel(parent), border_(border)
    {
        if (border_)
            setContentsMargins(1, 1, 1, 1);
    }

protected:
    void paintEvent(QPaintEvent *event) override
    {
        QLabel::paintEvent(event);
        if (!border_)
            return;
        QPainter painter(this);
        const QColor dark = QApplication::palette().color(QPalette::WindowText);
        const int w = width();
        const int h = height();
        for (const QRect &edge : {QRect(0, 0, w, 1), QRect(0, h - 1, w, 1), QRect(0, 0, 1, h), QRect(w - 1, 0, 1, h)})
            painter.fillRect(edge, dark);
    }

private:
    bool border_;
};

QWidget *createLabel(const ControlSpec &control, QWidget *parent)
{
    const bool border = control.borderStyle.value_or(BorderStyle::None) == BorderStyle::FixedSingle;
    auto *label = new CaptionLabel(border, parent);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(control.alignment) | Qt::AlignTop);
    label->setText(toQString(control.caption));
    label->setIndent(0);
    QPalette palette = label->palette();
    setRole(palette, QPalette::Window, control.backColor);
    setRole(palette, QPalette::WindowText, control.foreColor);
    label->setPalette(palette);
    label->setAutoFillBackground(control.backStyle == BackStyle::Opaque);
    return label;
}

QWidget *createButton(const ControlSpec &control, QWidget *parent)
{
    auto *button = new QPushButton(toQString(control.caption), parent);
    if (control.style == ButtonStyle::Graphical) {
        QPalette palette = button->palette();
        setRole(palette, QPalette::Button, control.backColor);
        button->setPalette(palette);
    }
    return button;
}

QWidget *createFrame(const ControlSpec &control, QWidget *parent)
{
    QWidget *frame = nullptr;
    if (control.borderStyle.value_or(BorderStyle::FixedSingle) == BorderStyle::FixedSingle)
        frame = new QGroupBox(toQString(control.caption), parent);
    else
        frame = new QWidget(parent);  // a plain filled panel: no border, no caption
    QPalette palette = frame->palette();
    setRole(palette, QPalette::Window, control.backColor);
    frame->setPalette(palette);
    frame->setAutoFillBackground(true);
    return frame;
}

QWidget *createImage(const ControlSpec &control, QWidget *parent)
{
    auto *view = new PictureView(toQString(control.picture), control.stretch, parent);
    if (control.borderStyle.value_or(BorderStyle::None) == BorderStyle::FixedSingle) {
        view->setFrameShape(QFrame::Box);
        view->setFrameShadow(QFrame::Plain);
    }
    return view;
}

QWidget *createShape(const ControlSpec &control, QWidget *parent)
{
    // A one-pixel border in the standard text colour around an optional fill.
    auto *shape = new QFrame(parent);
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setLineWidth(1);
    QPalette palette = shape->palette();
    setRole(palette, QPalette::Window, control.backColor);
    setRole(palette, QPalette::WindowText, std::nullopt);
    shape->setPalette(palette);
    shape->setAutoFillBackground(control.backStyle == BackStyle::Opaque);
    return shape;
}

}  // namespace

QWidget *createControlWidget(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    QWidget *widget = nullptr;
    switch (control.kind) {
    case ControlKind::TextBox:
        widget = createTextBox(control, parent);
        break;
    case ControlKind::Label:
        widget = createLabel(control, parent);
        break;
    case ControlKind::CommandButton:
        widget = createButton(control, parent);
        break;
    case ControlKind::Frame:
        widget = createFrame(control, parent);
        break;
    case ControlKind::Image:
        widget = createImage(control, parent);
        break;
    case ControlKind::Shape:
        widget = createShape(control, parent);
        break;
    }
    applyCommon(widget, control, form);
    widget->setFocusPolicy(takesFocus(control.kind) ? Qt::StrongFocus : Qt::NoFocus);
    return widget;
}

}  // namespace quiz
