#include "widgets/crossword_grid.h"

#include "widgets/look.h"
#include "widgets/qt_text.h"

#include <QAccessible>
#include <QApplication>
#include <QClipboard>
#include <QImage>
#include <QKeyEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPixmap>
#include <QStyle>
#include <QStyleHints>
#include <QStyleOptionFrame>
#include <QTextBoundaryFinder>
#include <qdrawutil.h>

#include <algorithm>
#include <utility>

namespace quiz {

namespace {

// The most a cell holds, as the classic single-line field: a pasted megabyte
// set through the window's text path is cut there. Every text longer than
// one letter is wrong anyway.
constexpr qsizetype longestText = 32767;

// As a line edit lays out its one line.
constexpr int horizontalMargin = 2;

// Text a key types: nothing of control characters (Return, Escape).
bool typesText(const QKeyEvent &event)
{
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    // Ctrl with a letter is a shortcut; Ctrl+Alt is AltGr on Windows.
    if ((modifiers & Qt::ControlModifier) && !(modifiers & Qt::AltModifier))
        return false;
    const QString text = event.text();
    return !text.isEmpty()
           && std::none_of(text.begin(), text.end(), [](QChar c) { return c.category() == QChar::Other_Control; });
}

QColor blend(const QColor &under, const QColor &over, double share)
{
    const auto mix = [share](int a, int b) { return int(a * (1 - share) + b * share + 0.5); };
    return QColor(mix(under.red(), over.red()), mix(under.green(), over.green()), mix(under.blue(), over.blue()));
}

// The current word in pale yellow, the current cell in amber, both mixed
// with the cell's own colour so that the keyword's cells stay apart; their
// letters a shade darker, so that red ones keep their contrast.
const QColor wordTint(0xFF, 0xE6, 0x80);
const QColor cursorTint(0xFF, 0xB3, 0x00);

bool opaque(const QImage &picture)
{
    const QImage image = picture.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        if (!std::all_of(line, line + image.width(), [](QRgb pixel) { return qAlpha(pixel) == 255; }))
            return false;
    }
    return true;
}

bool numbered(const CellPlace &place)
{
    return place.cornerNumber && place.clue > 0;
}

std::vector<int> cornerNumbers(const FormSpec &form, const GridCursor &cells)
{
    std::vector<int> numbers;
    for (int cell = 0; cell < cells.cellCount(); ++cell)
        if (const CellPlace &place = *form.controls[cells.control(cell)].cell; numbered(place))
            numbers.push_back(place.clue);
    return numbers;
}

QPalette tinted(QPalette palette, const QColor &tint, double share)
{
    palette.setColor(QPalette::Base, blend(palette.color(QPalette::Base), tint, share));
    palette.setColor(QPalette::Text, palette.color(QPalette::Text).darker(150));
    return palette;
}

}  // namespace

