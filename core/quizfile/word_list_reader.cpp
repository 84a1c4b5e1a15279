#include "quizfile/word_list_reader.h"

#include "quizfile/free_crossword.h"
#include "quizfile/keyword_layout.h"
#include "quizfile/marks.h"
#include "quizfile/one_cell_letters.h"


namespace quiz::quizfile {

namespace {

// A setting's name as the teacher may write it: any case, any spaces, ё or е.
QString settingName(const QString &text)
{
    QString name = text.simplified().toLower();
    name.replace(u'ё', u'е');
    return name;
}

bool isWord(const QString &text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (!c.isLetter())
            return false;
    return true;
}

// Where the answer ends and its clue begins: the first dash (long, short or
// a hyphen) or colon; -1 where there is none.
qsizetype separatorAt(const QString &line)
{
    for (qsizetype i = 0; i < line.size(); ++i)
        if (line[i] == u'—' || line[i] == u'–' || line[i] == u'-' || line[i] == u':')
            return i;
    return -1;
}

// One band as the teacher writes it: "5 от 90%", "5 = 90 %", "5: 22", "5 22".
std::optional<MarkBand> readMarkItem(const QString &item, QString &problem)
{
    QString text = item;
    for (const QString &joiner : {QStringLiteral(" от "), QStringLiteral("="), QStringLiteral(":"), QStringLiteral("—"),
                                  QStringLiteral("–")})
        text.replace(joiner, QStringLiteral(" "));
    const QStringList parts = text.simplified().split(u' ');
    if (parts.size() < 2)
        return std::nullopt;
    return readMarkBand(parts.front(), parts.mid(1).join(QString()), problem);
}

// "5 от 90%, 4 от 70%, 3 от 50%, 2 от 0".
void readMarks(const QString &value, int line, Crossword &crossword, FileFaults &faults)
{
    for (const QString &part : value.split(u',', Qt::SkipEmptyParts)) {
        QString problem = QStringLiteral("оценку пишут так: «5 от 90%» или «5 от 26»; «%1» непонятно").arg(part.trimmed());
        if (const auto band = readMarkItem(QStringLiteral(" ") + part + QStringLiteral(" "), problem))
            crossword.marks.push_back(*band);
        else
            faults.push_back({linePlace(line), problem});
    }
}

class WordListReader {
public:
    explicit WordListReader(FileFaults &faults) : faults_(faults) {}

    Crossword read(const QString &text)
    {
        const QStringList lines = text.split(u'\n');
        for (int i = 0; i < lines.size() && !enoughFaults(faults_); ++i)
            readLine(lines[i].trimmed(), i + 1);
        check();
        if (!faults_.empty())
            return {};
        if (keyword_.isEmpty())
            layOutFreeForm();
        else
            layOutKeyword(crossword_, answers_, keywordDown_);
        if (!faults_.empty())
            return {};
        return std::move(crossword_);
    }

private:
    void fault(int line, const QString &what) { faults_.push_back({linePlace(line), what}); }

    void readLine(const QString &line, int number)
    {
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(QStringLiteral("//")))
            return;
        const qsizetype colon = line.indexOf(u':');
        if (colon > 0 && readSetting(settingName(line.left(colon)), line.mid(colon + 1).trimmed(), number))
            return;
        const qsizetype separator = separatorAt(line);
        if (separator < 0) {
            fault(number, QStringLiteral("непонятная строка: ответ и вопрос разделяют тире («роса — Утром бусы…»)"));
            return;
        }
        readAnswer(line.left(separator).trimmed(), line.mid(separator + 1).trimmed(), number);
    }

