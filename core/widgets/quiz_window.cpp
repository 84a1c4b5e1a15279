#include "widgets/quiz_window.h"

#include "widgets/cell_edit.h"
#include "widgets/controls.h"
#include "widgets/look.h"
#include "widgets/picture_view.h"
#include "widgets/qt_text.h"
#include "widgets/twips_rect.h"

#include <QAbstractButton>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>

#include <algorithm>

namespace quiz {

namespace {

Qt::WindowFlags flagsFor(const FormSpec &form)
{
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint
                            | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
    if (form.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

}  // namespace

QuizWindow::QuizWindow(const FormSpec &form, Resolution dpi) : form_(form), dpi_(dpi)
{
    setWindowFlags(flagsFor(form));
    // Qt shows the program's name in place of an empty title; a single space
    // keeps the title bar blank.
    setWindowTitle(form.caption.empty() ? QStringLiteral(" ") : toQString(form.caption));
    const QSize client = twipsToPixels(0, 0, form.clientWidth, form.clientHeight, dpi).size();
    if (form.borderStyle == FormBorderStyle::FixedSingle)
        setFixedSize(client);
    else
        resize(client);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, toQColor(form.backColor, QApplication::palette()));
    setPalette(palette);
    setAutoFillBackground(true);
    setFont(toQFont(form.font ? *form.font : dialogFont()));

    widgets_.assign(form.controls.size(), nullptr);
    buildChildren(windowParent, this);
    chainFocus();
}

void QuizWindow::buildChildren(std::string_view parentName, QWidget *parentWidget)
{
    // A widget created later lies above its earlier siblings, so the list,
    // which names the topmost control first, is built from its end.
    const auto &controls = form_.controls;
    for (ControlIndex i = controls.size(); i-- > 0;)
        if (controls[i].parent == parentName)
            createControl(i, parentWidget);
    for (ControlIndex i = controls.size(); i-- > 0;)
        if (controls[i].parent == parentName && controls[i].kind == ControlKind::Frame)
            buildChildren(controls[i].name, widgets_[i]);
}

QWidget *QuizWindow::createControl(ControlIndex index, QWidget *parent)
{
    const ControlSpec &spec = form_.controls[index];
    QWidget *widget = createControlWidget(spec, form_, parent);
    widget->setGeometry(toPixels(spec));
    if (auto *button = qobject_cast<QAbstractButton *>(widget))
        connect(button, &QAbstractButton::clicked, this, [this, index] { Q_EMIT clicked(index); });
    else if (auto *picture = qobject_cast<PictureView *>(widget))
        connect(picture, &PictureView::clicked, this, [this, index] { Q_EMIT clicked(index); });
    widgets_[index] = widget;
    return widget;
}

void QuizWindow::chainFocus()
{
    std::vector<ControlIndex> focusable;
    for (ControlIndex i = 0; i < widgets_.size(); ++i)
        if (widgets_[i] && takesFocus(form_.controls[i].kind) && form_.controls[i].tabIndex)
            focusable.push_back(i);
    std::sort(focusable.begin(), focusable.end(), [this](ControlIndex a, ControlIndex b) {
        return *form_.controls[a].tabIndex < *form_.controls[b].tabIndex;
    });
    focusOrder_.clear();
    for (ControlIndex i : focusable)
        focusOrder_.push_back(widgets_[i]);
    for (std::size_t i = 1; i < focusOrder_.size(); ++i)
        setTabOrder(focusOrder_[i - 1], focusOrder_[i]);
}

QWidget *QuizWindow::control(ControlIndex index) const
{
    return index < widgets_.size() ? widgets_[index] : nullptr;
}

QWidget *QuizWindow::control(std::string_view name, std::optional<int> arrayIndex) const
{
    for (ControlIndex i = 0; i < widgets_.size(); ++i)
        if (form_.controls[i].name == name && form_.controls[i].arrayIndex == arrayIndex)
            return widgets_[i];
    return nullptr;
}

QRect QuizWindow::toPixels(const ControlSpec &spec) const
{
    return twipsToPixels(spec.left, spec.top, spec.width, spec.height, dpi_);
}

QString QuizWindow::text(ControlIndex index) const
{
    QWidget *widget = control(index);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return edit->text();
    if (auto *label = qobject_cast<QLabel *>(widget))
        return label->text();
    return {};
}

bool QuizWindow::matches(ControlIndex cell, std::u16string_view expected, Comparison rule) const
{
    // The text is lent for the comparison only: QString shares its buffer.
    const auto lent = [&](const QString &text) {
        return answerMatches({reinterpret_cast<const char16_t *>(text.utf16()), std::size_t(text.size())}, expected,
                             rule);
    };
    QWidget *widget = control(cell);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        return lent(edit->text());
    if (auto *label = qobject_cast<QLabel *>(widget))
        return lent(label->text());
    return answerMatches({}, expected, rule);
}

QString QuizWindow::text(std::string_view name) const
{
    return text(indexOf(form_, name).value_or(widgets_.size()));
}

void QuizWindow::setText(ControlIndex index, std::u16string_view text)
{
    QWidget *widget = control(index);
    if (auto *edit = qobject_cast<QLineEdit *>(widget))
        edit->setText(toQString(text));
    else if (auto *label = qobject_cast<QLabel *>(widget))
        label->setText(toQString(text));
}

void QuizWindow::setText(std::string_view name, std::u16string_view text)
{
    setText(indexOf(form_, name).value_or(widgets_.size()), text);
}

void QuizWindow::showMistakes(std::span<const ControlIndex> cells)
{
    for (const ControlIndex cell : cells)
        if (auto *edit = qobject_cast<CellEdit *>(control(cell)))
            edit->markWrong();
    Q_EMIT mistakesShown(int(cells.size()));
}

void QuizWindow::showMark(ControlIndex display, std::u16string_view mark)
{
    setText(display, mark);
    Q_EMIT markShown(display, text(display));
}

}  // namespace quiz
