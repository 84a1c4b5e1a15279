#include "widgets/controls.h"

#include "widgets/cell_edit.h"
#include "widgets/clue_list.h"
#include "widgets/look.h"
#include "widgets/qt_text.h"
#include "widgets/picture_view.h"

#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QScrollArea>
#include <QScrollBar>
#include <QStyle>
#include <QLineEdit>
#include <QPainter>
#include <QPushButton>

#include <algorithm>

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

// Gives a role the control's colour, or the standard colour of that role, so
// that nothing leaks in from the widget's container.
void setRole(QPalette &palette, QPalette::ColorRole role, const std::optional<ColorSpec> &color)
{
    const QPalette &standard = QApplication::palette();
    palette.setColor(role, color ? toQColor(*color, standard) : standard.color(role));
}

// Like the font, the palette comes from the container; a widget gets its
// own only where a colour differs, sparing the change events of a new one.
void setPaletteIfOwn(QWidget *widget, const QPalette &palette)
{
    if (palette != widget->palette())
        widget->setPalette(palette);
}

}  // namespace

QFont controlFont(const ControlSpec &control, const FormSpec &form)
{
    return toQFont(control.font ? *control.font : form.font ? *form.font : dialogFont());
}

QPalette labelPalette(const ControlSpec &control, QPalette inherited)
{
    setRole(inherited, QPalette::Window, control.backColor);
    setRole(inherited, QPalette::WindowText, control.foreColor);
    return inherited;
}