    bool readSetting(const QString &name, const QString &value, int line)
    {
        const QString lower = settingName(value);
        if (name == QStringLiteral("название")) {
            crossword_.title = value;
        } else if (name == QStringLiteral("ключевое слово")) {
            keyword_ = value.toLower();
            keywordLine_ = line;
            if (!isWord(keyword_))
                fault(line, QStringLiteral("ключевое слово «%1» — не одно слово из букв").arg(value));
            else if (const QString letters = oneCellLettersFault(value); !letters.isEmpty())
                fault(line, letters);
        } else if (name == QStringLiteral("направление") || name == QStringLiteral("ключевое слово идет")) {
            if (lower.contains(QStringLiteral("горизонт")))
                keywordDown_ = false;
            else if (lower.contains(QStringLiteral("вертикал")))
                keywordDown_ = true;
            else
                fault(line, QStringLiteral("ключевое слово идёт «по вертикали» или «по горизонтали», а не «%1»").arg(value));
        } else if (name == QStringLiteral("считать") || name == QStringLiteral("оценивать")) {
            if (lower.contains(QStringLiteral("ключев")))
                crossword_.counting = Counting::KeywordCells;
            else if (lower.contains(QStringLiteral("слов")))
                crossword_.counting = Counting::WholeWords;
            else if (lower.contains(QStringLiteral("клетк")))
                crossword_.counting = Counting::EveryCell;
            else
                fault(line, QStringLiteral("считают «все клетки», «ключевое слово» или «слова», а не «%1»").arg(value));
        } else if (name == QStringLiteral("оценки")) {
            readMarks(value, line, crossword_, faults_);
        } else if (name == QStringLiteral("большие буквы") || name == QStringLiteral("регистр")) {
            crossword_.caseMatters = lower.startsWith(QStringLiteral("важ")) || lower.startsWith(QStringLiteral("учит"));
        } else if (name == QStringLiteral("е и е")) {
            crossword_.yoIsYe = lower.contains(QStringLiteral("одна")) || lower.contains(QStringLiteral("один"))
                                || lower.startsWith(QStringLiteral("одинак"));
        } else if (name == QStringLiteral("кнопка")) {
            if (!value.isEmpty())
                crossword_.gradeCaption = value;
        } else if (name == QStringLiteral("заново")) {
            crossword_.restartCaption = lower == QStringLiteral("нет") ? QString() : value;
            if (value.isEmpty())
                fault(line, QStringLiteral("после «Заново:» нужна надпись на кнопке или «нет»"));
        } else if (name == QStringLiteral("показывать ошибки")) {
            if (lower == QStringLiteral("да"))
                crossword_.showMistakes = true;
            else if (lower == QStringLiteral("нет"))
                crossword_.showMistakes = false;
            else
                fault(line, QStringLiteral("ошибки показывают «да» или «нет», а не «%1»").arg(value));
        } else if (name == QStringLiteral("картинка")) {
            crossword_.picture = value;
        } else if (name == QStringLiteral("вариант")) {
            bool number = false;
            variant_ = value.toInt(&number);
            if (!number || variant_ < 1)
                fault(line, QStringLiteral("вариант расположения — номер 1, 2, 3…, а не «%1»").arg(value));
        } else {
            return false;
        }
        return true;
    }

    void readAnswer(const QString &written, QString clue, int line)
    {
        QString picture;
        if (const qsizetype bar = clue.lastIndexOf(u'|'); bar >= 0) {
            picture = clue.mid(bar + 1).trimmed();
            clue = clue.left(bar).trimmed();
        }
        if (!isWord(written)) {
            fault(line, QStringLiteral("ответ «%1» — не одно слово из букв").arg(written));
            return;
        }
        if (const QString letters = oneCellLettersFault(written); !letters.isEmpty()) {
            fault(line, letters);
            return;
        }
        if (clue.isEmpty())
            fault(line, QStringLiteral("у ответа «%1» нет вопроса").arg(written));
        answers_.push_back({written.toLower(), -1, clue, picture});
        written_.push_back(written);
        answerLines_.push_back(line);
    }

