/*
 * Reads the text of an ipuz file into a Crossword, adding what is wrong with it to a list of
 * faults instead of throwing. The text is first stripped of its web wrapper, parsed and searched
 * for repeated keys; a single-use reader then walks the JSON object. Its steps share one
 * half-built crossword and depend on their order: squares, then answers, words, numbers, clues and
 * the program's own fields. A syntax fault, a wrong kind or wrong dimensions end the reading at
 * once, while later faults are gathered, so that the teacher sees several in one go.
 */
#include "quizfile/ipuz_reader.h"

#include "quizfile/grid_words.h"
#include "quizfile/json_keys.h"
#include "quizfile/json_syntax.h"
#include "quizfile/letter_checks.h"
#include "quizfile/marks.h"
#include "quizfile/one_cell_letters.h"
#include "quizfile/plain_text.h"
#include "quizfile/setting_names.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QColor>
#include <QJsonObject>
#include <QRegularExpression>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <iterator>

namespace quiz::quizfile {

namespace {

QString extension(const char *name)
{
    return QString::fromLatin1(extensionPrefix) + QLatin1String(name);
}

// ipuz files are often written wrapped for a web page, as ipuz({ … }), as
// the format was first described. The wrapper is blanked out with spaces,
// so that a fault in the JSON inside keeps its line and column.
bool unwrap(QByteArray &utf8, FileFaults &faults)
{
    qsizetype first = 0;
    while (first < utf8.size() && isJsonSpace(utf8[first]))
        ++first;
    qsizetype open = first;
    while (open < utf8.size() && (std::isalnum(static_cast<unsigned char>(utf8[open])) || utf8[open] == '_'))
        ++open;
    // Plain JSON opens with a bracket, so the scan for a name stops where it began; a bare word
    // such as true runs to the end of the text. Neither is a wrapper.
    if (open == first || open == utf8.size() || utf8[open] != '(')
        return true;  // plain JSON, or something that is not JSON at all
    qsizetype close = utf8.size() - 1;
    while (close > open && isJsonSpace(utf8[close]))
        --close;
    // One semicolon may follow the bracket, with white space on either side of it, as in "ipuz({ …
    // }) ;".
    if (close > open && utf8[close] == ';')
        --close;
    while (close > open && isJsonSpace(utf8[close]))
        --close;
    // When the scan comes back to the opening bracket, nothing follows it, as in a file that holds
    // just "ipuz(".
    if (close == open || utf8[close] != ')') {
        faults.push_back({{},
                          QStringLiteral("файл начинается с «%1(», но в конце нет закрывающей «)»")
                              .arg(QString::fromLatin1(utf8.mid(first, open - first)))});
        return false;
    }
    for (qsizetype i = first; i <= open; ++i)
        utf8[i] = ' ';
    // Line breaks after the closing bracket stay as they are. Each byte is replaced by one byte,
    // so offsets in the text do not shift.
    for (qsizetype i = close; i < utf8.size(); ++i)
        if (!isJsonSpace(utf8[i]))
            utf8[i] = ' ';
    return true;
}

// A JSON scalar as the text it stands for: "5", 5 and 5.0 alike.
QString scalarText(const QJsonValue &value)
{
    if (value.isString())
        return value.toString();
    // Whole numbers only, and only those a qint64 holds: converting a larger
    // double is undefined, so its range is checked first.
    const double number = value.toDouble();
    // The bound lies just under 2^53, up to which a double holds each whole number exactly. So 5.0
    // gives "5", while 2.5 falls through to the plain conversion below.
    if (value.isDouble() && std::abs(number) < 9.0e15 && number == std::trunc(number))
        return QString::number(qint64(number));
    if (value.isDouble())
        return QString::number(number);
    // null, true, false, arrays, objects and absent values give an empty text, which callers treat
    // as a missing value.
    return {};
}

// Builds one crossword from the root object. It keeps references to the root and to the fault
// list, so both must outlive it, and read() moves the result out, so it is called once for each
// reader.
class IpuzReader {
public:
    IpuzReader(const QJsonObject &root, FileFaults &faults) : root_(root), faults_(faults) {}

