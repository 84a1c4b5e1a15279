#include "widgets/quiz_window.h"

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
    Qt::WindowFlags flags = Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint
                            | Qt::WindowCloseButtonHint;
    if (form.minButton)
        flags |= Qt::WindowMinimizeButtonHint;
    if (form.maxButton)
        flags |= Qt::WindowMaximizeButtonHint;
    return flags;
}

// Whether the cells can be one grid: there are some, all in one parent.
bool oneGrid(const FormSpec &form)
{
    const ControlSpec *first = nullptr;
    for (const ControlSpec &control : form.controls)
        if (control.cell) {
            if (first && control.parent != first->parent)
                return false;
            first = first ? first : &control;
        }
    return first != nullptr;
}

}  // namespace

QuizWindow::QuizWindow(const FormSpec &form, Resolution dpi, std::span<const GridWord> words,
                       const std::function<void(QuizWindow &)> &beforeControls)
    : form_(form), dpi_(dpi), words_(oneGrid(form) ? words : std::span<const GridWord>())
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
    if (beforeControls)
        beforeControls(*this);

    widgets_.assign(form.controls.size(), nullptr);
    gridShapes_ = shapesUnderCells();
    buildChildren(windowParent, this);
    chainFocus();
}

void QuizWindow::buildChildren(std::string_view parentName, QWidget *parentWidget)
{
    // A widget created later lies above its earlier siblings, so the list,
    // which names the topmost control first, is built from its end.
    const auto &controls = form_.controls;
    for (ControlIndex i = controls.size(); i-- > 0;)
        if (controls[i].parent == parentName) {
            if (controls[i].cell && !words_.empty()) {
                // The grid where its first cell met would lie: above the
                // controls after the cells, below those before them.
                if (!grid_)
                    createGrid(parentWidget);
                continue;
            }
            if (std::any_of(gridShapes_.begin(), gridShapes_.end(), [i](const GridShape &s) { return s.control == i; }))
                continue;  // drawn by the grid
            createControl(i, parentWidget);
        }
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

void QuizWindow::createGrid(QWidget *parent)
{
    std::vector<QRect> rects;
    for (const ControlSpec &control : form_.controls)
        if (control.cell)
            rects.push_back(toPixels(control));
    grid_ = new CrosswordGrid(form_, words_, rects, gridShapes_, parent);
    grid_->setObjectName(QStringLiteral("grid"));
    for (ControlIndex i = 0; i < form_.controls.size(); ++i)
        if (form_.controls[i].cell)
            widgets_[i] = grid_;
    for (const GridShape &shape : gridShapes_)
        widgets_[shape.control] = grid_;
}

std::vector<GridShape> QuizWindow::shapesUnderCells() const
{
    // A shape stacked below the cells (the blocks of a crossword) looks the
    // same drawn by the grid under its cells as drawn by a frame of its own,
    // as long as nothing stacked between the cells and the shape overlaps
    // it: the grid then draws it, and a large grid needs no widget a block.
    std::vector<GridShape> shapes;
    const auto &controls = form_.controls;
    const auto lastCell = std::find_if(controls.rbegin(), controls.rend(),
                                       [](const ControlSpec &c) { return bool(c.cell); });
    if (words_.empty() || lastCell == controls.rend())
        return shapes;
    const std::string_view parent = lastCell->parent;
    std::vector<QRect> between;  // what lies in the parent under the cells and over later shapes
    for (auto i = ControlIndex(controls.rend() - lastCell); i < controls.size(); ++i) {
        if (controls[i].parent != parent)
            continue;  // inside a frame, which is itself among the parent's controls
        const QRect rect = toPixels(controls[i]);
        const bool clear = std::none_of(between.begin(), between.end(),
                                        [&](const QRect &other) { return other.intersects(rect); });
        if (controls[i].kind == ControlKind::Shape && clear)
            shapes.push_back({i, rect});
        else
            between.push_back(rect);
    }
    return shapes;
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
        if (std::find(focusOrder_.begin(), focusOrder_.end(), widgets_[i]) == focusOrder_.end())
            focusOrder_.push_back(widgets_[i]);  // the grid once, for all its cells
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
    if (const int cell = gridCell(index); cell >= 0)
        return grid_->text(cell);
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
    if (const int gridded = gridCell(cell); gridded >= 0)
        return lent(grid_->text(gridded));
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
    if (const int cell = gridCell(index); cell >= 0)
        grid_->setText(cell, toQString(text));
    else if (auto *edit = qobject_cast<QLineEdit *>(widget))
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
        if (const int gridded = gridCell(cell); gridded >= 0)
            grid_->markWrong(gridded);
    Q_EMIT mistakesShown(int(cells.size()));
}

void QuizWindow::showMark(ControlIndex display, std::u16string_view mark)
{
    setText(display, mark);
    Q_EMIT markShown(display, text(display));
}

}  // namespace quiz
