#pragma once
// The clue list of a crossword whose words are known: the current word's
// clue is highlighted and scrolled into view, and a click on a clue says
// which word it belongs to.

#include "model/quiz_program.h"

#include <QObject>

#include <span>

class QScrollArea;

namespace quiz {

class ClueList;

class ClueHighlight : public QObject {
    Q_OBJECT
public:
    // The list's control: the clue list, or the scroll area that holds it
    // where the clues scroll. The words must outlive this.
    ClueHighlight(QWidget *list, std::span<const GridWord> words);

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