    // The order matters: readSolution skips squares that readPuzzle did not open, words come from
    // the open squares and bars, and clues are matched against numbered words. readExtensions
    // comes last because its headings replace those taken from the clue lists, and its check of
    // capitals needs the answers.
    Crossword read()
    {
        // Without a known kind and size no later field can be judged, so an empty crossword goes
        // back and the fault tells why.
        if (!readKind() || !readDimensions())
            return {};
        // Both markers pass through scalarText, as the squares do, so that an "empty" written as 0
        // matches a square written as "0".
        block_ = root_.contains(QLatin1String("block")) ? scalarText(root_[QLatin1String("block")])
                                                        : QStringLiteral("#");
        empty_ = root_.contains(QLatin1String("empty")) ? scalarText(root_[QLatin1String("empty")])
                                                        : QStringLiteral("0");
        crossword_.title = plainText(root_[QLatin1String("title")].toString()).trimmed();
        readPuzzle();
        readSolution();
        // Made before the numbering, which needs to know where words start; a grid without numbers
        // gets its words made again there.
        crossword_.words = gridWords(crossword_);
        numberIfUnnumbered();
        checkWordScripts(crossword_, faults_);
        readClues();
        readExtensions();
        // The crossword is a member, so without the move it would be copied.
        return std::move(crossword_);
    }

private:
    void fault(const QString &place, const QString &what) { faults_.push_back({place, what}); }

    bool readKind()
    {
        // An absent version is accepted. One written as a number, such as 2, reads as empty text
        // and is refused, and the message still shows the 2.
        const QJsonValue version = root_[QLatin1String("version")];
        if (!version.isUndefined()) {
            const QString text = version.toString();
            if (text != QLatin1String("http://ipuz.org/v1") && text != QLatin1String("http://ipuz.org/v2")) {
                fault({}, QStringLiteral("версия ipuz «%1» не поддерживается: программа читает версии 1 и 2")
                              .arg(scalarText(version)));
                return false;
            }
        }
        // Crosswords and their kinds (cryptic, barred...), except those
        // without a grid, whose solver draws the blocks.
        bool crossword = false;
        // One crossword kind in the list is enough, whatever stands beside it, but a diagramless
        // one refuses the file at once. A kind that is not a list counts as an empty list and so
        // is refused.
        for (const QJsonValue &kind : root_[QLatin1String("kind")].toArray()) {
            QString text = kind.toString();
            text.replace(QLatin1String("https://"), QLatin1String("http://"));
            if (text.contains(QLatin1String("diagramless"), Qt::CaseInsensitive)) {
                fault({}, QStringLiteral(
                              "это кроссворд без сетки (diagramless): кроссворды без сетки программа не показывает"));
                return false;
            }
            // The name must end there or go on with # or /, so that a longer word that merely
            // begins with "crossword" does not pass.
            crossword = crossword || text == QLatin1String("http://ipuz.org/crossword")
                        || text.startsWith(QLatin1String("http://ipuz.org/crossword#"))
                        || text.startsWith(QLatin1String("http://ipuz.org/crossword/"));
        }
        if (!crossword)
            fault({}, QStringLiteral("это не кроссворд ipuz: в поле kind нет вида http://ipuz.org/crossword#1"));
        return crossword;
    }

    bool readDimensions()
    {
        const QJsonObject dimensions = root_[QLatin1String("dimensions")].toObject();
        const QJsonValue width = dimensions[QLatin1String("width")];
        const QJsonValue height = dimensions[QLatin1String("height")];
        if (!width.isDouble() || !height.isDouble()) {
            fault({}, QStringLiteral("нет размеров сетки (dimensions: width и height)"));
            return false;
        }
        const double w = width.toDouble();
        const double h = height.toDouble();
        // The range is tested before the conversions to int, so these never meet a number too
        // large for them. They then catch fractions: 5.5 differs from 5.
        if (w < 1 || h < 1 || w > largestGridSide || h > largestGridSide || w != int(w) || h != int(h)) {
            fault({}, QStringLiteral("сетка %1 × %2 не помещается на экран: самая большая — %3 × %3")
                          .arg(scalarText(width), scalarText(height))
                          .arg(largestGridSide));
            return false;
        }
        crossword_.width = int(w);
        crossword_.height = int(h);
        // From here the number of squares is fixed, and the square at a row and column has the
        // index row * width + column, which gridWords uses too.
        crossword_.squares.assign(std::size_t(crossword_.width * crossword_.height), {});
        return true;
    }

    // Rows of the grid, each of the grid's width; a fault names the field.
    bool rowsOf(const QJsonValue &value, const char *field)
    {
        // One fault stands for the whole field, however many rows are wrong. After a true result,
        // callers may take any row and column within the dimensions without checking sizes again.
        const QJsonArray rows = value.toArray();
        bool right = value.isArray() && rows.size() == crossword_.height;
        for (const QJsonValue &row : rows)
            right = right && row.isArray() && row.toArray().size() == crossword_.width;
        if (!right)
            fault({}, QStringLiteral("поле %1 — не %2 строк по %3 клеток, как сказано в dimensions")
                          .arg(QLatin1String(field))
                          .arg(crossword_.height)
                          .arg(crossword_.width));
        return right;
    }