namespace {

// Name and font come first: a text set before its font is laid out twice.
// A widget starts with its container's font, which is usually the one it
// wants; setting it once more would lay a text box's line out again.
template <typename Widget>
Widget *prepared(Widget *widget, const ControlSpec &control, const FormSpec &form)
{
    widget->setObjectName(toQString(control.name));
    const QFont font = controlFont(control, form);
    if (widget->font() != font)
        widget->setFont(font);
    widget->setFocusPolicy(takesFocus(control.kind) ? Qt::StrongFocus : Qt::NoFocus);
    return widget;
}

QWidget *createTextBox(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    QLineEdit *edit = control.cell ? new CellEdit(control, parent) : new QLineEdit(parent);
    prepared(edit, control, form);
    // Any text is accepted, up to the classic single-line field's 32767
    // characters: the line is laid out whole on every key and paint, and a
    // pasted megabyte would make each keystroke take most of a second. Every
    // text longer than one letter is wrong anyway, so the mark is the same.
    // That limit is the toolkit's own default: setting it again would only
    // lay the empty line out once more.
    Q_ASSERT(edit->maxLength() == maxTextLength);
    edit->setAlignment(horizontal(control.alignment) | Qt::AlignVCenter);
    QPalette palette = edit->palette();
    setRole(palette, QPalette::Base, control.backColor);
    setRole(palette, QPalette::Text, control.foreColor);
    setPaletteIfOwn(edit, palette);
    // A new line is empty already; most cells start so. It has no cursor
    // position yet, though, until its text is set: the first Tab into it
    // would then tell screen readers that the cursor moved before telling
    // them of the focus, and Orca would say nothing. Placing the cursor
    // gives the line that position without laying it out again.
    if (control.text.empty())
        edit->setCursorPosition(0);
    else
        edit->setText(toQString(control.text));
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

// A text that keeps its width and scrolls down instead of being cut. It is
// fitted to the visible width once for each width (the scroll bar, once it
// shows, narrows it). The label sits in a plain page: a scroll area asks the
// widget it scrolls for its size hints whenever anything changes, and a long
// wrapped label lays its whole text out for each of them. A clue list is
// asked only for what is in view to be exact, and is fitted again as the
// rest is laid out.
class ScrollingText : public QScrollArea {
public:
    ScrollingText(QLabel *text, QWidget *parent)
        : QScrollArea(parent), text_(text), clues_(qobject_cast<ClueList *>(text))
    {
        auto *page = new QWidget;
        page->resize(0, 0);  // its size comes with the area's, not from a hint
        // Its text in place as it grows or shrinks: a clue list's height is
        // corrected after the first frame without drawing its lines again.
        page->setAttribute(Qt::WA_StaticContents);
        text->setParent(page);
        setWidget(page);
        if (clues_)
            connect(clues_, &ClueList::heightChanged, this, [this] {
                if (fitted_ < 0)
                    return;  // not fitted yet: it will be when it is shown
                fitted_ = -1;
                fit();
            });
    }

protected:
    bool viewportEvent(QEvent *event) override
    {
        if (event->type() == QEvent::Resize)
            fit();
        return QScrollArea::viewportEvent(event);
    }

private:
    int heightFor(int width, int visible) const
    {
        return clues_ ? clues_->heightForWidth(width, visible) : text_->heightForWidth(width);
    }

    void fit()
    {
        const QSize visible = viewport()->size();
        if (visible.width() == fitted_)
            return;
        const QSize size = fitToView(visible, style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this),
                                     verticalScrollBar()->isVisible(),
                                     [this, &visible](int width) { return heightFor(width, visible.height()); });
        fitted_ = size.width();
        text_->resize(size);
        widget()->resize(size);
    }

    QLabel *text_;
    ClueList *clues_;
    int fitted_ = -1;
};

QWidget *createLabel(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    const bool border = control.borderStyle.value_or(BorderStyle::None) == BorderStyle::FixedSingle;
    auto *clues = control.clues ? new ClueList(parent) : nullptr;
    QLabel *label = prepared(clues ? static_cast<QLabel *>(clues) : new CaptionLabel(border, parent), control, form);
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    label->setAlignment(horizontal(control.alignment) | Qt::AlignTop);
    label->setIndent(0);
    setPaletteIfOwn(label, labelPalette(control, label->palette()));
    label->setAutoFillBackground(control.backStyle == BackStyle::Opaque);
    if (clues)
        clues->setLines(toQString(control.caption));
    else
        label->setText(toQString(control.caption));
    if (!control.scrolls)
        return label;
    auto *area = new ScrollingText(label, parent);
    area->setObjectName(label->objectName() + QStringLiteral("Scroll"));
    area->setFrameShape(QFrame::NoFrame);
    area->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    area->setFocusPolicy(Qt::NoFocus);
    area->setPalette(label->palette());
    area->viewport()->setAutoFillBackground(control.backStyle == BackStyle::Opaque);
    area->viewport()->setPalette(label->palette());
    area->widget()->setAutoFillBackground(false);  // setWidget turned it on: the viewport fills
    return area;
}

QWidget *createButton(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    auto *button = prepared(new QPushButton(parent), control, form);
    button->setText(toQString(control.caption));
    if (control.style == ButtonStyle::Graphical) {
        QPalette palette = button->palette();
        setRole(palette, QPalette::Button, control.backColor);
        setPaletteIfOwn(button, palette);
    }
    return button;
}

QWidget *createFrame(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    QWidget *frame = nullptr;
    if (control.borderStyle.value_or(BorderStyle::FixedSingle) == BorderStyle::FixedSingle) {
        auto *box = prepared(new QGroupBox(parent), control, form);
        box->setTitle(toQString(control.caption));
        frame = box;
    } else {
        frame = prepared(new QWidget(parent), control, form);  // a plain filled panel: no border, no caption
    }
    QPalette palette = frame->palette();
    setRole(palette, QPalette::Window, control.backColor);
    setPaletteIfOwn(frame, palette);
    frame->setAutoFillBackground(true);
    return frame;
}

QWidget *createImage(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    // A resource path, or the name a quiz file's picture was stored by, in UTF-8.
    const QString picture = QString::fromUtf8(control.picture.data(), qsizetype(control.picture.size()));
    auto *view = prepared(new PictureView(picture, control.stretch, parent), control, form);
    if (control.borderStyle.value_or(BorderStyle::None) == BorderStyle::FixedSingle) {
        view->setFrameShape(QFrame::Box);
        view->setFrameShadow(QFrame::Plain);
    }
    return view;
}

QWidget *createShape(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    // A one-pixel border in the standard text colour around an optional fill.
    auto *shape = prepared(new QFrame(parent), control, form);
    shape->setFrameShape(QFrame::Box);
    shape->setFrameShadow(QFrame::Plain);
    shape->setLineWidth(1);
    QPalette palette = shape->palette();
    setRole(palette, QPalette::Window, control.backColor);
    setRole(palette, QPalette::WindowText, std::nullopt);
    setPaletteIfOwn(shape, palette);
    shape->setAutoFillBackground(control.backStyle == BackStyle::Opaque);
    return shape;
}

}  // namespace

QWidget *createControlWidget(const ControlSpec &control, const FormSpec &form, QWidget *parent)
{
    switch (control.kind) {
    case ControlKind::TextBox:
        return createTextBox(control, form, parent);
    case ControlKind::Label:
        return createLabel(control, form, parent);
    case ControlKind::CommandButton:
        return createButton(control, form, parent);
    case ControlKind::Frame:
        return createFrame(control, form, parent);
    case ControlKind::Image:
        return createImage(control, form, parent);
    case ControlKind::Shape:
        return createShape(control, form, parent);
    }
    return nullptr;
}

}  // namespace quiz
