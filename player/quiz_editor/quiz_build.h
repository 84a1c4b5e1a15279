#pragma once
// The quiz a draft makes, as the player will show and grade it: the draft is
// written as the word list a teacher would type and read by the same reader
// and checks as any quiz file, so the preview, the faults the editor shows
// and the saved file can never disagree with the player.

#include "quiz_draft.h"
#include "quizfile/quiz_document.h"

#include <QString>

#include <vector>

namespace quiz::editor {

// The parts of a draft a fault can lie in, besides its rows.
enum class DraftField { Whole, Title, Keyword, Direction, Counting, Marks, CaseMatters, YoIsYe, GradeCaption, Picture, Variant };

struct WordListText {
    QString text;
    std::vector<int> rowLines;             // the line of each row, from 1; 0: a row left out
    std::vector<std::pair<int, DraftField>> fieldLines;
};

// The draft as a word list: the settings that differ from the defaults, then
// a line per row (every row of a keyword crossword, so that a blank one is
// told where it is; the filled ones of a free-form one).
WordListText wordListOf(const QuizDraft &draft);

struct DraftFault {
    int row = -1;  // the row it concerns, or -1
    DraftField field = DraftField::Whole;
    QString what;  // in Russian, without a place
};

struct BuiltQuiz {
    quizfile::LoadedQuiz quiz;  // without faults: the document to preview and the crossword to save
    std::vector<DraftFault> faults;
};

// pictureFolder: where the draft's picture names are. asIpuz: the quiz as
// the ipuz file written from it shows, which the player lays out otherwise
// than a word list (clue numbers in the cells' corners, bars between
// answers); else as the word list.
BuiltQuiz buildQuiz(const QuizDraft &draft, const QString &pictureFolder, bool asIpuz = true);

}  // namespace quiz::editor