CrosswordGrid::CrosswordGrid(const FormSpec &form, std::span<const GridWord> words, const std::vector<QRect> &cellRects,
                             std::span<const GridShape> shapes, QWidget *parent)
    : QWidget(parent), form_(form), cursor_(form, words, *this), numbers_(cornerNumbers(form, cursor_))
{
    const int count = cursor_.cellCount();
    QRect area;
    for (const QRect &rect : cellRects)
        area = area.united(rect);
    for (const GridShape &shape : shapes)
        area = area.united(shape.rect);
    setGeometry(area);
    setFocusPolicy(Qt::StrongFocus);
    setAttribute(Qt::WA_InputMethodEnabled);
    rects_.reserve(std::size_t(count));
    letters_.reserve(std::size_t(count));
    palettes_.reserve(std::size_t(count));
    fonts_.reserve(std::size_t(count));
    const QPalette &standard = QApplication::palette();
    // As a shape's own frame had it: its colour or the standard window
    // colour, and a border in the standard text colour.
    shapes_.reserve(shapes.size());
    for (const GridShape &shape : shapes) {
        const ControlSpec &spec = form.controls[shape.control];
        std::optional<QColor> fill;
        if (spec.backStyle == BackStyle::Opaque)
            fill = spec.backColor ? toQColor(*spec.backColor, standard) : standard.color(QPalette::Window);
        shapes_.push_back(
            {shape.control, shape.rect.translated(-area.topLeft()), fill, standard.color(QPalette::WindowText)});
    }
    std::vector<QPalette> looks;  // the distinct colourings, a few in any grid
    for (int cell = 0; cell < count; ++cell) {
        const ControlSpec &spec = form.controls[cursor_.control(cell)];
        rects_.push_back(cell < int(cellRects.size()) ? cellRects[std::size_t(cell)].translated(-area.topLeft())
                                                      : QRect());
        letters_.push_back(toQString(spec.text));
        // Each cell in its own colours, or the standard ones of a text box;
        // cells coloured alike share one palette, since making one costs.
        const QColor base = spec.backColor ? toQColor(*spec.backColor, standard) : standard.color(QPalette::Base);
        const QColor ink = spec.foreColor ? toQColor(*spec.foreColor, standard) : standard.color(QPalette::Text);
        auto look = std::find_if(looks.begin(), looks.end(), [&](const QPalette &palette) {
            return palette.color(QPalette::Base) == base && palette.color(QPalette::Text) == ink;
        });
        if (look == looks.end()) {
            QPalette palette = this->palette();
            palette.setColor(QPalette::Base, base);
            palette.setColor(QPalette::Text, ink);
            look = looks.insert(looks.end(), palette);
        }
        palettes_.push_back(*look);
        // The cells of a grid share one font, made once.
        const FontSpec face = spec.font ? *spec.font : form.font ? *form.font : dialogFont();
        fonts_.push_back(cell > 0 && form.controls[cursor_.control(cell - 1)].font == spec.font ? fonts_.back()
                                                                                                : toQFont(face));
    }
    wrong_.assign(std::size_t(count), false);
    descriptions_.assign(std::size_t(count), QString());
    // Told of as the current word once the grid has the focus (tellWord).
    cursor_.moveToFirstWord();
}

int CrosswordGrid::cellAt(const QPoint &point) const
{
    // The first of the form's cells lies on top where two overlap.
    for (int cell = 0; cell < cellCount(); ++cell)
        if (rects_[std::size_t(cell)].contains(point))
            return cell;
    return -1;
}

QRect CrosswordGrid::placeOf(ControlIndex control) const
{
    if (const int cell = cellOf(control); cell >= 0)
        return cellRect(cell);
    for (const Shape &shape : shapes_)
        if (shape.control == control)
            return shape.rect;
    return {};
}

void CrosswordGrid::setText(int cell, const QString &text)
{
    write(cell, text.left(longestText));
}

void CrosswordGrid::markWrong(int cell)
{
    wrong_[std::size_t(cell)] = true;
    update(cellRect(cell));
}

void CrosswordGrid::setDescription(int cell, const QString &description)
{
    descriptions_[std::size_t(cell)] = description;
}

bool CrosswordGrid::holdsLetter(int cell) const
{
    return !letters_[std::size_t(cell)].isEmpty();
}

void CrosswordGrid::write(int cell, const QString &letter)
{
    QString &held = letters_[std::size_t(cell)];
    if (held == letter)
        return;
    const QString before = std::exchange(held, letter);
    wrong_[std::size_t(cell)] = false;  // a changed letter is judged anew
    update(cellRect(cell));
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent changed(this, 0, before, letter);
        changed.setChild(cell);
        QAccessible::updateAccessibility(&changed);
    }
}

