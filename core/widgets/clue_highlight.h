#pragma once
// The clue list of a crossword whose words are known: the current word's
// clue is highlighted and scrolled into view, and a click on a clue says
// which word it belongs to. The list stays one label of plain lines; only
// its look changes.

#include "model/quiz_program.h"

#include <QObject>
#include <QStringList>

#include <memory>
#include <span>

class QLabel;
class QScrollArea;
class QTextDocument;

namespace quiz {

class ClueHighlight : public QObject {
    Q_OBJECT
public:
    // The list's control: its label, or the scroll area that holds the
    // label where the clues scroll. The words must outlive this.
    ClueHighlight(QWidget *list, std::span<const GridWord> words);
    ~ClueHighlight() override;

    // Highlights the word's clue, and scrolls to it.
    void highlight(std::size_t word);

Q_SIGNALS:
    // The clue of that word was clicked.
    void clueClicked(std::size_t word);

private:
    QString html(int highlightedLine) const;
    void scrollTo(int line);

    QLabel *label_ = nullptr;
    QScrollArea *area_ = nullptr;
    std::span<const GridWord> words_;
    QStringList lines_;
    std::unique_ptr<QTextDocument> layout_;  // the list as laid out, made when it first scrolls
};

}  // namespace quiz
