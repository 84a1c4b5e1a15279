/*
 * Links the words of a crossword to the widget that lists their clues. drawClueViewEarly works out
 * the list's size, font and colours from its description and starts a drawing, which the
 * ClueHighlight constructor later offers to the real list. After that each word's clueLine serves
 * both ways: highlight goes from word to line, a click from line back to word.
 */
#include "widgets/clue_highlight.h"

#include "widgets/clue_list.h"
#include "widgets/controls.h"
#include "widgets/qt_text.h"
#include "widgets/quiz_window.h"

#include <QApplication>
#include <QScrollArea>
#include <QStyle>

#include <vector>

namespace quiz {

std::unique_ptr<ClueViewAhead> drawClueViewEarly(const QuizWindow &window, const ControlSpec &list)
{
    if (list.parent != windowParent || list.kind != ControlKind::Label || !list.clues)
        return {};
    const QRect place = window.toPixels(list);
    const qreal ratio = window.devicePixelRatioF();
    if (!onWholeDevicePixel(place.topLeft(), ratio))
        return {};
    // A scrolling list lies in a frameless area of the control's size, whose
    // view fills as the list would; a list that does not scroll fills itself.
    const QPalette palette = labelPalette(list, window.palette());
    // A list that isn't opaque shows the window behind it, so the drawing starts from the window's
    // colour.
    const QColor under = list.backStyle == BackStyle::Opaque ? palette.color(QPalette::Window)
                                                             : window.palette().color(QPalette::Window);
    // No extent stands for a list that does not scroll, as in the constructor's call of
    // paintAhead.
    const std::optional<int> scrollBarExtent = list.scrolls ? std::optional(
                                                   QApplication::style()->pixelMetric(QStyle::PM_ScrollBarExtent))
                                                            : std::nullopt;
    FirstClueView first{toQString(list.caption),
                        fontOfItsOwn(controlFont(list, window.form())),
                        place.size(),
                        scrollBarExtent,
                        QMargins(),
                        ClueList::drawingPalette(palette, QPalette::WindowText),
                        under,
                        -1,
                        ratio,
                        backingStoreFormat()};
    auto ahead = std::make_unique<ClueViewAhead>();
    if (!ahead->start(std::move(first)))
        return {};
    return ahead;
}

ClueHighlight::ClueHighlight(QWidget *list, std::span<const GridWord> words, std::unique_ptr<ClueViewAhead> early)
    : QObject(list), words_(words)
{
    area_ = qobject_cast<QScrollArea *>(list);
    // Where neither form of the list is found, clues_ stays null: nothing is connected, and
    // highlight returns at once.
    clues_ = area_ && area_->widget() ? area_->widget()->findChild<ClueList *>() : qobject_cast<ClueList *>(list);
    if (!clues_)
        return;
    std::vector<int> lines;
    // A negative clueLine means the word has no clue in the list, so it adds no clickable line.
    for (const GridWord &word : words_)
        if (word.clueLine >= 0)
            lines.push_back(word.clueLine);
    clues_->setClickable(std::move(lines));
    // The list's first view drawn while the window is built and shown.
    if (area_)
        clues_->paintAhead(area_->contentsRect().size(),
                           area_->style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, area_), early.get());
    else
        clues_->paintAhead({}, std::nullopt, early.get());
    connect(clues_, &ClueList::lineClicked, this, [this](int line) {
        // Where two words share a clue line, the first one is reported.
        for (std::size_t word = 0; word < words_.size(); ++word)
            if (words_[word].clueLine == line) {
                Q_EMIT clueClicked(word);
                return;
            }
    });
}

void ClueHighlight::highlight(std::size_t word)
{
    if (!clues_ || word >= words_.size())
        return;
    const int line = words_[word].clueLine;
    clues_->highlight(line);
    const QRect shown = clues_->lineRect(line);
    if (!area_ || shown.isEmpty())
        return;
    // The whole clue in view, with some of its neighbours where there is room.
    const QRect place(clues_->mapTo(area_->widget(), shown.topLeft()), shown.size());
    // ensureVisible works from the clue's centre, so half its height is added to the margin. A
    // clue 40 high in a view of 200 gets min(40, 50) = 40, hence 60 each way; the quarter keeps a
    // tall clue's margin from filling the view.
    const int margin = std::min(place.height(), area_->viewport()->height() / 4);
    area_->ensureVisible(place.left(), place.center().y(), 0, place.height() / 2 + margin);
}

}  // namespace quiz
