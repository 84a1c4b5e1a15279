/*
 * Reads a quiz written as a plain list of lines into a Crossword. Each line is a setting
 * («название: значение») or an answer with its clue, and WordListReader gathers both before it
 * judges them together, since a setting may stand below the answers it affects. check() then finds
 * the crossings with the keyword, or checks the answers of a crossword without one, and a layout
 * step places them. Faults collect in the caller's list, so that one reading can report several;
 * with any in the list an empty Crossword comes back.
 */
#include "quizfile/word_list_reader.h"

#include "model/letter_case.h"
#include "quizfile/free_crossword.h"
#include "quizfile/keyword_layout.h"
#include "quizfile/letter_checks.h"
#include "quizfile/marks.h"
#include "quizfile/one_cell_letters.h"
#include "quizfile/setting_names.h"

#include <map>

namespace quiz::quizfile {

namespace {

// A name or value as the teacher may write it: any case, any spaces, ё or
// е, a full stop at the end.
QString folded(const QString &text)
{
    // Both sides of a comparison go through this, so «  Ещё   РАЗ.» and «еще раз» are equal. The
    // result is for comparing only, not for showing.
    QString name = text.simplified().toLower();
    for (QChar &c : name)
        c = yoAsYe(c.unicode());
    // A semicolon at the end is dropped like a full stop, and several of them too.
    while (name.endsWith(u'.') || name.endsWith(u';'))
        name.chop(1);
    return name;
}

// A new setting needs a line in settingLines() and a case in readSetting(); one that chooses among
// fixed values needs its values in choices() as well.
enum class Setting {
    Title,
    Keyword,
    Direction,
    Counting,
    Marks,
    Capitals,
    YoAndYe,
    Caption,
    Restart,
    ShowMistakes,
    Picture,
    Variant
};

// The setting lines as the guide lists them: the names each is read by
// (the first as the guide writes it), and names teachers write instead,
// which are answered with the right one rather than read.
struct SettingLine {
    Setting setting;
    QStringList names;
    QStringList mistakes;
};

// Built once and constant, so the pointers settingNamed() hands out stay good for the rest of the
// run.
const std::vector<SettingLine> &settingLines()
{
    static const std::vector<SettingLine> lines{
        {Setting::Title, {QStringLiteral("Название")}, {QStringLiteral("Заголовок")}},
        {Setting::Keyword, {QStringLiteral("Ключевое слово")}, {}},
        {Setting::Direction, {QStringLiteral("Направление"), QStringLiteral("Ключевое слово идёт")}, {}},
        {Setting::Counting, {QStringLiteral("Считать"), QStringLiteral("Оценивать")}, {QStringLiteral("Считаются")}},
        {Setting::Marks, {QStringLiteral("Оценки")}, {QStringLiteral("Отметки"), QStringLiteral("Баллы")}},
        {Setting::Capitals,
         {QStringLiteral("Большие буквы"), QStringLiteral("Регистр")},
         {QStringLiteral("Заглавные буквы"), QStringLiteral("Заглавные")}},
        {Setting::YoAndYe, {QStringLiteral("Ё и Е")}, {QStringLiteral("Е и Ё")}},
        {Setting::Caption, {QStringLiteral("Кнопка")}, {QStringLiteral("Надпись на кнопке")}},
        {Setting::Restart, {QStringLiteral("Заново")}, {}},
        {Setting::ShowMistakes, {QStringLiteral("Показывать ошибки")}, {QStringLiteral("Ошибки")}},
        {Setting::Picture, {QStringLiteral("Картинка")}, {QStringLiteral("Рисунок"), QStringLiteral("Изображение")}},
        {Setting::Variant, {QStringLiteral("Вариант")}, {}},
    };
    return lines;
}

const SettingLine *settingNamed(const QString &name)
{
    // Only names are tried, not mistakes: a line that begins with a mistake must end as a fault
    // that gives the right name.
    for (const SettingLine &line : settingLines())
        for (const QString &known : line.names)
            if (folded(known) == folded(name))
                return &line;
    return nullptr;
}

// The setting a left part of a line is a slip of, by the name it should have.
QString meantSetting(const QString &name)
{
    // Names and mistakes go into one list, and the nearest is traced back to the setting that owns
    // it. «Оценка» is one letter from «оценки», and «Отметки» matches a mistake exactly; both give
    // «Оценки».
    QStringList names;
    for (const SettingLine &line : settingLines())
        for (const QString &known : line.names + line.mistakes)
            names << folded(known);
    const QString closest = closestName(folded(name), names);
    for (const SettingLine &line : settingLines())
        for (const QString &known : line.names + line.mistakes)
            if (!closest.isEmpty() && folded(known) == closest)
                return line.names.front();
    return {};
}

// The values a choosing setting takes, each with what it means.
struct Choice {
    Setting setting;
    QString value;
    // 0 or 1 for a setting that is on or off, a Counting value for Setting::Counting;
    // readSetting() turns it back by the setting.
    int meaning;
};

// Several wordings may share a meaning. Their order here is the order in which a fault lists them
// to the teacher.
const std::vector<Choice> &choices()
{
    static const std::vector<Choice> all{
        {Setting::Direction, QStringLiteral("по вертикали"), 1},
        {Setting::Direction, QStringLiteral("по горизонтали"), 0},
        {Setting::Direction, QStringLiteral("вертикально"), 1},
        {Setting::Direction, QStringLiteral("горизонтально"), 0},
        {Setting::Counting, QStringLiteral("все клетки"), int(Counting::EveryCell)},
        {Setting::Counting, QStringLiteral("ключевое слово"), int(Counting::KeywordCells)},
        {Setting::Counting, QStringLiteral("слова"), int(Counting::WholeWords)},
        {Setting::Counting, QStringLiteral("целые слова"), int(Counting::WholeWords)},
        {Setting::Capitals, QStringLiteral("важны"), 1},
        {Setting::Capitals, QStringLiteral("не важны"), 0},
        {Setting::Capitals, QStringLiteral("да"), 1},
        {Setting::Capitals, QStringLiteral("нет"), 0},
        {Setting::YoAndYe, QStringLiteral("одна буква"), 1},
        {Setting::YoAndYe, QStringLiteral("разные буквы"), 0},
        {Setting::ShowMistakes, QStringLiteral("да"), 1},
        {Setting::ShowMistakes, QStringLiteral("нет"), 0},
    };
    return all;
}

bool isWord(const QString &text)
{
    if (text.isEmpty())
        return false;
    // Spaces, digits and hyphens all fail this, and so does a letter stored as a UTF-16 pair,
    // since neither half is a letter by itself.
    for (QChar c : text)
        if (!c.isLetter())
            return false;
    return true;
}

bool isDash(QChar c)
{
    return c == u'—' || c == u'–' || c == u'-';
}

// Where the answer ends and its clue begins: the first dash (long, short or
// a hyphen) or colon from `from` on; -1 where there is none.
qsizetype separatorAt(const QString &line, qsizetype from = 0)
{
    for (qsizetype i = from; i < line.size(); ++i)
        if (isDash(line[i]) || line[i] == u':')
            return i;
    return -1;
}

// A hyphen between two letters ("иван-чай — …") joins a word rather than
// separating it from its clue where one more word and a separator follow.
bool joinsAWord(const QString &line, qsizetype separator)
{
    if (line[separator] != u'-' || separator == 0 || !line[separator - 1].isLetter())
        return false;
    // In «иван-чай — напиток» the hyphen is at 4 and the next separator at 9; «чай» between them
    // is a word, so the hyphen joins. «роса-капли воды» has no later separator, so there the
    // hyphen does separate.
    const qsizetype next = separatorAt(line, separator + 1);
    // The first test also covers next being -1, and makes sure that there is a character after the
    // hyphen for the last test to look at. That last test keeps «роса- чай — …» from counting as
    // joined.
    return next > separator + 1 && isWord(line.mid(separator + 1, next - separator - 1).trimmed())
           && line[separator + 1].isLetter();
}

// One band as the teacher writes it: "5 от 90%", "5 = 90 %", "5: 22", "5 22".
std::optional<MarkBand> readMarkItem(const QString &item, QString &problem)
{
    QString text = item;
    qsizetype joiners = 0;
    for (const QString &joiner :
         {QStringLiteral(" от "), QStringLiteral("="), QStringLiteral(":"), QStringLiteral("—"), QStringLiteral("–")}) {
        // Counted before the replacing, which wipes the joiner out. The spaces readMarks() puts
        // round the item let « от » match at its very edges.
        joiners += text.count(joiner);
        text.replace(joiner, QStringLiteral(" "));
    }
    const QStringList parts = text.simplified().split(u' ');
    // "5 от 90% 4 от 70%": two bands where a comma was forgotten, which
    // would otherwise read as one band of 9070 points.
    if (joiners > 1 && parts.size() - parts.count(QStringLiteral("%")) > 2) {
        problem = QStringLiteral("оценки разделяют запятыми: «5 от 90%, 4 от 70%»; в «%1» запятой не хватает")
                      .arg(item.trimmed());
        return std::nullopt;
    }
    // problem is left alone here, so the caller's general wording is what the teacher sees.
    if (parts.size() < 2)
        return std::nullopt;
    // The rest is joined without spaces, so that «90 %» reaches readMarkBand() as «90%».
    return readMarkBand(parts.front(), parts.mid(1).join(QString()), problem);
}

// "5 от 90%, 4 от 70%, 3 от 50%, 2 от 0".
void readMarks(const QString &value, int line, Crossword &crossword, FileFaults &faults)
{
    // Empty parts are skipped, so a comma at the end of the list does no harm.
    for (const QString &part : value.split(u',', Qt::SkipEmptyParts)) {
        // Filled in beforehand as the general answer; readMarkItem() replaces it where it can say
        // something more exact.
        QString problem
            = QStringLiteral("оценку пишут так: «5 от 90%» или «5 от 26»; «%1» непонятно").arg(part.trimmed());
        if (const auto band = readMarkItem(QStringLiteral(" ") + part + QStringLiteral(" "), problem))
            crossword.marks.push_back(*band);
        else
            faults.push_back({linePlace(line), problem});
    }
}

// Serves one reading: the members build up line by line and read() moves the crossword out at the
// end. It keeps a reference to the caller's fault list, which must outlive it.
class WordListReader {
public:
    explicit WordListReader(FileFaults &faults) : faults_(faults) {}