    // A style is either written out in place or is the name of one in the file's "styles". An
    // unknown name gives an empty object, which means no highlight, no colour and no bars, and
    // raises no fault.
    QJsonObject styleOf(const QJsonValue &style) const
    {
        return style.isString() ? root_[QLatin1String("styles")][style.toString()].toObject() : style.toObject();
    }

    // Either sign, a highlight or a circle, makes the square part of the keyword, which is what
    // KeywordCells counting grades.
    static bool highlighted(const QJsonObject &style)
    {
        return style[QLatin1String("highlight")].toBool()
               || style[QLatin1String("shapebg")].toString() == QLatin1String("circle");
    }

    // The style's colour of the cell: "#RRGGBB" (also without "#", or
    // "#RGB"), or a number that asks for one of a few distinct colours.
    static std::optional<std::uint32_t> tintOf(const QJsonObject &style)
    {
        const QJsonValue color = style[QLatin1String("color")];
        if (color.isDouble()) {
            static constexpr std::uint32_t distinct[] = {0xFFF2CC, 0xDDEEFF, 0xFFDDE4, 0xE2F5D8, 0xEBE0FF, 0xFFE6CC};
            // The remainder stays below the six colours, so the index is in range for any number:
            // 7 gives 1, the second colour, and -2 gives 2, the third. Taking it as a double
            // avoids converting a huge number to an integer.
            return distinct[std::size_t(std::fmod(std::abs(color.toDouble()), double(std::size(distinct))))];
        }
        QString text = color.toString().trimmed();
        if (text.isEmpty())
            return std::nullopt;
        static const QRegularExpression hex(QStringLiteral("^[0-9A-Fa-f]{3}([0-9A-Fa-f]{3})?$"));
        // Bare digits such as "FFDDE4" need the # before QColor reads them as a colour. Text of
        // another shape goes on unchanged, so a colour name such as "red" works as well.
        if (hex.match(text).hasMatch())
            text.prepend(u'#');
        const QColor parsed = QColor::fromString(text);
        // A colour that cannot be read leaves the square untinted and is no fault, since it
        // changes nothing in the grading.
        if (!parsed.isValid())
            return std::nullopt;
        // rgb() carries the opacity in its top byte; the mask leaves just 0xRRGGBB.
        return std::uint32_t(parsed.rgb() & 0xFFFFFF);
    }

    // The style's bars ("barred": any of T, R, B, L), each kept on the
    // right or bottom edge of the square it lies on.
    void readBars(const QJsonObject &style, int row, int column)
    {
        // A bar between two squares may be given by either of them. A left bar on column 3 is
        // stored as the right bar of column 2, so gridWords has one place to look. Bars are set
        // here and not cleared, so a neighbour's style cannot undo one.
        const QString barred = style[QLatin1String("barred")].toString().toUpper();
        if (barred.contains(u'R'))
            crossword_.at(row, column).barRight = true;
        if (barred.contains(u'B'))
            crossword_.at(row, column).barBelow = true;
        // On the grid's left or top edge there is no neighbour to hold the bar, and none is
        // needed, as a word starts there anyway.
        if (barred.contains(u'L') && column > 0)
            crossword_.at(row, column - 1).barRight = true;
        if (barred.contains(u'T') && row > 0)
            crossword_.at(row - 1, column).barBelow = true;
    }