template <typename Move>
void CrosswordGrid::moving(Move move)
{
    const int before = cursor_.current();
    const std::span<const int> shownBefore = cursor_.currentCells();
    const std::vector<int> tintedBefore(shownBefore.begin(), shownBefore.end());
    move();
    const int now = cursor_.current();
    const std::span<const int> shown = cursor_.currentCells();
    if (now != before || !std::equal(shown.begin(), shown.end(), tintedBefore.begin(), tintedBefore.end())) {
        for (const int cell : tintedBefore)
            update(cellRect(cell));
        for (const int cell : shown)
            update(cellRect(cell));
    }
    if (now != before) {
        restartBlink();
        if (hasFocus())
            tellFocus();
    }
    if (hasFocus())
        tellWord();
}

void CrosswordGrid::tellWord()
{
    // Not before the first frame: the clue list has its final width only
    // once shown, and scrolling it to a clue before then would lay its text
    // out at another width first.
    if (!painted_)
        return;
    if (const std::optional<std::size_t> word = cursor_.currentWord(); word && word != word_) {
        word_ = word;
        Q_EMIT currentWordChanged(*word);
    } else if (!word) {
        word_.reset();
    }
}

void CrosswordGrid::moveToCell(int cell)
{
    moving([&] { cursor_.moveTo(cell); });
    setFocus(Qt::OtherFocusReason);
}

void CrosswordGrid::moveToWord(std::size_t word)
{
    moving([&] { cursor_.moveToWord(word); });
    setFocus(Qt::OtherFocusReason);
}

void CrosswordGrid::moveToFirstWord()
{
    moving([&] { cursor_.moveToFirstWord(); });
    setFocus(Qt::OtherFocusReason);
}

void CrosswordGrid::restart()
{
    // The crosses of the last grading go too: an empty cell it marked keeps
    // its (empty) letter, so the clearing alone would leave its cross.
    wrong_.assign(wrong_.size(), false);
    update();
    moving([&] { cursor_.restart(); });
    setFocus(Qt::OtherFocusReason);
}

void CrosswordGrid::enter(const QString &text)
{
    moving([&] { cursor_.enter(text); });
}

void CrosswordGrid::edit(int cell, const QString &whole, const QString &inserted)
{
    if (cell < 0 || cell >= cellCount() || place(cell).given)
        return;
    QTextBoundaryFinder letters(QTextBoundaryFinder::Grapheme, whole);
    const bool oneLetter = letters.toNextBoundary() < 0 || letters.toNextBoundary() < 0;
    if (oneLetter || inserted.isEmpty()) {
        setText(cell, whole);
        return;
    }
    moving([&] {
        cursor_.moveTo(cell);
        cursor_.enter(inserted);
    });
}

void CrosswordGrid::keyPressEvent(QKeyEvent *event)
{
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    const bool plain = modifiers == Qt::NoModifier;
    const int key = event->key();
    restartBlink();
    if (event->matches(QKeySequence::Paste)) {
        enter(QApplication::clipboard()->text());
        return;
    }
    if (plain || modifiers == Qt::ShiftModifier) {
        switch (key) {
        case Qt::Key_Space:
            moving([&] { cursor_.toggleDirection(); });
            return;
        case Qt::Key_Backspace:
            moving([&] { cursor_.backspace(); });
            return;
        default:
            break;
        }
    }
    if (plain) {
        switch (key) {
        case Qt::Key_Left:
            moving([&] { cursor_.step(0, -1); });
            return;
        case Qt::Key_Right:
            moving([&] { cursor_.step(0, 1); });
            return;
        case Qt::Key_Up:
            moving([&] { cursor_.step(-1, 0); });
            return;
        case Qt::Key_Down:
            moving([&] { cursor_.step(1, 0); });
            return;
        case Qt::Key_Delete:
            cursor_.clear();
            return;
        case Qt::Key_Home:
        case Qt::Key_End:
            moving([&] { cursor_.wordEnd(key == Qt::Key_End); });
            return;
        default:
            break;
        }
    }
    if (typesText(*event)) {
        enter(event->text());
        return;
    }
    QWidget::keyPressEvent(event);
}