    Crossword read(const QString &text)
    {
        const QStringList lines = text.split(u'\n');
        // Teachers count lines from 1. Reading stops once enough faults are found, so the later
        // checks may see only part of the file.
        for (int i = 0; i < lines.size() && !enoughFaults(faults_); ++i)
            readLine(lines[i].trimmed(), i + 1);
        // Must come before the layout, which needs the crossings it finds. A keyword layout runs
        // only without faults, because an answer without a crossing still holds -1; the free
        // layout runs in any case, for the faults it can add.
        check();
        // Free-form answers that cannot join are named beside the other
        // faults, so that the teacher sees them all at once.
        if (keyword_.isEmpty())
            layOutFreeForm();
        else if (faults_.empty())
            layOutKeyword(crossword_, answers_, keywordDown_);
        if (!faults_.empty())
            return {};
        // A member is not moved by a plain return, hence the std::move; the reader is spent after
        // this.
        return std::move(crossword_);
    }

private:
    // An answer as written, capitals kept: a capital marks the crossing.
    struct Written {
        QString word;
        int line = 0;
        bool sound = true;  // false: already refused, no crossing to look for
    };

    void fault(int line, const QString &what) { faults_.push_back({linePlace(line), what}); }

    void readLine(const QString &line, int number)
    {
        // Blank lines and lines that start with # or // are skipped but still counted, so the
        // numbers in faults match the editor's.
        if (line.isEmpty() || line.startsWith(u'#') || line.startsWith(QStringLiteral("//")))
            return;
        const qsizetype colon = line.indexOf(u':');
        const qsizetype separator = separatorAt(line);
        // Settings are tried before answers, since a colon can also separate an answer from its
        // clue. A colon at the very start leaves no name to look up.
        if (colon > 0) {
            if (const SettingLine *setting = settingNamed(line.left(colon))) {
                readSetting(*setting, line.mid(colon + 1).trimmed(), number);
                return;
            }
        }
        if (separator < 0) {
            fault(number, QStringLiteral("непонятная строка: ответ и вопрос разделяют тире («роса — Утром бусы…»)"));
            return;
        }
        const QString left = line.left(separator).trimmed();
        // Only a colon makes a near miss suspicious: «оценка: …» is refused as a slip of «Оценки»,
        // while «оценка — …» is read as an answer. settingSlip() has already added the fault.
        if (line[separator] == u':' && !settingSlip(left, number).isEmpty())
            return;
        // With a dash only an exact name of a setting is refused, which means that such a name
        // cannot be an answer as it stands.
        if (isDash(line[separator]) && settingNamed(left)) {
            fault(number, QStringLiteral("после названия настройки ставят двоеточие: «%1: …»").arg(left));
            return;
        }
        if (joinsAWord(line, separator)) {
            const qsizetype next = separatorAt(line, separator + 1);
            const QString joined = line.left(next).trimmed();
            fault(number,
                  QStringLiteral("ответ — одно слово: «%1» с дефисом не годится, дефис отделил ответ «%2» от вопроса")
                      .arg(joined, left));
            // Still one answer, so that the count of answers stays right.
            answers_.push_back({joined.toLower(), -1, line.mid(next + 1).trimmed(), {}});
            // Not sound, so check() looks for no crossing in it and adds no second fault for the
            // same line.
            written_.push_back({joined, number, false});
            return;
        }
        readAnswer(left, line.mid(separator + 1).trimmed(), number);
    }

