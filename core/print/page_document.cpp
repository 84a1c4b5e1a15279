/*
 * Breaks the quiz into a flat list of items with known heights, then lays that list on pages. The
 * constructor does the measuring and tries square sizes by counting pages; paint() then sends the
 * same items through the same flow with real drawing, so the counted page breaks are the painted
 * ones. Lengths are in device units, converted from millimetres by the device's resolution. Items
 * only point at their text layouts and pictures, so the layouts are kept beside them and the quiz
 * must outlive the object.
 */
#include "print/page_document.h"

#include "print/grid_painter.h"
#include "widgets/look.h"

#include <QLocale>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <memory>

namespace quiz::print {

namespace {

constexpr qreal millimetresPerInch = 25.4;
// Room between the parts of a page, and the largest printed picture, in
// millimetres.
constexpr qreal partGap = 6.0;
constexpr qreal headingGap = 3.0;
constexpr qreal pictureHeight = 28.0;
// How much the square shrinks at each trial: from 12 mm down to 7 mm takes 20 steps.
constexpr qreal squareStep = 0.25;
constexpr qreal pictureGap = 1.5;

const QString nameLine =
    QStringLiteral("Фамилия, имя ______________________________   Класс ________   Дата ____________");

// One thing of a page, in the order they are laid: a line of text, a
// picture, the grid or room before a part. A line keeps with the next
// where it is a heading.
struct Item {
    enum class Kind { Line, Picture, Grid, Gap } kind = Kind::Gap;
    // The full room taken on the page; for a picture this includes the gap beneath it.
    qreal height = 0;
    // Borrowed from the flow's layouts_; line picks one line of it.
    const QTextLayout *layout = nullptr;
    int line = 0;
    // Borrowed from the quiz's clue, not copied.
    const QImage *picture = nullptr;
    qreal width = 0;
    qreal indent = 0;
    bool keepWithNext = false;
};

class PageFlow {
public:
    // Measures everything at once, so paint() has only to draw. At 1200 units an inch, a
    // millimetre is about 47.2 units.
    PageFlow(QPagedPaintDevice &device, const PrintedQuiz &quiz, Copy copy)
        : device_(device), quiz_(quiz), copy_(copy), dots_(device.logicalDpiY() / millimetresPerInch)
    {
        // The area inside the margins, in the device's units.
        const QRect page = device.pageLayout().paintRectPixels(device.logicalDpiY());
        width_ = page.width();
        height_ = page.height();
        layOut();
    }

    int paint()
    {
        QPainter painter(&device_);
        return flow([&](const Item &item, qreal y) { paintItem(painter, item, y); }, [&] { device_.newPage(); });
    }

private:
    qreal mm(qreal millimetres) const { return millimetres * dots_; }

    // Lays the items on pages, top to bottom: draw(item, y) for each, and
    // newPage() between pages, where the next item (with a heading, the one
    // after it too) would reach past the page's foot. Returns the pages.
    template <typename Draw, typename NewPage>
    int flow(Draw draw, NewPage newPage) const
    {
        int pages = 1;
        qreal y = 0;
        for (std::size_t i = 0; i < items_.size(); ++i) {
            const Item &item = items_[i];
            // Room before a part is pointless at the top of a page.
            if (item.kind == Item::Kind::Gap && y == 0)
                continue;
            qreal needed = item.height;
            // Looks one item ahead only. On a page 1000 high with y at 900, a heading of 40 before
            // a line of 70 needs 110 and moves to the next page, though it would fit alone.
            if (item.keepWithNext && i + 1 < items_.size())
                needed += items_[i + 1].height;
            // At y 0 the item is placed even if it is taller than the page; a new page would give
            // it no more room.
            if (y > 0 && y + needed > height_) {
                newPage();
                ++pages;
                y = 0;
                // The page turn already separates the parts, so the gap is dropped.
                if (item.kind == Item::Kind::Gap)
                    continue;
            }
            draw(item, y);
            y += item.height;
        }
        return pages;
    }

    // A dry run of the flow: nothing is drawn and no page is started on the device.
    int pageCount() const
    {
        return flow([](const Item &, qreal) {}, [] {});
    }