bool CrosswordGrid::focusNextPrevChild(bool next)
{
    bool moved = false;
    moving([&] { moved = cursor_.nextWord(!next); });
    return moved || QWidget::focusNextPrevChild(next);
}

void CrosswordGrid::mousePressEvent(QMouseEvent *event)
{
    // A click on the cell that has the cursor turns the word; one on another
    // cell moves the cursor there.
    const bool hadFocus = hasFocus() && !focusedByMouse_;
    focusedByMouse_ = false;
    const int cell = event->button() == Qt::LeftButton ? cellAt(event->position().toPoint()) : -1;
    if (cell < 0)
        return;
    if (hadFocus && cell == cursor_.current())
        moving([&] { cursor_.toggleDirection(); });
    else
        moving([&] { cursor_.moveTo(cell); });
    if (!hasFocus())
        setFocus(Qt::MouseFocusReason);
    focusedByMouse_ = false;
}

void CrosswordGrid::mouseDoubleClickEvent(QMouseEvent *event)
{
    event->accept();
}

void CrosswordGrid::focusInEvent(QFocusEvent *event)
{
    focusedByMouse_ = event->reason() == Qt::MouseFocusReason;
    if (event->reason() == Qt::TabFocusReason)
        moving([&] { cursor_.moveToFirstWord(); });
    else if (event->reason() == Qt::BacktabFocusReason)
        moving([&] { cursor_.moveToLastWord(); });
    // The word is told once the grid has the focus.
    tellWord();
    restartBlink();
    if (cursor_.current() >= 0)
        update(cellRect(cursor_.current()));
    // The toolkit tells screen readers of the grid's focus after this event;
    // the cell's focus is told after that, so that the cell is what they hear.
    QMetaObject::invokeMethod(
        this,
        [this] {
            if (hasFocus())
                tellFocus();
        },
        Qt::QueuedConnection);
}

void CrosswordGrid::focusOutEvent(QFocusEvent *)
{
    blink_.stop();
    caretShown_ = false;
    if (cursor_.current() >= 0)
        update(cellRect(cursor_.current()));
}

void CrosswordGrid::tellFocus()
{
    if (!QAccessible::isActive() || cursor_.current() < 0)
        return;
    QAccessibleEvent focused(this, QAccessible::Focus);
    focused.setChild(cursor_.current());
    QAccessible::updateAccessibility(&focused);
}

void CrosswordGrid::inputMethodEvent(QInputMethodEvent *event)
{
    // A letter composed with an input method is typed like any other.
    if (!event->commitString().isEmpty() && event->preeditString().isEmpty())
        enter(event->commitString());
    event->accept();
}

QVariant CrosswordGrid::inputMethodQuery(Qt::InputMethodQuery query) const
{
    switch (query) {
    case Qt::ImEnabled:
        return true;
    case Qt::ImCursorRectangle:
        return cursor_.current() >= 0 ? QVariant(cellRect(cursor_.current())) : QVariant();
    default:
        return QWidget::inputMethodQuery(query);
    }
}

void CrosswordGrid::restartBlink()
{
    if (!hasFocus())
        return;
    caretShown_ = true;
    const int flash = QApplication::cursorFlashTime();
    if (flash >= 2)
        blink_.start(flash / 2, this);
    else
        blink_.stop();
    if (cursor_.current() >= 0)
        update(cellRect(cursor_.current()));
}

void CrosswordGrid::timerEvent(QTimerEvent *event)
{
    if (event->timerId() != blink_.timerId())
        return QWidget::timerEvent(event);
    caretShown_ = !caretShown_;
    if (cursor_.current() >= 0)
        update(cellRect(cursor_.current()));
}