    // A left part that is a slip of a setting's name, answered with that
    // name; empty where it is none.
    QString settingSlip(const QString &left, int line)
    {
        const QString meant = meantSetting(left);
        if (meant.isEmpty())
            return {};
        QString what = QStringLiteral("нет настройки «%1» — может быть, «%2»?").arg(left, meant);
        // A single word may well be meant as an answer, so the message also shows how to write it
        // as one.
        if (isWord(left))
            what += QStringLiteral(" Если это ответ, отделите вопрос тире: «%1 — …»").arg(left.toLower());
        fault(line, what);
        return meant;
    }

    void readSetting(const SettingLine &setting, const QString &value, int line)
    {
        const QString &name = setting.names.front();
        // The first line of a setting wins, even where its value was refused; a later one is
        // reported and its value ignored.
        if (const auto earlier = settingLines_.find(setting.setting); earlier != settingLines_.end()) {
            fault(line, QStringLiteral("настройка «%1» уже задана в строке %2").arg(name).arg(earlier->second));
            return;
        }
        settingLines_[setting.setting] = line;
        switch (setting.setting) {
        case Setting::Title:
            crossword_.title = value;
            break;
        case Setting::Keyword:
            // Kept even when it is refused below, so that check() can still compare its length
            // with the number of answers. An empty value leaves keyword_ empty: that is a fault
            // here, and the checks that follow are those for a list without a keyword.
            keyword_ = value.toLower();
            keywordLine_ = line;
            if (!isWord(keyword_))
                fault(line, QStringLiteral("ключевое слово «%1» — не одно слово из букв").arg(value));
            else if (const QString letters = oneCellLettersFault(value); !letters.isEmpty())
                fault(line, letters);
            else if (const QString mixed = mixedScriptFault(value); !mixed.isEmpty())
                fault(line, QStringLiteral("в ключевом слове «%1» %2").arg(value, mixed));
            else
                break;
            // Reached only after one of the three faults above; a sound keyword has left through
            // its own break.
            keywordSound_ = false;
            break;
        case Setting::Marks:
            readMarks(value, line, crossword_, faults_);
            break;
        case Setting::Caption:
        case Setting::Picture:
            if (value.isEmpty())
                fault(line, QStringLiteral("после «%1:» ничего не написано").arg(name));
            else
                (setting.setting == Setting::Caption ? crossword_.gradeCaption : crossword_.picture) = value;
            break;
        case Setting::Restart:
            // «Заново: нет», in any case and with or without a full stop, gives an empty caption.
            // An empty value is a fault instead, as it may be a line left unfinished.
            if (value.isEmpty())
                fault(line, QStringLiteral("после «Заново:» нужна надпись на кнопке или «нет»"));
            else
                crossword_.restartCaption = folded(value) == QStringLiteral("нет") ? QString() : value;
            break;
        case Setting::Variant: {
            bool number = false;
            // toInt() gives 0 for what is not a number, so number is what tells whether the text
            // was one at all.
            variant_ = value.toInt(&number);
            if (!number || variant_ < 1)
                fault(line, QStringLiteral("вариант расположения — номер 1, 2, 3…, а не «%1»").arg(value));
            break;
        }
        case Setting::Direction:
        case Setting::Counting:
        case Setting::Capitals:
        case Setting::YoAndYe:
        case Setting::ShowMistakes:
            // Where choose() finds no meaning it has reported the fault itself, and the field
            // keeps its default.
            if (const std::optional<int> meaning = choose(setting, value, line)) {
                if (setting.setting == Setting::Direction)
                    keywordDown_ = *meaning != 0;
                else if (setting.setting == Setting::Counting)
                    crossword_.counting = Counting(*meaning);
                else if (setting.setting == Setting::Capitals)
                    crossword_.caseMatters = *meaning != 0;
                else if (setting.setting == Setting::ShowMistakes)
                    crossword_.showMistakes = *meaning != 0;
                else
                    crossword_.yoIsYe = *meaning != 0;
            }
            break;
        }
    }

