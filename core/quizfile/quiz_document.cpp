#include "quizfile/quiz_document.h"

#include "model/wiring.h"
#include "quizfile/ipuz_reader.h"
#include "quizfile/text_decoding.h"
#include "quizfile/toolkit_setup.h"
#include "quizfile/word_list_reader.h"

#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>

namespace quiz::quizfile {

namespace {

// The program with its wiring checked and resolved once, into the
// document's own store, for the check of the file and the window alike.
QuizProgram wired(QuizProgram program, CheckedWiring &wiring)
{
    wiring = checkWiring(program);
    program.wiring = wiring.wiring ? &*wiring.wiring : nullptr;
    return program;
}

}  // namespace

QuizDocument::QuizDocument(const Crossword &crossword, const std::vector<ShownPicture> &pictures, QString folder)
    : program_(wired(layOutForm(crossword, pictures, parts_), wiring_)), folder_(std::move(folder))
{
}

namespace {

QString tooLargeFault()
{
    return QStringLiteral("файл больше %1 КБ: это не кроссворд").arg(largestFileBytes / 1024);
}

constexpr qsizetype longestCaption = 40;
constexpr qsizetype longestClue = 1000;
constexpr qsizetype longestTitle = 200;
constexpr qsizetype longestHeading = 100;
constexpr qsizetype longestMark = 20;
constexpr qsizetype longestPictureName = 255;
constexpr std::size_t largestPictureCount = 8;

bool looksLikeIpuz(const QString &text)
{
    const QStringView start = QStringView(text).trimmed();
    return start.startsWith(u'{') || start.startsWith(u'[') || start.startsWith(QLatin1String("ipuz("));
}

enum class Reader { Ipuz, WordList };

// Which reader a file is for: its extension says so where it is one of
// ours, so that a broken ipuz file is told what is wrong with its JSON and a
// word list what is wrong with its lines; for any other name, its content.
Reader readerFor(const QString &fileName, const QString &text)
{
    const QString suffix = QFileInfo(fileName).suffix().toLower();
    if (suffix == QLatin1String("ipuz"))
        return Reader::Ipuz;
    if (suffix == QLatin1String("crossword") || suffix == QLatin1String("txt"))
        return Reader::WordList;
    return looksLikeIpuz(text) ? Reader::Ipuz : Reader::WordList;
}

Crossword readCrossword(const QString &fileName, const QString &text, FileFaults &faults)
{
    if (readerFor(fileName, text) == Reader::Ipuz)
        return readIpuz(text, faults);
    // An ipuz file saved under a word list's name would get a fault for
    // every line of its JSON; one message says what it is instead.
    if (looksLikeIpuz(text)) {
        faults.push_back({{},
                          QStringLiteral("в файле записан кроссворд ipuz, а не список слов: "
                                         "такой файл должен называться «….ipuz»")});
        return {};
    }
    return readWordList(text, faults);
}

std::vector<ShownPicture> checkedPictures(const Crossword &crossword, const QString &folder, FileFaults &faults)
{
    // Counted before any is decoded, and all decoded within one budget, so
    // that many pictures cost no more time than one slow one.
    std::size_t named = crossword.picture.isEmpty() ? 0 : 1;
    for (const Clue &clue : crossword.clues)
        named += clue.picture.isEmpty() ? 0 : 1;
    if (named > largestPictureCount) {
        faults.push_back(
            {{},
             QStringLiteral("картинок больше %1: столько рядом с вопросами не поместится").arg(largestPictureCount)});
        return {};
    }
    if (named == 0)
        return {};
    // The decoders are the toolkit's plugins; the budget starts once the
    // toolkit may be used, so that waiting for its start costs none of it.
    const std::lock_guard toolkit(toolkitSetupLock());
    const QDeadlineTimer deadline(pictureDecodeBudget);
    std::vector<ShownPicture> pictures;
    if (!crossword.picture.isEmpty())
        if (const auto picture = checkPicture(crossword.picture, folder, {}, deadline, faults))
            pictures.push_back({*picture, {}});
    // Once the budget is spent, one message says so.
    for (const Clue &clue : crossword.clues)
        if (!clue.picture.isEmpty() && !(deadline.hasExpired() && !faults.empty()))
            if (const auto picture = checkPicture(clue.picture, folder, cluePlace(clue.number, clue.across), deadline,
                                                  faults))
                pictures.push_back({*picture, QStringLiteral("К вопросу %1").arg(clue.number)});
    return pictures;
}

// What the checks of every quiz's wiring find, said for a teacher. Only the
// mark bands can go wrong in a file; the rest is laid out here.
void tellWiringFault(const QuizDocument &document, FileFaults &faults)
{
    const QuizProgram &program = document.program();
    const WiringFault &fault = document.wiringFault();
    if (!fault)
        return;
    const QString place = QStringLiteral("оценки");
    if (fault.code == WiringProblem::ScoreWithoutMark)
        faults.push_back({place, QStringLiteral("при %1 баллах из %2 не ставится никакая оценка")
                                     .arg(fault.number)
                                     .arg(mostPoints(program))});
    else if (fault.code == WiringProblem::BandNeverReached)
        faults.push_back({place, QStringLiteral("оценку «%1» нельзя получить ни при каком числе баллов из %2")
                                     .arg(QString::fromStdU16String(
                                         std::u16string(program.gradeScale[std::size_t(fault.number)].grade)))
                                     .arg(mostPoints(program))});
    else
        faults.push_back({{},
                          QStringLiteral("окно кроссворда не складывается (%1 %2)")
                              .arg(QLatin1String(fault.field.data(), qsizetype(fault.field.size())),
                                   QLatin1String(fault.problem.data(), qsizetype(fault.problem.size())))});
}

// Marks of the school scale are numbers, a higher one the better: where a
// higher one starts at fewer points than a lower one, the teacher has
// swapped two bounds, and the better pupil would get the worse mark.
void tellMarkOrderFault(const QuizProgram &program, FileFaults &faults)
{
    const auto number = [](const GradeBand &band) {
        bool isNumber = false;
        const int mark = QString::fromStdU16String(std::u16string(band.grade)).simplified().toInt(&isNumber);
        return isNumber ? std::optional(mark) : std::nullopt;
    };
    for (const GradeBand &better : program.gradeScale) {
        const std::optional<int> high = number(better);
        if (!high)
            continue;
        for (const GradeBand &worse : program.gradeScale) {
            const std::optional<int> low = number(worse);
            if (!low || *high <= *low || better.low.value_or(0) >= worse.low.value_or(0))
                continue;
            faults.push_back({QStringLiteral("оценки"),
                              QStringLiteral("«%1» ставится от %2 баллов из %3, а более низкая «%4» — от %5: за "
                                             "лучшую оценку нужно больше баллов")
                                  .arg(*high)
                                  .arg(better.low.value_or(0))
                                  .arg(mostPoints(program))
                                  .arg(*low)
                                  .arg(worse.low.value_or(0))});
            return;
        }
    }
}

// What is wrong with one text the file brings, said for a teacher; empty
// where nothing is.
QString textFault(const QString &text, qsizetype longest, const QString &what)
{
    if (const qsizetype at = forbiddenCharacterAt(text); at >= 0)
        return QStringLiteral("в тексте %1").arg(forbiddenCharacterName(text.at(at)));
    if (text.size() > longest)
        return longest == 1 ? QStringLiteral("%1 — больше одного знака").arg(what)
                            : QStringLiteral("%1 длиннее %2 знаков").arg(what).arg(longest);
    return {};
}

// Every text the file brings has a length a window can show, and none
// holds a character no editor writes into a text (the JSON escapes \u0000
// and a lone \ud800 can). A place is named only for a fault: a grid has
// hundreds of squares, each with two texts.
void checkTexts(const Crossword &crossword, FileFaults &faults)
{
    const auto check = [&](const QString &text, const auto &place, qsizetype longest, const QString &what) {
        if (QString fault = textFault(text, longest, what); !fault.isEmpty())
            faults.push_back({place(), std::move(fault)});
    };
    const auto named = [](const QString &place) { return [place] { return place; }; };
    const auto none = [] { return QString(); };
    const QString picture = QStringLiteral("имя картинки");
    check(crossword.title, named(QStringLiteral("название")), longestTitle, QStringLiteral("название"));
    for (const QString *heading : {&crossword.acrossHeading, &crossword.downHeading})
        check(*heading, named(QStringLiteral("заголовок вопросов")), longestHeading, QStringLiteral("заголовок"));
    check(crossword.gradeCaption, none, longestCaption, QStringLiteral("надпись на кнопке проверки"));
    check(crossword.restartCaption, none, longestCaption, QStringLiteral("надпись на кнопке «Заново»"));
    check(crossword.picture, none, longestPictureName, picture);
    for (const MarkBand &band : crossword.marks)
        check(band.mark, named(QStringLiteral("оценки")), longestMark, QStringLiteral("оценка"));
    for (const Clue &clue : crossword.clues) {
        const auto place = [&clue] { return cluePlace(clue.number, clue.across); };
        check(clue.text, place, longestClue, QStringLiteral("вопрос"));
        check(clue.picture, place, longestPictureName, picture);
    }
    for (int row = 0; row < crossword.height; ++row)
        for (int column = 0; column < crossword.width; ++column) {
            const Square &square = crossword.at(row, column);
            const auto place = [row, column] { return cellPlace(row + 1, column + 1); };
            check(square.given, place, 1, QStringLiteral("вписанная заранее буква"));
            check(square.letter, place, 1, QStringLiteral("ответ клетки"));
        }
}

void checkContent(const Crossword &crossword, FileFaults &faults)
{
    bool anyOpen = false;
    bool anyKeyword = false;
    for (const Square &square : crossword.squares) {
        anyOpen = anyOpen || square.open;
        anyKeyword = anyKeyword || (square.open && square.keyword);
    }
    if (!anyOpen)
        faults.push_back({{}, QStringLiteral("в сетке нет ни одной клетки для ответа")});
    if (crossword.counting == Counting::KeywordCells && !anyKeyword)
        faults.push_back({{}, QStringLiteral("считать велено ключевое слово, но ключевых клеток в сетке нет")});
    // Limits that keep the window readable and quick to lay out.
    if (crossword.clues.size() > std::size_t(2 * crossword.width * crossword.height))
        faults.push_back({{}, QStringLiteral("вопросов больше, чем слов может быть в сетке")});
    checkTexts(crossword, faults);
}

}  // namespace

LoadedQuiz loadQuizBytes(const QByteArray &bytes, const QString &fileName, const QString &folder)
{
    FileFaults faults;
    LoadedQuiz loaded;
    if (bytes.size() > largestFileBytes) {
        faults.push_back({{}, tooLargeFault()});
    } else {
        const DecodedText decoded = decodeQuizText(bytes);
        if (!decoded.fault.isEmpty())
            faults.push_back({decoded.place, decoded.fault});
        else if (decoded.text.trimmed().isEmpty())
            faults.push_back({{}, QStringLiteral("файл пуст: в нём нет кроссворда")});
        else {
            Crossword crossword = readCrossword(fileName, decoded.text, faults);
            if (faults.empty())
                checkContent(crossword, faults);
            std::vector<ShownPicture> pictures;
            if (faults.empty())
                pictures = checkedPictures(crossword, folder, faults);
            if (faults.empty()) {
                loaded.document = std::make_unique<QuizDocument>(crossword, pictures, folder);
                tellWiringFault(*loaded.document, faults);
                if (faults.empty())
                    tellMarkOrderFault(loaded.document->program(), faults);
                loaded.remarks = faultMessages(fileName, crossword.remarks);
                loaded.crossword = std::move(crossword);
            }
        }
    }
    if (!faults.empty()) {
        loaded.document.reset();
        loaded.crossword = {};
        loaded.remarks.clear();
    }
    loaded.faults = faultMessages(fileName, faults);
    loaded.found = std::move(faults);
    return loaded;
}

LoadedQuiz loadQuizFile(const QString &path)
{
    const QFileInfo info(path);
    const QString name = info.fileName().isEmpty() ? path : info.fileName();
    const auto refused = [&name](const QString &what) {
        LoadedQuiz loaded;
        loaded.found = {{{}, what}};
        loaded.faults = faultMessages(name, loaded.found);
        return loaded;
    };
    if (!info.exists())
        return refused(QStringLiteral("такого файла нет"));
    if (info.isDir())
        return refused(QStringLiteral("это папка, а не файл кроссворда"));
    QFile file(path);
    if (!info.isFile())
        return refused(QStringLiteral("это не файл с текстом, а устройство или канал"));
    if (!file.open(QIODevice::ReadOnly))
        return refused(info.isReadable()
                           ? QStringLiteral("файл не читается: его держит другая программа или диск неисправен")
                           : QStringLiteral("файл не читается: нет права его читать"));
    if (file.size() > largestFileBytes)
        return refused(tooLargeFault());
    return loadQuizBytes(file.readAll(), info.fileName(), info.absolutePath());
}

}  // namespace quiz::quizfile