    // Where the keyword's letter crosses each answer: at a capital that is
    // that letter, else at the letter's first occurrence.
    void check()
    {
        if (keyword_.isEmpty()) {
            checkFreeForm();
            return;
        }
        if (answers_.size() != std::size_t(keyword_.size())) {
            faults_.push_back({linePlace(keywordLine_),
                               QStringLiteral("ключевое слово «%1»: букв в нём — %2, ответов — %3; нужен ответ на каждую букву")
                                   .arg(keyword_)
                                   .arg(keyword_.size())
                                   .arg(answers_.size())});
            return;
        }
        if (keyword_.size() > largestGridSide) {
            faults_.push_back({linePlace(keywordLine_),
                               QStringLiteral("ключевое слово длиннее %1 букв не помещается на экран").arg(largestGridSide)});
            return;
        }
        for (std::size_t i = 0; i < answers_.size(); ++i) {
            KeywordAnswer &answer = answers_[i];
            const QChar letter = keyword_.at(qsizetype(i));
            const QString &written = written_[i];
            for (qsizetype k = 0; k < written.size(); ++k)
                if (written.at(k).isUpper() && written.at(k).toLower() == letter && answer.crossing < 0)
                    answer.crossing = int(k);
            if (answer.crossing < 0)
                answer.crossing = int(answer.word.indexOf(letter));
            if (answer.crossing < 0)
                fault(answerLines_[i], QStringLiteral("в ответе «%1» нет буквы «%2» — %3-й буквы ключевого слова")
                                           .arg(answer.word, letter)
                                           .arg(i + 1));
        }
        int before = 0;
        int after = 0;
        for (const KeywordAnswer &answer : answers_) {
            before = std::max(before, answer.crossing);
            after = std::max(after, int(answer.word.size()) - answer.crossing);
        }
        if (faults_.empty() && before + after > largestGridSide)
            faults_.push_back({{}, QStringLiteral("ответы так длинны, что сетка шире %1 клеток и не помещается на экран")
                                       .arg(largestGridSide)});
    }

    // Without a keyword the answers may be any words, crossing each other
    // wherever they share a letter.
    void checkFreeForm()
    {
        if (answers_.empty()) {
            faults_.push_back({{}, QStringLiteral("нет ни одного ответа: каждый пишут в своей строке, а после тире — "
                                                  "его вопрос («роса — Утром бусы…»)")});
            return;
        }
        if (answers_.size() > std::size_t(mostFreeFormWords))
            faults_.push_back({{}, QStringLiteral("ответов больше %1: столько не уложить в одну сетку").arg(mostFreeFormWords)});
        for (std::size_t i = 0; i < answers_.size(); ++i) {
            const int length = int(answers_[i].word.size());
            if (length < 2)
                fault(answerLines_[i], QStringLiteral("ответ «%1» — одна буква: в кроссворде слова от двух букв")
                                           .arg(answers_[i].word));
            else if (length > largestGridSide)
                fault(answerLines_[i], QStringLiteral("ответ «%1» длиннее %2 букв не помещается на экран")
                                           .arg(answers_[i].word)
                                           .arg(largestGridSide));
        }
    }

    void layOutFreeForm()
    {
        std::vector<PlacedAnswer> placed;
        for (const KeywordAnswer &answer : answers_)
            placed.push_back({.word = answer.word, .clue = answer.clue, .picture = answer.picture});
        const FreeLayout layout = layOutFreeCrossword(crossword_, std::move(placed), variant_);
        crossword_.freeVariant = variant_;
        for (const KeywordAnswer &answer : answers_)
            crossword_.freeAnswers << answer.word;
        for (int i : layout.lonely)
            fault(answerLines_[std::size_t(i)], QStringLiteral("ответ «%1» не пересекается с другими: у него нет с ними общих букв")
                                                    .arg(answers_[std::size_t(i)].word));
        for (int i : layout.noRoom)
            fault(answerLines_[std::size_t(i)], QStringLiteral("ответ «%1» не уместился в сетку %2 × %2 вместе с другими")
                                                    .arg(answers_[std::size_t(i)].word)
                                                    .arg(largestGridSide));
    }

    FileFaults &faults_;
    Crossword crossword_;
    int variant_ = 1;
    QString keyword_;
    int keywordLine_ = 0;
    bool keywordDown_ = true;
    std::vector<KeywordAnswer> answers_;
    QStringList written_;
    std::vector<int> answerLines_;
};

}  // namespace

Crossword readWordList(const QString &text, FileFaults &faults)
{
    return WordListReader(faults).read(text);
}

}  // namespace quiz::quizfile