    // What the value of a choosing setting means; a fault that lists the
    // values it takes where it is none of them.
    std::optional<int> choose(const SettingLine &setting, const QString &value, int line)
    {
        QStringList values;
        for (const Choice &choice : choices()) {
            // The same word serves several settings («да» for capitals and for showing mistakes),
            // so the setting must match before the value does.
            if (choice.setting != setting.setting)
                continue;
            if (folded(choice.value) == folded(value))
                return choice.meaning;
            // Collected on the way for the fault below; by the time it is reached, the list holds
            // all the values of this setting.
            values << choice.value;
        }
        fault(line, QStringLiteral("у настройки «%1» значения %2, а не «%3»")
                        .arg(setting.names.front(), listOfValues(values), value));
        return std::nullopt;
    }

    void readAnswer(const QString &written, QString clue, int line)
    {
        QString picture;
        // The last bar counts, so a clue may hold bars of its own: «А | Б | кот.png» gives the
        // clue «А | Б» and the picture «кот.png».
        if (const qsizetype bar = clue.lastIndexOf(u'|'); bar >= 0) {
            picture = clue.mid(bar + 1).trimmed();
            clue = clue.left(bar).trimmed();
        }
        // An answer refused here or by the next test goes into neither list, which keeps answers_
        // and written_ in step.
        if (!isWord(written)) {
            fault(line, QStringLiteral("ответ «%1» — не одно слово из букв").arg(written));
            return;
        }
        if (const QString letters = oneCellLettersFault(written); !letters.isEmpty()) {
            fault(line, letters);
            return;
        }
        // Mixed alphabets and a missing clue are faults too, but the answer is still recorded, so
        // that the count against the keyword's letters stays right.
        const QString mixed = mixedScriptFault(written);
        if (!mixed.isEmpty())
            fault(line, QStringLiteral("в ответе «%1» %2").arg(written, mixed));
        if (clue.isEmpty())
            fault(line, QStringLiteral("у ответа «%1» нет вопроса").arg(written));
        answers_.push_back({written.toLower(), -1, clue, picture});
        // Sound only without mixed alphabets: a look-alike letter would not match the keyword's,
        // and the teacher would get a second, misleading fault.
        written_.push_back({written, line, mixed.isEmpty()});
    }

