/*
 * Turns a draft into a quiz by way of text: the draft is written as a word list, noting the line
 * of each setting and row, and the quiz reader reads that text back. The reader's faults name
 * lines, so the same notes lead from a fault to the row or field it came from. This holds as long
 * as each setting and each row stays on one line. A draft without faults can then go through the
 * ipuz writer and reader once more, for its document alone.
 */
#include "quiz_build.h"

#include "quizfile/ipuz_writer.h"

namespace quiz::editor {

using namespace quiz::quizfile;

namespace {

// The characters a word list reads as the end of an answer or the start of
// a comment, each written as a look-alike that is no letter either: the
// reader then names the answer as typed, as not one word of letters.
QString answerText(const QString &answer)
{
    static const std::pair<char16_t, char16_t> lookAlikes[] = {
        {u'-', u'‐'}, {u'—', u'―'}, {u'–', u'‒'}, {u':', u'∶'}, {u'|', u'¦'}, {u'#', u'＃'}, {u'/', u'∕'},
    };
    // Line breaks and tabs inside the answer become single spaces here, so it cannot spill onto a
    // second line and shift the numbers of the rows below.
    QString text = answer.simplified();
    for (const auto &[from, to] : lookAlikes)
        text.replace(QChar(from), QChar(to));
    return text;
}

QString countingText(Counting counting)
{
    switch (counting) {
    case Counting::KeywordCells:
        return QStringLiteral("ключевое слово");
    case Counting::WholeWords:
        return QStringLiteral("слова");
    case Counting::EveryCell:
        break;
    }
    return QStringLiteral("все клетки");
}

}  // namespace

WordListText wordListOf(const QuizDraft &draft)
{
    WordListText list;
    QStringList lines;
    const auto setting = [&](DraftField field, const QString &line) {
        lines << line.simplified();
        // Taken after the line is added, the size is the line's own number, counted from 1.
        list.fieldLines.push_back({int(lines.size()), field});
    };
    if (!draft.title.trimmed().isEmpty())
        setting(DraftField::Title, QStringLiteral("Название: ") + draft.title);
    const bool keyword = draft.kind == DraftKind::Keyword;
    if (keyword) {
        setting(DraftField::Keyword, QStringLiteral("Ключевое слово: ") + answerText(draft.keyword));
        if (!draft.keywordDown)
            setting(DraftField::Direction, QStringLiteral("Направление: по горизонтали"));
    } else if (draft.variant > 1) {
        setting(DraftField::Variant, QStringLiteral("Вариант: %1").arg(draft.variant));
    }
    if (draft.counting != Counting::EveryCell)
        setting(DraftField::Counting, QStringLiteral("Считать: ") + countingText(draft.counting));
    if (!draft.marks.trimmed().isEmpty())
        setting(DraftField::Marks, QStringLiteral("Оценки: ") + draft.marks);
    if (draft.caseMatters)
        setting(DraftField::CaseMatters, QStringLiteral("Большие буквы: важны"));
    if (draft.yoIsYe)
        setting(DraftField::YoIsYe, QStringLiteral("Ё и Е: одна буква"));
    if (!draft.gradeCaption.trimmed().isEmpty())
        setting(DraftField::GradeCaption, QStringLiteral("Кнопка: ") + draft.gradeCaption);
    if (!draft.picture.isEmpty())
        setting(DraftField::Picture, QStringLiteral("Картинка: ") + draft.picture);
    lines << QString();
    for (const DraftRow &row : draft.rows) {
        // A blank free-form row is left out of the text but keeps its place in rowLines, which so
        // stays in step with draft.rows; its 0 matches no fault's line.
        if (!keyword && row.answer.trimmed().isEmpty() && row.clue.trimmed().isEmpty() && row.picture.isEmpty()) {
            list.rowLines.push_back(0);
            continue;
        }
        // A clue with a bar of its own and no picture gets a closing bar: «а|б» goes out as «а|б
        // |», with nothing after the last one.
        QString line = answerText(row.answer) + QStringLiteral(" — ") + row.clue.simplified();
        // The reader takes what follows the last bar as the picture.
        if (!row.picture.isEmpty())
            line += QStringLiteral(" | ") + row.picture;
        else if (row.clue.contains(u'|'))
            line += QStringLiteral(" |");
        lines << line;
        list.rowLines.push_back(int(lines.size()));
    }
    list.text = lines.join(u'\n') + u'\n';
    return list;
}

BuiltQuiz buildQuiz(const QuizDraft &draft, const QString &pictureFolder, bool asIpuz)
{
    if (draft.kind == DraftKind::Keyword && draft.keyword.trimmed().isEmpty())
        return {{}, {{-1, DraftField::Keyword, QStringLiteral("впишите его: в таблице появится строка на каждую его букву")}}};
    const WordListText list = wordListOf(draft);
    BuiltQuiz built{loadQuizBytes(list.text.toUtf8(), QString(), pictureFolder), {}};
    bool rowFaults = false;
    for (const FileFault &fault : built.quiz.found) {
        DraftFault placed{-1, DraftField::Whole, fault.what};
        if (const int line = placeLine(fault.place)) {
            for (std::size_t row = 0; row < list.rowLines.size(); ++row)
                if (list.rowLines[row] == line)
                    placed.row = int(row);
            for (const auto &[at, field] : list.fieldLines)
                if (at == line)
                    placed.field = field;
        } else if (!fault.place.isEmpty()) {
            placed.what = fault.place + QStringLiteral(": ") + fault.what;
        }
        if (placed.row >= 0 && draft.rows[std::size_t(placed.row)].answer.trimmed().isEmpty())
            placed.what = QStringLiteral("нет ответа");
        // Needed below: without a row fault, the count of answers may be the one sign that the
        // quiz was refused, and dropping it would leave faults empty.
        rowFaults = rowFaults || placed.row >= 0;
        built.faults.push_back(std::move(placed));
    }
    // The table has a row per letter of the keyword, so a count of answers
    // that differs only tells again of the rows that were not taken.
    if (rowFaults && draft.kind == DraftKind::Keyword && draft.rows.size() == std::size_t(draft.keyword.size()))
        std::erase_if(built.faults, [](const DraftFault &fault) {
            // Found by the reader's own wording, so this phrase has to change along with that
            // message.
            return fault.field == DraftField::Keyword && fault.what.contains(QStringLiteral("нужен ответ на каждую букву"));
        });
    if (asIpuz && built.faults.empty()) {
        // Of this second reading the document is kept; the crossword stays the one read from the
        // word list.
        LoadedQuiz written = loadQuizBytes(writeIpuz(built.quiz.crossword), QStringLiteral("ipuz"), pictureFolder);
        for (const QString &fault : written.faults)  // none, unless the writer lost something
            built.faults.push_back({-1, DraftField::Whole, fault});
        built.quiz.document = std::move(written.document);
    }
    return built;
}

}  // namespace quiz::editor