    // Fills the squares' openness, numbers, styles and given letters. When the rows do not fit the
    // dimensions it leaves the squares as they were made, and the steps after it still run.
    void readPuzzle()
    {
        const QJsonValue puzzle = root_[QLatin1String("puzzle")];
        if (!rowsOf(puzzle, "puzzle"))
            return;
        const QJsonArray rows = puzzle.toArray();
        // The limit on faults is tested between rows, so a row once begun is read to its end.
        for (int row = 0; row < crossword_.height && !enoughFaults(faults_); ++row) {
            const QJsonArray squares = rows.at(row).toArray();  // once a row, not once a square
            for (int column = 0; column < crossword_.width; ++column) {
                QJsonValue entry = squares.at(column);
                Square &square = crossword_.at(row, column);
                if (entry.isObject()) {
                    const QJsonObject object = entry.toObject();
                    const QJsonObject style = styleOf(object[QLatin1String("style")]);
                    square.keyword = highlighted(style);
                    square.tint = tintOf(style);
                    readBars(style, row, column);
                    square.given = object[QLatin1String("value")].toString().trimmed();
                    // An object wraps the square's real content in "cell", which then goes through
                    // the same tests as a bare entry. An absent "cell" means an ordinary empty
                    // square, whereas an explicit null means no square.
                    entry = object[QLatin1String("cell")];
                    if (entry.isUndefined())
                        entry = QJsonValue(empty_);
                }
                if (entry.isNull())
                    continue;  // a void square: no cell at all
                const QString text = scalarText(entry);
                square.block = text == block_;
                if (square.block)
                    continue;
                // Set before the number is looked at, so that a square with a bad number still
                // takes part in words and needs an answer.
                square.open = true;
                // "0" means no number as long as the file names no other empty marker. If it names
                // "_", a "0" falls through and is reported as a bad number.
                if (text == empty_ || text.isEmpty())
                    continue;
                bool isNumber = false;
                // Text that is not a number leaves 0, which the rest of the reader takes as
                // unnumbered.
                square.number = text.toInt(&isNumber);
                if (!isNumber || square.number < 1 || square.number > 999)
                    fault(cellPlace(row + 1, column + 1),
                          QStringLiteral("номер клетки «%1» — не число от 1 до 999").arg(text));
            }
        }
    }

    // Needs readPuzzle first, since it asks for an answer just where a square is open. A missing
    // solution is a fault that does not stop the reading, so the clues are checked all the same.
    void readSolution()
    {
        const QJsonValue solution = root_[QLatin1String("solution")];
        if (solution.isUndefined()) {
            fault({}, QStringLiteral("нет ответов (поле solution): без них нечего проверять"));
            return;
        }
        if (!rowsOf(solution, "solution"))
            return;
        const QJsonArray rows = solution.toArray();
        for (int row = 0; row < crossword_.height && !enoughFaults(faults_); ++row) {
            const QJsonArray squares = rows.at(row).toArray();
            for (int column = 0; column < crossword_.width; ++column) {
                QJsonValue entry = squares.at(column);
                // An object without "value" comes out as an absent value, then as empty text, and
                // is reported below like any other missing answer.
                if (entry.isObject())
                    entry = entry.toObject()[QLatin1String("value")];
                Square &square = crossword_.at(row, column);
                const QString letter = entry.isNull() ? QString() : scalarText(entry).trimmed();
                // What the solution holds for blocks and void squares is passed over, so files may
                // write null, the block marker or anything else there.
                if (!square.open)
                    continue;
                // The tests go from missing to malformed, so a square gets one fault at most, and
                // its letter is stored when all of them pass. The block marker in an open square
                // counts as missing, and "АБ" fails as two letters.
                if (letter.isEmpty() || letter == block_)
                    fault(cellPlace(row + 1, column + 1), QStringLiteral("у клетки нет ответа в solution"));
                else if (letter.size() != 1 || !letter.front().isLetter())
                    fault(cellPlace(row + 1, column + 1),
                          QStringLiteral("ответ «%1» — не одна буква: в клетку вписывают ровно одну").arg(letter));
                else if (const QString letters = oneCellLettersFault(letter); !letters.isEmpty())
                    fault(cellPlace(row + 1, column + 1), letters);
                else
                    square.letter = letter;
            }
        }
    }

    // The binary search needs numbers_ filled and sorted, which readClues does before it reads the
    // first clue.
    bool numbered(int number) const { return std::binary_search(numbers_.begin(), numbers_.end(), number); }

    // The pointer leads into crossword_.words and is void once the words are made again; null
    // means that no word of this direction carries the number.
    const Word *wordOf(int number, bool across) const
    {
        for (const Word &word : crossword_.words)
            if (word.number == number && word.across == across)
                return &word;
        return nullptr;
    }