    // A letter as the crossing compares it: small, and ё as е where the
    // file makes them one letter.
    QChar crossingLetter(QChar letter) const
    {
        // Depends on the «Ё и Е» setting, which may stand anywhere in the file, so it gives its
        // final answer only after all lines are read.
        const QChar small = letter.toLower();
        return crossword_.yoIsYe ? QChar(yoAsYe(small.unicode())) : small;
    }

    // Where the keyword's letter crosses each answer: at a capital that is
    // that letter, else at the letter's first occurrence.
    void check()
    {
        if (keyword_.isEmpty()) {
            checkFreeForm();
            return;
        }
        // Answer i crosses letter i of the keyword. The return matters: the loop below takes a
        // letter for every answer and would run past the end of a shorter keyword.
        if (answers_.size() != std::size_t(keyword_.size())) {
            faults_.push_back(
                {linePlace(keywordLine_),
                 QStringLiteral("ключевое слово «%1»: букв в нём — %2, ответов — %3; нужен ответ на каждую букву")
                     .arg(keyword_)
                     .arg(keyword_.size())
                     .arg(answers_.size())});
            return;
        }
        // The keyword takes one cell of a single row or column for each letter, so its length
        // alone can be too much for the grid.
        if (keyword_.size() > largestGridSide) {
            faults_.push_back(
                {linePlace(keywordLine_),
                 QStringLiteral("ключевое слово длиннее %1 букв не помещается на экран").arg(largestGridSide)});
            return;
        }
        for (std::size_t i = 0; i < answers_.size(); ++i) {
            KeywordAnswer &answer = answers_[i];
            const Written &written = written_[i];
            const QChar letter = keyword_.at(qsizetype(i));
            if (!written.sound || !keywordSound_)
                continue;
            // The teacher's choice comes first: for the letter «а», «карАндаш» crosses at 3, where
            // «карандаш» would cross at 1. A capital that is some other letter, as at the start of
            // «Карандаш», is passed over.
            for (qsizetype k = 0; k < written.word.size() && answer.crossing < 0; ++k)
                if (written.word.at(k).isUpper() && crossingLetter(written.word.at(k)) == crossingLetter(letter))
                    answer.crossing = int(k);
            // Does nothing where a capital was found, since crossing is no longer negative.
            for (qsizetype k = 0; k < answer.word.size() && answer.crossing < 0; ++k)
                if (crossingLetter(answer.word.at(k)) == crossingLetter(letter))
                    answer.crossing = int(k);
            if (answer.crossing < 0)
                fault(written.line, QStringLiteral("в ответе «%1» нет буквы «%2» — %3-й буквы ключевого слова")
                                        .arg(answer.word, letter)
                                        .arg(i + 1));
        }
        // The crossings line up on the keyword, so the size needed is the most letters before a
        // crossing plus the most from it on. «роса» crossed at 3 gives 3 and 1, «арбуз» crossed at
        // 0 gives 0 and 5: together 3 + 5 = 8 cells, though the longer word has five.
        int before = 0;
        int after = 0;
        for (const KeywordAnswer &answer : answers_) {
            before = std::max(before, answer.crossing);
            after = std::max(after, int(answer.word.size()) - answer.crossing);
        }
        // Measured only without faults, since an answer whose crossing was not found still counts
        // as -1 in the sums.
        if (faults_.empty() && before + after > largestGridSide)
            faults_.push_back({{},
                               QStringLiteral("ответы так длинны, что сетка шире %1 клеток и не помещается на экран")
                                   .arg(largestGridSide)});
    }

