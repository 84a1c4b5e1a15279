/*
 * Turns a crossword into ipuz text by joining strings, with Qt's JSON classes used for single
 * values and for the settings object. IpuzWriter appends one field after another to a shared
 * buffer: the two grids cell by cell, then the clue lists, then the settings under the project's
 * prefix. The word steps collected at construction decide where the puzzle grid gets bars that the
 * squares themselves do not ask for. Joining by hand fixes the order of the standard fields and
 * the line layout, which a QJsonObject with its sorted keys would not keep.
 */
#include "quizfile/ipuz_writer.h"

#include "quizfile/ipuz_reader.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

#include <set>

namespace quiz::quizfile {

namespace {

// One JSON value in its compact form: "текст" with its quotes and escapes, 5, true.
QByteArray json(const QJsonValue &value)
{
    // QJsonDocument takes an object or a list at its top, so the value travels in a list of one
    // and the brackets are cut off: 5 becomes [5], then 5 again.
    const QByteArray array = QJsonDocument(QJsonArray{value}).toJson(QJsonDocument::Compact);
    return array.mid(1, array.size() - 2);
}

// Clue texts and the title are HTML to ipuz readers, this one included:
// what would read as markup or an entity is written as an entity.
QString html(const QString &text)
{
    QString escaped = text;
    // The ampersand goes first: replaced later, it would hit the entities just written and turn
    // "<" into "&amp;lt;".
    escaped.replace(u'&', QStringLiteral("&amp;")).replace(u'<', QStringLiteral("&lt;")).replace(u'>', QStringLiteral("&gt;"));
    return escaped;
}

// Pairs of squares (first index, second index) that follow each other in
// one of the crossword's words.
std::set<std::pair<int, int>> wordSteps(const Crossword &crossword)
{
    std::set<std::pair<int, int>> steps;
    // The pairs keep the word's direction: squares 4, 5, 6 give (4, 5) and (5, 6) but not (5, 4).
    // A word of one square or none adds nothing.
    for (const Word &word : crossword.words)
        for (std::size_t i = 1; i < word.squares.size(); ++i)
            steps.insert({word.squares[i - 1], word.squares[i]});
    return steps;
}

// Serves a single write: the text gathers in out_ and is not cleared, so a second write() would
// append to the first. The crossword is held by reference and must outlive the writer.
class IpuzWriter {
public:
    explicit IpuzWriter(const Crossword &crossword) : crossword_(crossword), steps_(wordSteps(crossword)) {}

    QByteArray write()
    {
        out_ += "{\n";
        field("version", "\"http://ipuz.org/v2\"");
        field("kind", "[\"http://ipuz.org/crossword#1\"]");
        if (!crossword_.title.isEmpty())
            field("title", json(html(crossword_.title)));
        field("dimensions", QByteArrayLiteral("{\"width\": ") + QByteArray::number(crossword_.width)
                                + ", \"height\": " + QByteArray::number(crossword_.height) + '}');
        grid("puzzle", [this](int row, int column) { return puzzleCell(row, column); });
        grid("solution", [this](int row, int column) { return solutionCell(row, column); });
        clues();
        // QJsonObject iterates its keys in sorted order, so the order of the inserts in settings()
        // does not show in the output.
        const QJsonObject settings = this->settings();
        for (auto it = settings.begin(); it != settings.end(); ++it)
            field(QString::fromLatin1(extensionPrefix) + it.key(), json(it.value()));
        // Each field ends in a comma and a line break, two bytes. Fields such as "version" are
        // written unconditionally, so there is a comma to cut even for an empty crossword.
        out_.chop(2);  // the last field's comma
        out_ += "\n}\n";
        return out_;
    }

private:
    // The value must already be JSON; only the name is quoted here.
    void field(const QString &name, const QByteArray &value)
    {
        out_ += "  " + json(name) + ": " + value + ",\n";
    }

    // Calls cell(row, column) from left to right, row by row, and puts each result in as finished
    // JSON.
    template <typename Cell>
    void grid(const char *name, Cell cell)
    {
        QByteArray rows = "[\n";
        for (int row = 0; row < crossword_.height; ++row) {
            rows += "    [";
            for (int column = 0; column < crossword_.width; ++column)
                rows += (column ? ", " : "") + cell(row, column);
            rows += row + 1 < crossword_.height ? "],\n" : "]\n";
        }
        field(QString::fromLatin1(name), rows + "  ]");
    }

    // Whether the square at index has a bar before the next one that way:
    // both open, and in no word one after the other.
    bool barTo(int index, int next) const
    {
        // Only the second square is tested here, as puzzleCell has already returned for a first
        // one that is not open. The caller also makes sure that next lies inside the grid.
        return crossword_.squares[std::size_t(next)].open && !steps_.contains({index, next});
    }