    // A grid that numbers no square at all is numbered as crossword grids
    // are: each square that starts a word, in reading order.
    void numberIfUnnumbered()
    {
        // A single number anywhere is taken as the file's own numbering, and then squares without
        // one stay without.
        for (const Square &square : crossword_.squares)
            if (square.number)
                return;
        std::vector<int> starts;
        for (const Word &word : crossword_.words)
            starts.push_back(word.squares.front());
        // Sorted indexes are in reading order, since an index grows along the row and then down. A
        // square that starts both an across and a down word appears twice, and gets one number:
        // starts 0, 3, 0 become 0, 3, numbered 1 and 2.
        std::sort(starts.begin(), starts.end());
        starts.erase(std::unique(starts.begin(), starts.end()), starts.end());
        for (std::size_t i = 0; i < starts.size(); ++i)
            crossword_.squares[std::size_t(starts[i])].number = int(i + 1);
        // Each word holds a copy of its first square's number and the list is ordered by it, so
        // both are out of date until the words are made again.
        crossword_.words = gridWords(crossword_);
    }

    // The words a clue goes on into ("continued": [{"direction": "Down",
    // "number": 2}]): they show a reference to it instead of a clue.
    void readContinuations(const QJsonObject &clue, int number, bool across)
    {
        for (const QJsonValue &next : clue[QLatin1String("continued")].toArray()) {
            // The direction may carry a heading after a colon, as the clue lists' keys do:
            // "Down:Вниз" counts as "Down". An entry with another direction or without a whole
            // number is left out and raises no fault.
            const QString direction = next[QLatin1String("direction")].toString().section(u':', 0, 0);
            bool isNumber = false;
            const int to = scalarText(next[QLatin1String("number")]).toInt(&isNumber);
            if (isNumber && (direction == QLatin1String("Across") || direction == QLatin1String("Down")))
                continuations_.push_back({to, direction == QLatin1String("Across"), number, across});
        }
    }

    // Takes a clue as a pair [number, text] or as an object. Anything else, such as a bare text,
    // leaves the number empty and ends in the fault about a missing number. A clue with an empty
    // text is let through, for fillMissingClues to complete.
    void readClue(const QJsonValue &entry, bool across)
    {
        Clue clue{0, across, {}, {}};
        QJsonValue number;
        if (entry.isArray()) {
            number = entry[0];
            clue.text = scalarText(entry[1]);
        } else if (entry.isObject()) {
            const QJsonObject object = entry.toObject();
            number = object[QLatin1String("number")];
            clue.text = scalarText(object[QLatin1String("clue")]);
            // The place is worked out when a fault needs it, so the number has to be read before
            // this call.
            checkExtensionNames(object, {QStringLiteral("picture")},
                                [&] { return cluePlace(scalarText(number).toInt(), across); });
            clue.picture = object[extension("picture")].toString();
            const QString enumeration = scalarText(object[QLatin1String("enumeration")]).trimmed();
            // The lengths of the answer are shown when the file asks for them: a clue «Река» with
            // the enumeration 4 becomes «Река (4)».
            if (root_[QLatin1String("showenumerations")].toBool() && !enumeration.isEmpty())
                clue.text += QStringLiteral(" (%1)").arg(enumeration);
            bool isNumber = false;
            // Links are noted by number alone, before this clue itself is matched to the grid,
            // because the words they lead to are looked up later, in fillMissingClues.
            if (const int from = scalarText(number).toInt(&isNumber); isNumber)
                readContinuations(object, from, across);
        }
        bool isNumber = false;
        clue.number = scalarText(number).toInt(&isNumber);
        clue.text = plainText(clue.text).simplified();
        // Named only for a fault: most clues have none.
        const auto place = [&] {
            return isNumber ? cluePlace(clue.number, across) : QStringLiteral("вопрос «%1»").arg(scalarText(number));
        };
        // Numbers below 1 must stop here: numbers_ also holds the 0 of each unnumbered open
        // square, so a clue numbered 0 would otherwise be found in the grid.
        if (!isNumber || clue.number < 1) {
            fault(place(), QStringLiteral("у вопроса нет номера клетки, с которой начинается ответ"));
            return;
        }
        // Asked before the word is looked for, so that the teacher can tell a number missing from
        // the grid from one whose square starts no word in this direction.
        if (!numbered(clue.number)) {
            fault(place(), QStringLiteral("в сетке нет клетки с номером %1").arg(clue.number));
            return;
        }
        if (!wordOf(clue.number, across)) {
            fault(place(), QStringLiteral("в клетке с номером %1 не начинается слово %2")
                               .arg(clue.number)
                               .arg(across ? QStringLiteral("по горизонтали") : QStringLiteral("по вертикали")));
            return;
        }
        crossword_.clues.push_back(std::move(clue));
    }