void CrosswordGrid::paintEvent(QPaintEvent *event)
{
    if (!painted_) {
        painted_ = true;
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (hasFocus())
                    tellWord();
            },
            Qt::QueuedConnection);
    }
    QPainter painter(this);
    paintShapes(painter, event->rect());
    // The widget's state, palette and font as every box's option has them,
    // taken once a paint rather than once a cell.
    QStyleOptionFrame grid;
    grid.initFrom(this);
    // Drawn from the last to the first, so that each lies over the next one
    // where they overlap by their border, as the form's stacking has it.
    for (int cell = cellCount(); cell-- > 0;)
        if (event->rect().intersects(rects_[std::size_t(cell)]))
            paintCell(painter, cell, grid);
}

void CrosswordGrid::paintShapes(QPainter &painter, const QRect &exposed) const
{
    // The lowest first, as the form stacks them.
    for (auto shape = shapes_.rbegin(); shape != shapes_.rend(); ++shape) {
        if (!exposed.intersects(shape->rect))
            continue;
        // An opaque one is its border's colour with its own inside: two fills
        // instead of a fill and four edges.
        const QRect inside = shape->rect.adjusted(1, 1, -1, -1);
        if (shape->fill && inside.isValid()) {
            painter.fillRect(shape->rect, shape->border);
            painter.fillRect(inside, *shape->fill);
            continue;
        }
        if (shape->fill)
            painter.fillRect(shape->rect, *shape->fill);
        qDrawPlainRect(&painter, shape->rect, shape->border, 1);
    }
}

void CrosswordGrid::paintPanel(QPainter &painter, const QStyleOptionFrame &box)
{
    // At a scale other than 1 a copy could land on other device pixels than
    // the style's own drawing would: there the style draws every box.
    if (painter.device()->devicePixelRatioF() != 1.0) {
        painter.setClipRect(box.rect);
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &box, &painter, this);
        return;
    }
    const QRgb base = box.palette.color(QPalette::Base).rgba();
    const int state = int(box.state);
    auto panel = std::find_if(panels_.begin(), panels_.end(), [&](const Panel &p) {
        return p.size == box.rect.size() && p.base == base && p.state == state;
    });
    if (panel == panels_.end()) {
        QPixmap pixmap(box.rect.size());
        pixmap.fill(Qt::transparent);
        QPainter drawing(&pixmap);
        QStyleOptionFrame atOrigin = box;
        atOrigin.rect = QRect(QPoint(), box.rect.size());
        style()->drawPrimitive(QStyle::PE_PanelLineEdit, &atOrigin, &drawing, this);
        drawing.end();
        // A box the style covers wholly is kept without its alpha channel:
        // then each copy is a plain copy of its rows, not a blend.
        if (QImage image = pixmap.toImage(); opaque(image))
            pixmap = QPixmap::fromImage(image.convertToFormat(QImage::Format_RGB32));
        panel = panels_.insert(panels_.end(), {box.rect.size(), base, state, pixmap});
    }
    painter.drawPixmap(box.rect.topLeft(), panel->pixmap);
}

void CrosswordGrid::changeEvent(QEvent *event)
{
    // The boxes are the style's and the palette's: drawn anew after a change.
    if (event->type() == QEvent::StyleChange || event->type() == QEvent::PaletteChange)
        panels_.clear();
    QWidget::changeEvent(event);
}

