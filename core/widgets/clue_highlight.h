#pragma once
// The clue list of a crossword whose words are known: the current word's
// clue is highlighted and scrolled into view, and a click on a clue says
// which word it belongs to.

#include "model/quiz_program.h"
#include "widgets/clue_view_ahead.h"

#include <QObject>

#include <memory>
#include <span>

class QScrollArea;

namespace quiz {

class ClueList;
class QuizWindow;

// Starts drawing the first view of the window's clue list (that control of
// its form) before the controls are built: from the window, which has its
// colours, font and screen by then, and from the list's description, by the
// rules its widgets are built by. The list takes the drawing over where it
// turns out as foreseen. Nothing where the list lies within another control,
// or no thread can be had.
std::unique_ptr<ClueViewAhead> drawClueViewEarly(const QuizWindow &window, const ControlSpec &list);

class ClueHighlight : public QObject {
    Q_OBJECT
public:
    // The list's control: the clue list, or the scroll area that holds it
    // where the clues scroll. The words must outlive this. early: the list's
    // first view drawn before it was made (drawClueViewEarly), if any.
    ClueHighlight(QWidget *list, std::span<const GridWord> words, std::unique_ptr<ClueViewAhead> early = {});

    // Highlights the word's clue, and scrolls to it.
    void highlight(std::size_t word);

Q_SIGNALS:
    // The clue of that word was clicked.
    void clueClicked(std::size_t word);

private:
    ClueList *clues_ = nullptr;
    QScrollArea *area_ = nullptr;
    std::span<const GridWord> words_;
};

}  // namespace quiz