    void readClues()
    {
        // The numbers the open squares carry, for each clue to find its own
        // without going through the grid.
        for (const Square &square : crossword_.squares)
            if (square.open)
                numbers_.push_back(square.number);
        std::sort(numbers_.begin(), numbers_.end());
        const QJsonObject clues = root_[QLatin1String("clues")].toObject();
        // Faults stop both this loop and the one over each list, so a file that is wrong
        // throughout does not bury the teacher in messages.
        for (auto it = clues.begin(); it != clues.end() && !enoughFaults(faults_); ++it) {
            const QString direction = it.key().section(u':', 0, 0);
            // Everything after the first colon is the heading, later colons included:
            // "Across:Слова: часть 1" gives «Слова: часть 1».
            const QString heading = plainText(it.key().section(u':', 1)).trimmed();
            const bool across = direction == QLatin1String("Across");
            if (!across && direction != QLatin1String("Down")) {
                fault({}, QStringLiteral("вопросы «%1» не поддерживаются: программа читает только Across и Down")
                              .arg(it.key()));
                continue;
            }
            if (!heading.isEmpty())
                (across ? crossword_.acrossHeading : crossword_.downHeading) = heading;
            const QJsonArray list = it.value().toArray();
            for (qsizetype i = 0; i < list.size() && !enoughFaults(faults_); ++i)
                readClue(list.at(i), across);
        }
        // Must come before fillMissingClues, which adds a line for each numbered word and would
        // hide that the file had none. With other faults present the empty list may be just their
        // result, so it is not reported as well.
        if (faults_.empty() && crossword_.clues.empty()) {
            fault({}, QStringLiteral(
                          "в файле нет ни одного вопроса (clues): кроссворды без вопросов программа не показывает"));
            return;
        }
        fillMissingClues();
        // Lines that fillMissingClues added stand at the end until this puts them among the
        // others, in the same order as gridWords gives the words.
        std::stable_sort(crossword_.clues.begin(), crossword_.clues.end(), [](const Clue &a, const Clue &b) {
            return a.across != b.across ? a.across : a.number < b.number;
        });
    }

    // A value of this program's own fields as it is written in the file.
    static QString written(const QJsonValue &value)
    {
        // A JSON document holds an array or an object but no bare value, so the value is wrapped
        // in an array and the brackets are cut off: ["да"] becomes "да", quotes included. The
        // quotes let a message tell "true" the text from true.
        return QString::fromUtf8(QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact)).chopped(1).mid(1);
    }

    // Every name under this program's prefix is one it reads: a slip
    // («…:Marks») would otherwise be passed over without a word. The place
    // is a function, called only for a fault.
    template <typename Place>
    void checkExtensionNames(const QJsonObject &object, const QStringList &known, const Place &place)
    {
        const QString prefix = QString::fromLatin1(extensionPrefix);
        for (auto it = object.begin(); it != object.end(); ++it) {
            // A key shorter than the prefix gives an empty name here, which does no harm, as the
            // next test passes such keys over.
            const QString name = it.key().mid(prefix.size());
            if (!it.key().startsWith(prefix) || known.contains(name))
                continue;
            // With a near match the message suggests that one name; without it, the message lists
            // all the names allowed in this object.
            const QString meant = closestName(name, known);
            QStringList fields;
            for (const QString &field : known)
                fields << prefix + field;
            fault(place(), meant.isEmpty()
                               ? QStringLiteral("нет поля «%1»: здесь бывают %2").arg(it.key(), listOfValues(fields))
                               : QStringLiteral("нет поля «%1» — может быть, «%2»?").arg(it.key(), prefix + meant));
        }
    }

    // A text field: absent, or text in quotes.
    QString textField(const char *name)
    {
        // A value of another type is reported and then read as empty text, so callers need no test
        // of their own.
        const QJsonValue value = root_[extension(name)];
        if (!value.isUndefined() && !value.isString())
            fault(extension(name), QStringLiteral("нужен текст в кавычках, а не %1").arg(written(value)));
        return value.toString();
    }

    // A yes-or-no field: absent (no), true or false.
    bool flagField(const char *name)
    {
        // Any other type is reported and counts as no, even "true" in quotes.
        const QJsonValue value = root_[extension(name)];
        if (!value.isUndefined() && !value.isBool())
            fault(extension(name), QStringLiteral("бывает true или false, а не %1").arg(written(value)));
        return value.toBool(false);
    }