void CrosswordGrid::paintCell(QPainter &painter, int cell, const QStyleOptionFrame &grid)
{
    const QRect rect = rects_[std::size_t(cell)];
    const CellPlace &at = place(cell);
    const bool current = cell == cursor_.current();
    const std::span<const int> shown = cursor_.currentCells();
    const bool inWord = std::find(shown.begin(), shown.end(), cell) != shown.end();
    const QPalette &own = palettes_[std::size_t(cell)];
    const QPalette palette = current ? tinted(own, cursorTint, 0.6) : inWord ? tinted(own, wordTint, 0.45) : own;

    // The sunken box of a text box, with the style's own frame.
    QStyleOptionFrame box = grid;
    box.rect = rect;
    box.palette = palette;
    if (!current || !hasFocus())
        box.state &= ~QStyle::State_HasFocus;
    box.state |= QStyle::State_Sunken;
    if (at.given)
        box.state |= QStyle::State_ReadOnly;
    box.lineWidth = style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &box, this);
    box.midLineWidth = 0;
    box.features = QStyleOptionFrame::None;
    painter.setClipping(false);  // a box lies within its cell
    paintPanel(painter, box);

    // Most cells of a new grid are empty and without the cursor: nothing more to draw there.
    const QString &text = letters_[std::size_t(cell)];
    const bool caret = current && caretShown_ && hasFocus() && !at.given;
    if (!text.isEmpty() || caret)
        paintLetter(painter, cell, box, palette, caret);

    const bool wrong = wrong_[std::size_t(cell)];
    const bool hasNumber = numbered(at);
    const bool marked = hasNumber || at.barLeft || at.barTop || at.barRight || at.barBelow;
    if (!wrong && !marked)
        return;
    painter.setClipRect(rect);
    if (wrong) {
        // Struck through in red, corner to corner: seen in grey too.
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing);
        const qreal side = rect.height();
        painter.setPen(QPen(QColor(0xD0, 0x00, 0x00), qMax(2.0, side / 14.0), Qt::SolidLine, Qt::RoundCap));
        const QRectF cross = QRectF(rect).adjusted(side / 6.0, side / 6.0, -side / 6.0, -side / 6.0);
        painter.drawLine(cross.bottomLeft(), cross.topRight());
        painter.restore();
    }
    if (marked) {
        // Dark marks on a light cell, light ones on a dark cell.
        const QColor base = palette.color(QPalette::Base);
        const CellMarks marks{.number = hasNumber ? at.clue : 0,
                              .barLeft = at.barLeft,
                              .barTop = at.barTop,
                              .barRight = at.barRight,
                              .barBelow = at.barBelow,
                              .ink = base.lightness() < 110 ? QColor(Qt::white) : QColor(Qt::black)};
        paintCellMarks(painter, QRectF(rect), marks, &numbers_);
    }
}

void CrosswordGrid::paintLetter(QPainter &painter, int cell, const QStyleOptionFrame &box, const QPalette &palette,
                                bool caret)
{
    // The letter where a line edit puts it: centred in the line, the line
    // centred in the box, clear of a corner number.
    const QRect &rect = box.rect;
    QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &box, this);
    if (place(cell).cornerNumber)
        contents.setTop(contents.top() + qRound(cornerNumberDepth(rect.height()) / 2));
    const QString &text = letters_[std::size_t(cell)];
    const QFont &font = fonts_[std::size_t(cell)];
    const QFontMetrics metrics(font);
    const int lineTop = contents.y() + (contents.height() - metrics.height() + 1) / 2;
    const QRect line(contents.x() + horizontalMargin, lineTop, contents.width() - 2 * horizontalMargin,
                     metrics.height());
    const QFontMetricsF exact(font);
    const qreal advance = text.isEmpty() ? 0 : exact.horizontalAdvance(text);
    const int used = qRound(advance) + 1;
    // Centred where it fits; else its end is shown, where the cursor is.
    const int scroll = used <= line.width() ? (used - line.width()) / 2 : used - line.width();
    const QPointF origin(line.x() - scroll, line.y());
    painter.setClipRect(contents);
    painter.setFont(font);
    painter.setPen(palette.color(QPalette::Text));
    if (!text.isEmpty())
        painter.drawText(QPointF(origin.x(), origin.y() + exact.ascent()), text);
    if (caret) {
        // The text cursor inverts what lies under it, as a line edit's does.
        painter.setCompositionMode(QPainter::RasterOp_NotDestination);
        painter.fillRect(QRectF(origin.x() + advance, origin.y(), 1, exact.ascent() + exact.descent()),
                         palette.color(QPalette::Text));
        painter.setCompositionMode(QPainter::CompositionMode_SourceOver);
    }
}

}  // namespace quiz