    // Keeps side_, which the painter uses, in step with the item's size, which the flow and the
    // centring use. Call it again whenever the side changes.
    void setSide(std::size_t gridItem, qreal side)
    {
        side_ = side;
        items_[gridItem].height = side * quiz_.grid.height;
        items_[gridItem].width = side * quiz_.grid.width;
    }

    QFont font(double points, bool bold = false) const
    {
        return toQFont({.face = "Times New Roman", .size = points, .bold = bold});
    }

    // A paragraph as lines: the first one from the left edge, the others
    // after indent, so that a clue's number stands out.
    void addParagraph(const QString &text, const QFont &font, qreal indent = 0, bool centred = false,
                      bool heading = false)
    {
        // The layout gets the device so that text is measured at the resolution it is painted at.
        auto layout = std::make_unique<QTextLayout>(text, font, &device_);
        QTextOption option(centred ? Qt::AlignHCenter : Qt::AlignLeft);
        option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
        layout->setTextOption(option);
        layout->beginLayout();
        qreal y = 0;
        for (QTextLine line = layout->createLine(); line.isValid(); line = layout->createLine()) {
            // The count already includes the line just created, so it is 1 for the first line
            // only.
            const qreal x = layout->lineCount() == 1 ? 0 : indent;
            line.setLineWidth(width_ - x);
            line.setPosition(QPointF(x, y));
            y += line.height();
        }
        layout->endLayout();
        // Each line is an item of its own, so a long paragraph may continue on the next page.
        for (int i = 0; i < layout->lineCount(); ++i)
            items_.push_back({.kind = Item::Kind::Line, .height = layout->lineAt(i).height(), .layout = layout.get(),
                              .line = i, .keepWithNext = heading});
        // Moving the owner does not move the layout, so the pointers stored above stay valid.
        layouts_.push_back(std::move(layout));
    }

    void addGap(qreal millimetres) { items_.push_back({.kind = Item::Kind::Gap, .height = mm(millimetres)}); }

    void addPicture(const QImage &picture, qreal indent)
    {
        // Fits the picture into half the text width by 28 mm, enlarging small ones too: one twice
        // as wide as high becomes 56 by 28 mm on A4.
        QSizeF size = QSizeF(picture.size()).scaled(QSizeF(width_ / 2, mm(pictureHeight)), Qt::KeepAspectRatio);
        items_.push_back({.kind = Item::Kind::Picture, .height = size.height() + mm(pictureGap), .picture = &picture,
                          .width = size.width(), .indent = indent});
    }

    // Where a clue's text starts after its number: the width of "10. ".
    qreal numberIndent() const { return QFontMetricsF(font(12), &device_).horizontalAdvance(QStringLiteral("10. ")); }

    void addClues()
    {
        const QFont text = font(12);
        for (const ClueGroup &group : quiz_.groups) {
            bool headed = false;
            for (const PrintedClue &clue : group.clues) {
                const QString body = copy_ == Copy::TeacherKey ? clue.answer : clue.text;
                // The key skips clues without an answer; the pupil's sheet skips those with
                // neither text nor picture.
                if (body.isEmpty() && (copy_ == Copy::TeacherKey || clue.picture.isNull()))
                    continue;
                // The heading waits for the first clue that is printed, so a group with none
                // leaves no heading behind.
                if (!headed) {
                    addGap(headingGap);
                    addParagraph(group.heading, font(12, true), 0, false, true);
                    headed = true;
                }
                const QString numbered = clue.number ? QStringLiteral("%1. %2").arg(clue.number).arg(body) : body;
                addParagraph(numbered, text, numberIndent());
                if (copy_ == Copy::PupilSheet && !clue.picture.isNull()) {
                    items_.back().keepWithNext = true;  // a clue's picture starts no page of its own
                    addPicture(clue.picture, numberIndent());
                }
            }
        }
    }