    // Crossword editors save every answer in capitals: where case matters,
    // no pupil typing small letters could be right, so such a solution is
    // refused rather than read as demanding capitals everywhere.
    void checkSolutionCase()
    {
        bool anyCapital = false;
        bool anySmall = false;
        for (const Square &square : crossword_.squares)
            for (QChar c : square.letter) {
                anyCapital = anyCapital || c.isUpper();
                anySmall = anySmall || c.isLower();
            }
        // К, О, Т is refused, while К, о, т passes, since one small letter shows that the capitals
        // were chosen. Squares without an answer add nothing, so a solution that failed to load
        // brings no second fault here.
        if (anyCapital && !anySmall)
            fault(extension("case_matters"),
                  QStringLiteral("все ответы в solution написаны заглавными буквами, а при case_matters: true ученику "
                                 "пришлось бы вписывать заглавные; напишите ответы строчными (заглавными — только "
                                 "нужные заглавные буквы) или уберите case_matters"));
    }

    // Every numbered word shows a line in the clue list: its clue; where
    // another clue goes on into it, a reference to that one; else a mark
    // that it has none, which the teacher is told of.
    void fillMissingClues()
    {
        const auto direction = [](bool across) {
            return across ? QStringLiteral("по горизонтали") : QStringLiteral("по вертикали");
        };
        for (const Word &word : crossword_.words) {
            // Happens where the file numbers some squares but not the one this word starts in. No
            // clue can name such a word, so it gets a remark and no line in the list.
            if (word.number <= 0) {
                // Turns the index back into a row and column counted from 1: in a grid 10 wide,
                // index 13 is row 2, column 4.
                const int row = word.squares.front() / crossword_.width + 1;
                const int column = word.squares.front() % crossword_.width + 1;
                crossword_.remarks.push_back(
                    {cellPlace(row, column),
                     QStringLiteral("слово %1 отсюда без номера и вопроса").arg(direction(word.across))});
                continue;
            }
            auto clue = std::find_if(crossword_.clues.begin(), crossword_.clues.end(),
                                     [&](const Clue &c) { return c.number == word.number && c.across == word.across; });
            // A clue with a text of its own keeps it, even when another clue goes on into the same
            // word.
            if (clue != crossword_.clues.end() && !clue->text.isEmpty())
                continue;
            // Inserting may move the whole list, so the iterator is taken anew. A clue that was
            // there with an empty text is not replaced but filled in below, and so keeps its
            // picture.
            if (clue == crossword_.clues.end())
                clue = crossword_.clues.insert(crossword_.clues.end(), Clue{word.number, word.across, {}, {}});
            const auto from = std::find_if(continuations_.begin(), continuations_.end(), [&](const Continuation &c) {
                return c.number == word.number && c.across == word.across;
            });
            // Where several clues lead into the word, the first one read is named, for example
            // «см. 5 по вертикали».
            if (from != continuations_.end()) {
                clue->text = QStringLiteral("см. %1 %2").arg(from->fromNumber).arg(direction(from->fromAcross));
            } else {
                clue->text = QStringLiteral("(без вопроса)");
                // A remark and not a fault: the crossword can still be shown and graded without
                // this clue.
                crossword_.remarks.push_back(
                    {cluePlace(word.number, word.across),
                     QStringLiteral("у слова нет вопроса; в списке вопросов оно стоит как «(без вопроса)»")});
            }
        }
    }

