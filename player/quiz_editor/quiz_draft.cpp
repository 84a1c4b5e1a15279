#include "quiz_draft.h"

#include <QStringList>

#include <algorithm>

namespace quiz::editor {

using namespace quiz::quizfile;

QuizDraft emptyDraft()
{
    return {};
}

void fitRowsToKeyword(QuizDraft &draft)
{
    if (draft.kind == DraftKind::Keyword)
        draft.rows.resize(std::size_t(draft.keyword.size()));
}

namespace {

QString marksText(std::vector<MarkBand> marks)
{
    std::stable_sort(marks.begin(), marks.end(), [](const MarkBand &a, const MarkBand &b) { return a.mark > b.mark; });
    QStringList parts;
    for (const MarkBand &band : marks)
        parts << QStringLiteral("%1 от %2%3").arg(band.mark).arg(band.least).arg(band.percent ? QStringLiteral("%") : QString());
    return parts.join(QStringLiteral(", "));
}

QString letters(const Crossword &crossword, const Word &word)
{
    QString text;
    for (const int square : word.squares)
        text += crossword.squares[std::size_t(square)].letter.toLower();
    return text;
}

const Clue *clueOf(const Crossword &crossword, const Word &word)
{
    for (const Clue &clue : crossword.clues)
        if (clue.number == word.number && clue.across == word.across)
            return &clue;
    return nullptr;
}

DraftRow rowOf(const Crossword &crossword, const Word &word)
{
    const Clue *clue = clueOf(crossword, word);
    return {letters(crossword, word), clue ? clue->text : QString(), clue ? clue->picture : QString()};
}

// The keyword crossword the grid is, if it is one: its highlighted squares
// along one line, each answer crossing it once, in the keyword's order.
bool readKeyword(const Crossword &crossword, QuizDraft &draft)
{
    std::vector<int> keyword;
    for (int index = 0; index < int(crossword.squares.size()); ++index)
        if (crossword.squares[std::size_t(index)].open && crossword.squares[std::size_t(index)].keyword)
            keyword.push_back(index);
    if (keyword.empty() || keyword.size() != crossword.words.size())
        return false;
    const int width = crossword.width;
    const bool down = std::all_of(keyword.begin(), keyword.end(), [&](int i) { return i % width == keyword.front() % width; });
    const bool across = std::all_of(keyword.begin(), keyword.end(), [&](int i) { return i / width == keyword.front() / width; });
    if (!down && !across)
        return false;
    // Down keywords are crossed by across answers, and the other way round;
    // a keyword of one letter goes the way its answer does not.
    const bool keywordDown = keyword.size() > 1 ? down : !crossword.words.front().across;
    std::vector<DraftRow> rows;
    QString word;
    for (const int square : keyword) {  // row by row, so in the keyword's order
        const Word *crossing = nullptr;
        qsizetype at = 0;
        for (const Word &candidate : crossword.words) {
            const auto found = std::find(candidate.squares.begin(), candidate.squares.end(), square);
            if (found != candidate.squares.end() && candidate.across == keywordDown) {
                if (crossing)
                    return false;
                crossing = &candidate;
                at = found - candidate.squares.begin();
            }
        }
        if (!crossing)
            return false;
        DraftRow row = rowOf(crossword, *crossing);
        const QChar letter = row.answer.at(at);
        if (row.answer.indexOf(letter) != at)  // not where the reader would cross it
            row.answer[at] = letter.toUpper();
        word += letter;
        rows.push_back(std::move(row));
    }
    draft.kind = DraftKind::Keyword;
    draft.keyword = word;
    draft.keywordDown = keywordDown;
    draft.rows = std::move(rows);
    return true;
}

// The rows in the order their answers were laid out in, which the layout
// depends on; as they are where the file does not tell it.
void inLaidOutOrder(std::vector<DraftRow> &rows, const QStringList &order)
{
    std::vector<DraftRow> ordered;
    std::vector<bool> taken(rows.size(), false);
    for (const QString &answer : order)
        for (std::size_t i = 0; i < rows.size(); ++i)
            if (!taken[i] && rows[i].answer == answer) {
                taken[i] = true;
                ordered.push_back(rows[i]);
                break;
            }
    if (ordered.size() == rows.size())
        rows = std::move(ordered);
}

}  // namespace

QuizDraft draftOf(const Crossword &crossword)
{
    QuizDraft draft;
    draft.title = crossword.title;
    draft.variant = std::max(1, crossword.freeVariant);
    draft.counting = crossword.counting;
    draft.marks = marksText(crossword.marks);
    draft.caseMatters = crossword.caseMatters;
    draft.yoIsYe = crossword.yoIsYe;
    if (crossword.gradeCaption != Crossword().gradeCaption)
        draft.gradeCaption = crossword.gradeCaption;
    draft.picture = crossword.picture;
    if (!readKeyword(crossword, draft)) {
        draft.kind = DraftKind::FreeForm;
        for (const Word &word : crossword.words)
            draft.rows.push_back(rowOf(crossword, word));
        inLaidOutOrder(draft.rows, crossword.freeAnswers);
    }
    return draft;
}

}  // namespace quiz::editor
