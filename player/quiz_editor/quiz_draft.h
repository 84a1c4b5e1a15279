#pragma once
// What the teacher edits in the crossword editor: the words with their clues
// and the settings, before any grid. The table, the preview and the saved
// file are each made from it (quiz_build.h), never from each other.

#include "quizfile/crossword.h"

#include <QString>

#include <vector>

namespace quiz::editor {

// How the grid is made from the words.
enum class DraftKind {
    Keyword,   // one answer per letter of the keyword, each crossing it
    FreeForm,  // any words, laid out to cross one another
};

struct DraftRow {
    QString answer;   // as typed: a capital marks where it crosses the keyword
    QString clue;
    QString picture;  // a file name in the editor's picture folder; empty: none

    bool operator==(const DraftRow &) const = default;
};

struct QuizDraft {
    QString title;
    DraftKind kind = DraftKind::Keyword;
    QString keyword;
    bool keywordDown = true;
    int variant = 1;  // which of the free-form layouts, from 1
    std::vector<DraftRow> rows;
    quizfile::Counting counting = quizfile::Counting::EveryCell;
    QString marks;  // as a word list writes them ("5 от 90%, 4 от 70%"); empty: the default ones
    bool caseMatters = false;
    bool yoIsYe = false;
    QString gradeCaption;  // empty: the default one
    QString picture;       // for the whole quiz, in the picture folder; empty: none

    bool operator==(const QuizDraft &) const = default;
};

// A new keyword crossword, as New makes it.
QuizDraft emptyDraft();

// The rows a keyword crossword needs: one per letter of its keyword, the
// ones typed so far kept in their places.
void fitRowsToKeyword(QuizDraft &draft);

// The draft of a crossword read from a file. A crossword whose highlighted
// squares run along one line, each of its words crossing that line once,
// is a keyword crossword; any other becomes a free-form one, its grid laid
// out anew unless the file says how it was laid out.
QuizDraft draftOf(const quizfile::Crossword &crossword);

}  // namespace quiz::editor