    // Picks the shortest form that holds what the square has: "#" for a block, null for one that
    // is not open, a bare number, or an object such as {"cell": 3, "style": {"barred": "R"}}.
    QByteArray puzzleCell(int row, int column) const
    {
        const Square &square = crossword_.at(row, column);
        if (square.block)
            return "\"#\"";
        if (!square.open)
            return "null";
        // In a grid 5 wide, row 1, column 2 is index 7, with 8 to its right and 12 below.
        const int index = row * crossword_.width + column;
        QByteArray barred;
        // The edge test must come first: in the last column index + 1 is the first square of the
        // next row, and under the last row there is no square at all. A bar set on the square
        // itself is written whatever the words say.
        if (column + 1 < crossword_.width && (square.barRight || barTo(index, index + 1)))
            barred += 'R';
        if (row + 1 < crossword_.height && (square.barBelow || barTo(index, index + crossword_.width)))
            barred += 'B';
        const QByteArray number = QByteArray::number(square.number);
        if (!square.keyword && barred.isEmpty() && square.given.isEmpty())
            return number;
        QByteArray cell = "{\"cell\": " + number;
        if (square.keyword || !barred.isEmpty()) {
            QByteArrayList style;
            if (square.keyword)
                style << "\"highlight\": true";
            if (!barred.isEmpty())
                style << "\"barred\": \"" + barred + '"';
            cell += ", \"style\": {" + style.join(", ") + '}';
        }
        if (!square.given.isEmpty())
            cell += ", \"value\": " + json(square.given);
        return cell + '}';
    }

    QByteArray solutionCell(int row, int column) const
    {
        const Square &square = crossword_.at(row, column);
        if (square.block)
            return "\"#\"";
        return square.open ? json(square.letter) : QByteArray("null");
    }

    void clues()
    {
        // Clues keep their order within a direction. A direction without clues is left out; with
        // no clues at all the field is still written, as an empty object.
        QByteArrayList lists;
        for (const bool across : {true, false}) {
            QByteArrayList entries;
            for (const Clue &clue : crossword_.clues)
                if (clue.across == across)
                    entries << "      " + clueEntry(clue);
            if (!entries.isEmpty())
                lists << QByteArray(across ? "    \"Across\": [\n" : "    \"Down\": [\n") + entries.join(",\n") + "\n    ]";
        }
        field("clues", "{\n" + lists.join(",\n") + "\n  }");
    }

    static QByteArray clueEntry(const Clue &clue)
    {
        const QByteArray number = QByteArray::number(clue.number);
        const QByteArray text = json(html(clue.text));
        // The short pair has no room for a picture, so a clue with one becomes an object. The
        // picture is written as it stands, without the HTML escaping that the text gets.
        if (clue.picture.isEmpty())
            return '[' + number + ", " + text + ']';
        return "{\"number\": " + number + ", \"clue\": " + text + ", "
               + json(QString::fromLatin1(extensionPrefix) + QStringLiteral("picture")) + ": " + json(clue.picture) + '}';
    }

    // What the format does not say, where it differs from what a reader
    // assumes when the field is missing.
    QJsonObject settings() const
    {
        // A fresh Crossword supplies the defaults to compare with, so they need not be repeated
        // here.
        const Crossword defaults;
        QJsonObject settings;
        if (crossword_.counting == Counting::KeywordCells)
            settings.insert(QStringLiteral("counts"), QStringLiteral("keyword"));
        else if (crossword_.counting == Counting::WholeWords)
            settings.insert(QStringLiteral("counts"), QStringLiteral("words"));
        if (!crossword_.marks.empty()) {
            QJsonObject marks;
            // A share becomes text, "90%", and points a number, 22, which keeps the two apart in
            // the file. The object sorts by mark, so the order of the bands is not kept.
            for (const MarkBand &band : crossword_.marks)
                marks.insert(band.mark, band.percent ? QJsonValue(QString::number(band.least) + u'%') : QJsonValue(band.least));
            settings.insert(QStringLiteral("marks"), marks);
        }
        if (crossword_.gradeCaption != defaults.gradeCaption)
            settings.insert(QStringLiteral("grade_caption"), crossword_.gradeCaption);
        if (!crossword_.picture.isEmpty())
            settings.insert(QStringLiteral("picture"), crossword_.picture);
        if (crossword_.caseMatters)
            settings.insert(QStringLiteral("case_matters"), true);
        if (crossword_.yoIsYe)
            settings.insert(QStringLiteral("yo_is_ye"), true);
        // The free answers go out only together with a variant number above zero.
        if (crossword_.freeVariant > 0) {
            settings.insert(QStringLiteral("free_variant"), crossword_.freeVariant);
            settings.insert(QStringLiteral("free_answers"), QJsonArray::fromStringList(crossword_.freeAnswers));
        }
        if (crossword_.acrossHeading != defaults.acrossHeading)
            settings.insert(QStringLiteral("across_heading"), html(crossword_.acrossHeading));
        if (crossword_.downHeading != defaults.downHeading)
            settings.insert(QStringLiteral("down_heading"), html(crossword_.downHeading));
        return settings;
    }

    const Crossword &crossword_;
    const std::set<std::pair<int, int>> steps_;
    QByteArray out_;
};

}  // namespace

QByteArray writeIpuz(const Crossword &crossword)
{
    return IpuzWriter(crossword).write();
}

}  // namespace quiz::quizfile