    // Without a keyword the answers may be any words, crossing each other
    // wherever they share a letter.
    void checkFreeForm()
    {
        if (answers_.empty()) {
            faults_.push_back({{},
                               QStringLiteral("нет ни одного ответа: каждый пишут в своей строке, а после тире — "
                                              "его вопрос («роса — Утром бусы…»)")});
            return;
        }
        // No return here, so that answers of a wrong length are named in the same pass.
        if (answers_.size() > std::size_t(mostFreeFormWords))
            faults_.push_back(
                {{}, QStringLiteral("ответов больше %1: столько не уложить в одну сетку").arg(mostFreeFormWords)});
        for (std::size_t i = 0; i < answers_.size(); ++i) {
            const int length = int(answers_[i].word.size());
            if (length < 2)
                fault(written_[i].line,
                      QStringLiteral("ответ «%1» — одна буква: в кроссворде слова от двух букв").arg(answers_[i].word));
            else if (length > largestGridSide)
                fault(written_[i].line, QStringLiteral("ответ «%1» длиннее %2 букв не помещается на экран")
                                            .arg(answers_[i].word)
                                            .arg(largestGridSide));
        }
    }

    // Lays out the answers of a length a grid takes; the others are faults
    // already.
    void layOutFreeForm()
    {
        // Checked again because read() comes here even after checkFreeForm() has refused the list.
        if (answers_.empty() || answers_.size() > std::size_t(mostFreeFormWords))
            return;
        std::vector<PlacedAnswer> placed;
        // Needed because answers of an unfit length are left out, which shifts the numbering. For
        // «я», «роса», «сад» the placed ones are 0 and 1 and this holds {1, 2}, so placed answer 1
        // is «сад».
        std::vector<std::size_t> from;  // the answer each placed one is
        for (std::size_t i = 0; i < answers_.size(); ++i)
            if (const qsizetype length = answers_[i].word.size(); length >= 2 && length <= largestGridSide) {
                placed.push_back({.word = answers_[i].word, .clue = answers_[i].clue, .picture = answers_[i].picture});
                from.push_back(i);
            }
        // placed is given away here; from stays, to lead the layout's indexes back to the answers
        // and their lines.
        const FreeLayout layout = layOutFreeCrossword(crossword_, std::move(placed), variant_);
        crossword_.freeVariant = variant_;
        // The words go in as the file orders them, not as the layout places them.
        for (const KeywordAnswer &answer : answers_)
            crossword_.freeAnswers << answer.word;
        // lonely and noRoom hold indexes into placed, so they pass through from before they can
        // index written_ or answers_.
        for (int k : layout.lonely) {
            const std::size_t i = from[std::size_t(k)];
            fault(written_[i].line, QStringLiteral("ответ «%1» не пересекается с другими: у него нет с ними общих букв")
                                        .arg(answers_[i].word));
        }
        for (int k : layout.noRoom) {
            const std::size_t i = from[std::size_t(k)];
            fault(written_[i].line, QStringLiteral("ответ «%1» не уместился в сетку %2 × %2 вместе с другими")
                                        .arg(answers_[i].word)
                                        .arg(largestGridSide));
        }
    }

    FileFaults &faults_;
    Crossword crossword_;
    // Used by the free layout only; a list with a keyword does not look at it.
    int variant_ = 1;
    // In small letters; empty means a crossword without a keyword, and both read() and check()
    // choose their path by that.
    QString keyword_;
    int keywordLine_ = 0;
    bool keywordSound_ = true;  // false: refused already, so no crossing is looked for
    bool keywordDown_ = true;
    std::map<Setting, int> settingLines_;  // the line each setting was given on
    // Runs parallel to written_: the same index is the same answer, here in small letters for the
    // grid, there as typed and with its line. Whatever adds to one must add to the other.
    std::vector<KeywordAnswer> answers_;
    std::vector<Written> written_;
};

}  // namespace

Crossword readWordList(const QString &text, FileFaults &faults)
{
    // A fresh reader for each text, so nothing carries over from an earlier one. The list should
    // come in empty, since a fault already in it makes the result empty too.
    return WordListReader(faults).read(text);
}

}  // namespace quiz::quizfile