    void readExtensions()
    {
        // Each field read below must also be named in this list, or a file that uses it correctly
        // is reported as having an unknown field.
        checkExtensionNames(root_,
                            {QStringLiteral("counts"), QStringLiteral("marks"), QStringLiteral("grade_caption"),
                             QStringLiteral("picture"), QStringLiteral("case_matters"), QStringLiteral("yo_is_ye"),
                             QStringLiteral("across_heading"), QStringLiteral("down_heading"),
                             QStringLiteral("restart_caption"), QStringLiteral("show_mistakes"),
                             QStringLiteral("free_variant"), QStringLiteral("free_answers")},
                            [] { return QString(); });
        const QJsonValue counts = root_[extension("counts")];
        // Without the field the crossword keeps the way of counting it was made with.
        if (!counts.isUndefined()) {
            const QString text = counts.toString();
            if (text == QLatin1String("cells"))
                crossword_.counting = Counting::EveryCell;
            else if (text == QLatin1String("keyword"))
                crossword_.counting = Counting::KeywordCells;
            else if (text == QLatin1String("words"))
                crossword_.counting = Counting::WholeWords;
            else
                fault(extension("counts"),
                      QStringLiteral("«%1» — не cells, keyword или words").arg(scalarText(counts)));
        }
        const QJsonValue marksValue = root_[extension("marks")];
        const QJsonObject marks = marksValue.toObject();
        // The order of the bands does not matter here, as gradingPolicy sorts them before use.
        for (auto it = marks.begin(); it != marks.end() && !enoughFaults(faults_); ++it) {
            QString problem;
            if (const auto band = readMarkBand(it.key(), scalarText(it.value()), problem))
                crossword_.marks.push_back(*band);
            else
                fault(extension("marks"), problem);
        }
        // A value that is not an object gave an empty one above, so the loop added nothing and
        // this is its one fault. An empty pair of brackets is refused too, while leaving the field
        // out makes gradingPolicy use the default marks.
        if (!marksValue.isUndefined() && !marksValue.isObject())
            fault(extension("marks"),
                  QStringLiteral("оценки пишут в фигурных скобках: {\"5\": \"90%\", \"4\": \"70%\", …}, а не %1")
                      .arg(written(marksValue)));
        else if (!marksValue.isUndefined() && marks.isEmpty())
            fault(extension("marks"), QStringLiteral("оценок нет"));
        // A blank caption leaves the default in place. The restart caption below differs: once the
        // field is there, even a blank text replaces what was set.
        if (const QString caption = textField("grade_caption").trimmed(); !caption.isEmpty())
            crossword_.gradeCaption = caption;
        if (root_.contains(extension("restart_caption")))
            crossword_.restartCaption = textField("restart_caption").trimmed();
        crossword_.showMistakes = flagField("show_mistakes");
        crossword_.picture = textField("picture");
        crossword_.caseMatters = flagField("case_matters");
        crossword_.yoIsYe = flagField("yo_is_ye");
        if (crossword_.caseMatters)
            checkSolutionCase();
        // A negative number, a fraction or a value of another type becomes 0 and raises no fault.
        crossword_.freeVariant = std::max(0, root_[extension("free_variant")].toInt(0));
        // An entry that is not text becomes an empty one instead of being skipped, so the answers
        // after it keep their positions.
        for (const QJsonValue &answer : root_[extension("free_answers")].toArray())
            crossword_.freeAnswers << answer.toString();
        // Headings of the clue lists, kept here so that the lists' own keys
        // stay the plain Across and Down every reader knows.
        for (auto [name, heading] : {std::pair{"across_heading", &crossword_.acrossHeading},
                                     std::pair{"down_heading", &crossword_.downHeading}})
            if (const QString text = plainText(textField(name)).trimmed(); !text.isEmpty())
                *heading = text;
    }

    const QJsonObject &root_;
    FileFaults &faults_;
    Crossword crossword_;
    QString block_;
    QString empty_;
    // Clue 5 down going on into 2 across is kept as number 2, across true, fromNumber 5,
    // fromAcross false.
    struct Continuation {
        int number;  // the word the clue goes on into
        bool across;
        int fromNumber;  // the clue's own word
        bool fromAcross;
    };
    // Filled while the clues are read and searched by fillMissingClues, in the order the file
    // gives them.
    std::vector<Continuation> continuations_;
    std::vector<int> numbers_;  // of the open squares, sorted (readClues)
};

}  // namespace

// Each check relies on the one before: the wrapper must be blanked before parsing, and keys are
// compared in text already known to be JSON. Any failure here gives an empty crossword and adds a
// fault, so callers have to look at the faults and not at the result.
Crossword readIpuz(const QString &text, FileFaults &faults)
{
    // The parser counts its error offsets in UTF-8 bytes, so the faults are placed with these same
    // bytes and not with the QString, where a Cyrillic letter is one unit instead of two bytes.
    QByteArray utf8 = text.toUtf8();
    if (!unwrap(utf8, faults))
        return {};
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(utf8, &error);
    if (error.error != QJsonParseError::NoError) {
        faults.push_back(jsonSyntaxFault(utf8, error));
        return {};
    }
    // Looked for in the text, because the parsed object no longer shows that a key stood there
    // twice.
    if (const auto repeated = firstRepeatedKey(utf8)) {
        faults.push_back(syntaxFault(
            utf8, int(repeated->offset),
            QStringLiteral("поле «%1» записано второй раз: JSON оставил бы только одно из двух").arg(repeated->name)));
        return {};
    }
    if (!document.isObject()) {
        faults.push_back({{}, QStringLiteral("файл ipuz — это один объект JSON в фигурных скобках")});
        return {};
    }
    // Kept in a variable of its own because the reader holds a reference to it throughout read().
    const QJsonObject root = document.object();
    return IpuzReader(root, faults).read();
}

}  // namespace quiz::quizfile