    void layOut()
    {
        addParagraph(quiz_.title, font(16, true), 0, true);
        addGap(partGap / 2);
        addParagraph(copy_ == Copy::PupilSheet ? nameLine : QStringLiteral("Ответы для учителя"), font(12),
                     0, copy_ == Copy::TeacherKey);
        addGap(partGap);
        // Taken before the grid is added: the height of the title, the name line and their gaps.
        const qreal above = totalHeight();
        // An index rather than a pointer, since adding the clues may reallocate the list.
        const std::size_t gridItem = items_.size();
        items_.push_back({.kind = Item::Kind::Grid});
        addGap(partGap / 2);
        addClues();
        addGap(headingGap);
        addParagraph(QStringLiteral("Как ставится оценка"), font(12, true), 0, false, true);
        for (const QString &mark : quiz_.marks)
            addParagraph(mark, font(12), numberIndent());

        // The square that takes the fewest pages, the largest of those: all
        // on one page where any square allows it, the grid always on the
        // first.
        const PrintedGrid &grid = quiz_.grid;
        // At least 1, so that an empty grid does not divide by zero.
        const qreal columns = std::max(1, grid.width);
        const qreal rows = std::max(1, grid.height);
        // On A4 the text is 180 mm wide: 20 columns allow 9 mm squares, while 10 would allow 18
        // and are held to 12. The height left on the first page limits the side likewise.
        const qreal largest =
            std::clamp(std::min({mm(largestSquare), width_ / columns, (height_ - above) / rows}), mm(smallestSquare),
                       mm(largestSquare));
        qreal best = largest;
        int fewest = 0;
        for (int step = 0;; ++step) {
            // The last trial lands exactly on the smallest side, which ends the loop.
            const qreal side = std::max(largest - step * mm(squareStep), mm(smallestSquare));
            setSide(gridItem, side);
            const int pages = pageCount();
            // Only a strictly lower count wins, so the larger square stays on a tie: with 3, 3, 2,
            // 2 pages the third side is kept.
            if (fewest == 0 || pages < fewest) {
                fewest = pages;
                best = side;
            }
            if (pages == 1 || side <= mm(smallestSquare))
                break;
        }
        // The last side tried need not be the best one, so the choice is set again.
        setSide(gridItem, best);
    }

    // A plain sum without page breaks.
    qreal totalHeight() const
    {
        qreal total = 0;
        for (const Item &item : items_)
            total += item.height;
        return total;
    }

    void paintItem(QPainter &painter, const Item &item, qreal y) const
    {
        switch (item.kind) {
        case Item::Kind::Line: {
            const QTextLine line = item.layout->lineAt(item.line);
            painter.setPen(Qt::black);
            // draw() adds the line's own position in its paragraph, so its y is taken off: a line
            // at 80 in the layout, wanted at 300, is drawn from 220. Its x stays and gives the
            // indent.
            line.draw(&painter, QPointF(0, y - line.y()));
            break;
        }
        case Item::Kind::Picture:
            // The gap counted in the item's height is taken off again, or the picture would be
            // stretched.
            painter.drawImage(QRectF(item.indent, y, item.width, item.height - mm(pictureGap)), *item.picture);
            break;
        case Item::Kind::Grid:
            paintGrid(painter, QPointF((width_ - item.width) / 2, y), side_, device_.logicalDpiY(), quiz_.grid,
                      copy_);
            break;
        case Item::Kind::Gap:
            break;
        }
    }

    QPagedPaintDevice &device_;
    const PrintedQuiz &quiz_;
    Copy copy_;
    qreal dots_;  // device units a millimetre
    qreal width_ = 0;
    qreal height_ = 0;
    qreal side_ = 0;
    // Owns the layouts that items_ points into, so they must stay as long as the items do.
    std::vector<std::unique_ptr<QTextLayout>> layouts_;
    std::vector<Item> items_;
};

}  // namespace

QPageLayout pageLayoutFor(const QLocale &locale)
{
    // Only the US system counts here; a locale with UK imperial units gets A4.
    const bool inches = locale.measurementSystem() == QLocale::ImperialUSSystem;
    return QPageLayout(QPageSize(inches ? QPageSize::Letter : QPageSize::A4), QPageLayout::Portrait,
                       QMarginsF(pageMargin, pageMargin, pageMargin, pageMargin), QPageLayout::Millimeter);
}

int paintDocument(QPagedPaintDevice &device, const PrintedQuiz &quiz, Copy copy)
{
    return PageFlow(device, quiz, copy).paint();
}

}  // namespace quiz::print
