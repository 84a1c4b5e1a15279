// Quiz files as teachers write them: good files of both kinds and in every
// encoding a teacher's editor writes become the quiz they describe; each bad
// one is refused with the message that names the file and the place; the
// file's choices for grading hold in the live window; the largest grid fits
// a small screen; and the weather riddles written as a word list grade
// exactly as the built-in quiz does.

#include "live_window.h"
#include "quizfile/form_layout.h"
#include "quizfile/picture_store.h"
#include "quizfile/quiz_document.h"
#include "quizfile/text_decoding.h"
#include "weather_riddles.h"
#include "widgets/fault_box.h"

#include <QAbstractScrollArea>
#include <QBuffer>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScopeGuard>
#include <QScreen>
#include <QTimer>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QLabel>
#include <QRandomGenerator>
#include <QRegularExpression>
#include <QScrollBar>
#include <QStringDecoder>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <cmath>

using namespace quiz;
using namespace quiz::quizfile;
using namespace quiz::testing;

// Declared before the fixtures: moc loses its way in raw string literals.
class QuizFileTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    // Qt Test runs each private slot as a test of its own, in the order declared here. A slot
    // whose name ends in _data is not a test: it fills the table for the slot of the same name
    // without the ending, and that slot then runs once for each row, so the two names have to
    // change together.
    void readsGoodFiles_data();
    void readsGoodFiles();
    void barsEndWholeWords();
    void readsWhatRealFilesCarry_data();
    void readsWhatRealFilesCarry();
    void choosesTheReader_data();
    void choosesTheReader();
    void readsEveryEncoding_data();
    void readsEveryEncoding();
    void refusesBadFiles_data();
    void refusesBadFiles();
    void namesWhyAFileDoesNotOpen_data();
    void namesWhyAFileDoesNotOpen();
    void decodesWindows1251AsTheSystemDoes();
    void opensEveryExample_data();
    void opensEveryExample();
    void manyFaultsAreToldInBrief_data();
    void manyFaultsAreToldInBrief();
    void faultBoxFitsTheScreen();
    void takesPicturesOnlyFromItsFolder_data();
    void takesPicturesOnlyFromItsFolder();
    void gradesAsTheFileSays_data();
    void gradesAsTheFileSays();
    void largestGridFitsASmallScreen_data();
    void largestGridFitsASmallScreen();
    void picturesFitBesideTheClues_data();
    void picturesFitBesideTheClues();
    void picturesKeepTheirColoursWhenSmaller();
    void photographsStandAsTaken();
    void bottomRowFitsEveryCaption_data();
    void bottomRowFitsEveryCaption();
    void cluesAreNeverCut_data();
    void cluesAreNeverCut();
    void weatherFileGradesAsTheBuiltInQuiz();
    void keywordCellsShowBeforeTyping();
    void playsAFreeFormList_data();
    void playsAFreeFormList();
};

namespace {

// A small keyword crossword: the keyword "кот" down, three answers across.
const QString catWords = QStringLiteral("# кошачий кроссворд\n"
                                        "// три ответа\n"
                                        "Название: Кот\n"
                                        "Ключевое слово: кот\n"
                                        "\n"
                                        "  рак — Ходит задом наперёд.  \n"
                                        "сон -Бывает ночью.\n"
                                        "мост – Через реку.\n");

// A 4 x 4 ipuz crossword: зима and торт across, зонт and аист down.
QString seasons(const QString &extra = {}, const QString &clues = {})
{
    return QStringLiteral(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
"title": "Зима", "dimensions": {"width": 4, "height": 4},
"puzzle": [[1, 0, 0, {"cell": 2, "style": {"highlight": true}}], [0, "#", "#", 0], [0, null, "#", 0], [3, 0, 0, 0]],
"solution": [["З", "И", "М", "А"], ["О", "#", "#", "И"], ["Н", null, "#", "С"], ["Т", "О", "Р", "Т"]],
"clues": {%1}%2})")
        .arg(clues.isEmpty()
                 ? QStringLiteral(R"("Across": [[1, "Время года"], {"number": 3, "clue": "<b>Угощение</b>"}],
"Down:Сверху вниз": [[1, "От дождя"], [2, "Птица"]])")
                 : clues,
             extra.isEmpty() ? QString() : QStringLiteral(", ") + extra);
}

// Returns void because QVERIFY leaves the function with a plain return. A failed write is recorded
// as a failure of the running test, but only this helper is left: the caller goes on to its next
// statement.
void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size());
}

// The CRC-32 that PNG chunks carry, worked out bit by bit without a table. The register starts as
// all ones and is inverted at the end, so empty input gives 0. pngHeader() needs right checksums,
// or its files would be turned down for a bad chunk rather than for what their headers promise.
quint32 crc32(const QByteArray &bytes)
{
    quint32 crc = 0xFFFFFFFFu;
    for (const char byte : bytes) {
        // Plain char may be signed. Without the cast, a byte from 0x80 up would be widened with
        // ones and would change the upper 24 bits of the register too.
        crc ^= quint8(byte);
        // Eight steps, one for each bit, lowest bit first. 0u - (crc & 1u) is a mask: all ones
        // when the bit about to be shifted out is 1, and zero when it is 0, so the polynomial is
        // mixed in just for a 1 without a branch.
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
    }
    return ~crc;
}

// The start of a PNG file: its signature and header, no pixels.
QByteArray pngHeader(quint32 width, quint32 height, char bitDepth, char colourType)
{
    // The chunk is gathered as type and data together, without its length, because that is the
    // stretch a PNG checksum covers. Here it is 4 bytes of type and 13 of data: two sides of 4
    // bytes, the depth, the colour type and three zeros.
    QByteArray chunk("IHDR");
    // PNG numbers have their highest byte first, hence shifts of 24, 16, 8 and 0. A width of 4000
    // is 0x0FA0 and is written 00 00 0F A0.
    for (const quint32 side : {width, height})
        for (int shift = 24; shift >= 0; shift -= 8)
            chunk += char(side >> shift);
    chunk += bitDepth;
    chunk += colourType;
    // Compression, filter and interlace methods, 0 in each: the ordinary deflate, the standard
    // filters and no interlacing.
    chunk += QByteArray(3, '\0');
    // The length 12 has to be given, since the literal holds zero bytes and a constructor that
    // looks for the end of a string would stop at the first. It covers the 8 bytes of the
    // signature and the 4 bytes of the IHDR length, 0x0d, which is 13 for the data alone, without
    // type and checksum.
    QByteArray bytes("\x89PNG\r\n\x1a\n\0\0\0\x0d", 12);
    bytes += chunk;
    // Then an empty IDAT chunk: the header has been read once it comes.
    for (const QByteArray &part : {chunk, QByteArray("IDAT")}) {
        // The IHDR length and body are in place already, so for that part the loop adds the
        // checksum alone. The IDAT part still needs its length, four zero bytes for no data, and
        // its type before the checksum.
        if (part.startsWith("IDAT"))
            bytes += QByteArray(4, '\0') + part;
        const quint32 crc = crc32(part);
        for (int shift = 24; shift >= 0; shift -= 8)
            bytes += char(crc >> shift);
    }
    return bytes;
}

QByteArray utf8(const QString &text)
{
    return text.toUtf8();
}

// Each fixture named as a teacher names such a file: JSON ones .ipuz, word
// lists .txt.
LoadedQuiz load(const QByteArray &bytes, const QString &folder = QDir::tempPath())
{
    // The first byte that is not white space picks the name, and with it the extension the reader
    // goes by. A file that starts with a byte order mark, or with the "ipuz(" wrapper, therefore
    // gets the .txt name; tests that care about the name call loadQuizBytes() themselves.
    const QByteArray start = bytes.trimmed().left(1);
    const bool json = start == "{" || start == "[";
    return loadQuizBytes(bytes, json ? QStringLiteral("урок.ipuz") : QStringLiteral("урок.txt"), folder);
}

QByteArray fixture(const char *name)
{
    // A fixture that cannot be read comes back as an empty array instead of stopping the run. The
    // test that loads it then fails, because an empty file is refused and no document is there.
    QFile file(QStringLiteral(QUIZ_FIXTURES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The clues beside the grid: the largest label.
QString clueText(const QuizProgram &program)
{
    // The clue label is told by its area, as its name plays no part here. On a tie the earlier
    // control stays, because the comparison is strict, and a form without labels gives an empty
    // string. Scrolling clues are found too, as long as their control is described as a label.
    const ControlSpec *largest = nullptr;
    for (const ControlSpec &control : program.form.controls)
        if (control.kind == ControlKind::Label
            && (!largest || control.width * control.height > largest->width * largest->height))
            largest = &control;
    return largest ? toQString(largest->caption) : QString();
}

// The expected letters of the key, in key order.
QString keyLetters(const QuizProgram &program)
{
    // A cell appears as often as the key checks it. Counting by cells, the seasons grid gives 12
    // letters, "зимаоинсторт"; counting by words it gives 16, "зиматортзонтаист", since its four
    // corners belong to two words and are checked in both.
    QString letters;
    for (const CellCheck &check : program.answerKey)
        letters += toQString(check.expected);
    return letters;
}

// Where the keyword cells are, "row:column" from 1 in reading order.
QString keywordCells(const QuizProgram &program)
{
    // Cells come in the order of the form's controls, so a comparison with this string also checks
    // that the controls are laid out in reading order.
    QStringList cells;
    for (const ControlSpec &control : program.form.controls)
        if (control.cell && control.cell->keyword)
            cells << QStringLiteral("%1:%2").arg(control.cell->row).arg(control.cell->column);
    return cells.join(u' ');
}

// The seasons crossword with its solution in small letters.
QString seasonsInSmallLetters(const QString &extra)
{
    // Lowering just the stretch from "solution" up to "clues" leaves the title and the clues as
    // they are. The field name, null and the block signs in that stretch are the same in small
    // letters, so nothing but the answers changes.
    QString file = seasons(extra);
    const qsizetype from = file.indexOf(QStringLiteral("\"solution\""));
    const qsizetype to = file.indexOf(QStringLiteral("\"clues\""));
    return file.replace(from, to - from, file.mid(from, to - from).toLower());
}

}  // namespace

void QuizFileTest::readsGoodFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("key");      // expected letters in key order
    QTest::addColumn<QString>("clues");    // the clue text beside the grid
    QTest::addColumn<int>("most");         // points to earn
    QTest::addColumn<QString>("keyword");  // the keyword cells, row:column

    // Layout: the keyword column lies where the answer crossing latest
    // needs it (мост at т), each answer starts so that it crosses there.
    const QString seasonClues = QStringLiteral(
        "По горизонтали\n1. Время года\n3. Угощение\n\nСверху вниз\n1. От дождя\n2. Птица");
    // The three lines use three ways to part an answer from its clue: a long dash, a hyphen that
    // touches the clue and a short dash. The keyword column is 4 because мост has its т fourth;
    // рак, with its к third, then starts in column 2, and сон, with its о second, in column 3. The
    // answers have 3 + 3 + 4 = 10 letters, hence 10 points.
    QTest::newRow("word list") << utf8(catWords) << "Кот"
                               << "раксонмост"
                               << "По горизонтали\n1. Ходит задом наперёд.\n2. Бывает ночью.\n3. Через реку." << 10
                               << "1:4 2:4 3:4";
    // With the keyword across, the answers run down and it is a row that has to match. Вода has
    // its д third and даль its а second, so the keyword lies in row 3, columns 1 and 2. The key
    // shrinks to those two cells, though the grid has eight letters typed into it. A colon
    // separates here as well as a dash.
    QTest::newRow("word list, keyword across, only the keyword counts")
        << utf8(QStringLiteral("Ключевое слово: да\nНаправление: по горизонтали\nСчитать: ключевое слово\n"
                               "вода - Течёт\nдаль: Далеко\n"))
        << ""
        << "да"
        << "По вертикали\n1. Течёт\n2. Далеко" << 2 << "3:1 3:2";
    // Мама has its а second and fourth. The capital picks the fourth, so the keyword column is 4
    // and not 2. The capital is a sign for the layout alone: the key still expects small letters.
    QTest::newRow("word list, a capital marks a later crossing")
        << utf8(QStringLiteral("Ключевое слово: аа\nмамА — Родная\nад — Пекло\n")) << ""
        << "мамаад"
        << "По горизонтали\n1. Родная\n2. Пекло" << 6 << "1:4 2:4";
    // Two things meet in this row: the capital Ё marks the third letter of поёт as the crossing,
    // and the setting lets that ё stand for the е of the keyword. The key keeps the ё as the
    // answer spells it.
    QTest::newRow("word list, ё crosses е where they are one letter")
        << utf8(QStringLiteral("Ключевое слово: ее\nЁ и Е: одна буква\nпоЁт — Песню\nёлка — Дерево\n")) << ""
        << "поётёлка"
        << "По горизонтали\n1. Песню\n2. Дерево" << 8 << "1:3 2:3";
    QTest::newRow("word list, wholly in Latin letters")
        << utf8(QStringLiteral("Ключевое слово: ok\nstop — Стоп\nkey — Ключ\n")) << ""
        << "stopkey"
        << "По горизонтали\n1. Стоп\n2. Ключ" << 7 << "1:3 2:3";
    // The text after the colon in "Down:Сверху вниз" becomes the heading of those clues, while
    // "Across" gets the usual one. The bold tags around Угощение are gone from the clue, and the
    // highlighted corner is reported as the keyword cell although every cell counts.
    QTest::newRow("ipuz v2, clues as pairs and objects, headings, HTML")
        << utf8(seasons()) << "Зима"
        << "зимаоинсторт" << seasonClues << 12 << "1:4";
    QTest::newRow("ipuz, a letter given in the grid is not graded") << utf8(
        seasons().replace(QStringLiteral("[[1, 0, 0,"), QStringLiteral(R"([[1, {"cell": 0, "value": "И"}, 0,)")))
                                                                    << "Зима"
                                                                    << "змаоинсторт" << seasonClues << 11 << "1:4";
    // Each word earns one point, so the most is 4 while the key lists 16 letters. The version is
    // changed in the same row, which shows that the older one takes the same path.
    QTest::newRow("ipuz v1, whole words count")
        << utf8(seasons(QStringLiteral(R"("org.example.crossword_quizzes:counts": "words")")).replace("v2", "v1"))
        << "Зима"
        << "зиматортзонтаист" << seasonClues << 4 << "1:4";
    // Counting by keyword leaves just the highlighted corner in the key: one letter, one point.
    // The clues and the grid stay whole.
    QTest::newRow("ipuz, highlighted cells are the keyword")
        << utf8(seasons(QStringLiteral(R"("org.example.crossword_quizzes:counts": "keyword")"))) << "Зима"
        << "а" << seasonClues << 1 << "1:4";
    QTest::newRow("ipuz, case matters with small letters in the solution")
        << utf8(seasonsInSmallLetters(QStringLiteral(R"("org.example.crossword_quizzes:case_matters": true)")))
        << "Зима"
        << "зимаоинсторт" << seasonClues << 12 << "1:4";
}

// Compares each loaded quiz with its row by way of the helpers above, then checks the program
// against itself: it has no wiring fault, and the wiring kept in it equals one resolved afresh.
void QuizFileTest::readsGoodFiles()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QString, key);
    QFETCH(QString, clues);
    QFETCH(int, most);
    QFETCH(QString, keyword);
    const LoadedQuiz loaded = load(file);
    // Has to come before anything reads the document: QVERIFY2 leaves the function when there is
    // none, and the reader's own messages become the text of the failure.
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    // A quiz that opens must come without faults. What is worth telling but does not stop a quiz
    // goes into the remarks, which readsWhatRealFilesCarry() compares.
    QCOMPARE(loaded.faults, QStringList());
    const QuizProgram &program = loaded.document->program();
    QCOMPARE(toQString(program.form.caption), title);
    QCOMPARE(keyLetters(program), key);
    QCOMPARE(mostPoints(program), most);
    QCOMPARE(clueText(program), clues);
    QCOMPARE(keywordCells(program), keyword);
    QVERIFY(!wiringFault(program));
    // The window is wired with what the check resolved, as the form is.
    QVERIFY(program.wiring);
    // Compares by value with a second resolving of the same program, so a change to the controls
    // or the key made after the wiring was stored would show up here.
    QVERIFY(*program.wiring == resolveWiring(program));
    // A script finds a cell by its place in the grid.
    for (const ControlSpec &control : program.form.controls)
        if (control.cell)
            QCOMPARE(QString::fromUtf8(control.name.data(), qsizetype(control.name.size())),
                     QStringLiteral("cell_%1_%2").arg(control.cell->row).arg(control.cell->column));
}

void QuizFileTest::barsEndWholeWords()
{
    // A barred grid without blocks: its words are the runs the bars end (13
    // across, 12 down), not its 7 rows and 7 columns; each earns its point.
    const LoadedQuiz loaded = load(fixture("barred.ipuz"));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    QCOMPARE(mostPoints(program), 25);
    // The window is declared after the loaded quiz and so is destroyed before it: the program it
    // was opened from is there for the whole life of the window.
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // In a key that counts words, a cell where two words cross is listed for both and gets its
    // letter twice. Both entries expect the same letter, so the second typing changes nothing.
    for (const CellCheck &check : program.answerKey)
        typeInto(*window, check.cell, toQString(check.expected));
    QCOMPARE(scoreOf(program, *window), 25);
    // The top-left cell begins 1 across and 1 down, and no other word.
    typeInto(*window, program.answerKey.front().cell, QString());
    // Emptying one shared cell costs both of its words: 25 - 2 = 23. Were letters counted instead
    // of words, or were the bars ignored, the difference or the total would be another.
    QCOMPARE(scoreOf(program, *window), 23);
}

// These rows are about files that open although something in them is unusual. The remarks column
// is compared whole, so a row with an empty one also demands that nothing is remarked on.
void QuizFileTest::readsWhatRealFilesCarry_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("clues");    // the clue text beside the grid
    QTest::addColumn<QString>("remarks");  // what --check tells without refusing, a line each

    // A clue that goes on into another word, whose own clue is empty or
    // missing; a word that no clue is for.
    QTest::newRow("linked clues, a word without one")
        << fixture("linked.ipuz") << "Связанные вопросы"
        << "По горизонтали\n1. Идёт из трубы\n4. Что растёт на огороде и на клумбе (4 и 5 по горизонтали)\n"
           "5. см. 4 по горизонтали\n\nПо вертикали\n1. На ней пишут мелом, а в них варят еду (1 и 3 по вертикали)\n"
           "2. (без вопроса)\n3. см. 1 по вертикали"
        << "урок.ipuz, вопрос 2 по вертикали: у слова нет вопроса; в списке вопросов оно стоит как «(без вопроса)»";
    // Character references and tags must be turned into plain text in the right order: the
    // expected clue "2 < 3" still has its sign, which a reader that first decoded it and then
    // stripped tags could lose.
    QTest::newRow("entities, markup, enumerations")
        << fixture("entities.ipuz") << "Кафе «Ромашка» & двор"
        << "По горизонтали\n1. Идёт из трубы – над крышей (5)\n4. Café 'Ромашка' подаёт его к обеду (5)\n"
           "5. Осенние цветы на клумбе (5)\n\nПо вертикали\n1. На ней пишут мелом: 2 < 3\n2. Тяжёлый молоток кузнеца\n"
           "3. В них варят еду — в столовой"
        << "";
    // No square numbered: numbered as crossword grids are, in reading order.
    QTest::newRow("a grid without numbers")
        << utf8(seasons()
                    .replace(QStringLiteral("[[1, 0, 0, {\"cell\": 2,"), QStringLiteral("[[0, 0, 0, {\"cell\": 0,"))
                    .replace(QStringLiteral("[3, 0, 0, 0]"), QStringLiteral("[0, 0, 0, 0]")))
        << "Зима"
        << "По горизонтали\n1. Время года\n3. Угощение\n\nСверху вниз\n1. От дождя\n2. Птица"
        << "";
}

void QuizFileTest::readsWhatRealFilesCarry()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, title);
    QFETCH(QString, clues);
    QFETCH(QString, remarks);
    const LoadedQuiz loaded = load(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    QCOMPARE(toQString(loaded.document->program().form.caption), title);
    QCOMPARE(clueText(loaded.document->program()), clues);
    // All remarks are joined with line ends and compared at once. An additional remark fails the
    // row just as an absent one does.
    QCOMPARE(loaded.remarks.join(u'\n'), remarks);
}

void QuizFileTest::choosesTheReader_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");  // the first fault; empty: the quiz opens

    const QByteArray wrapped = fixture("wrapped.ipuz");
    // The rows below change this fixture by replacing pieces of it. If it were empty or had lost
    // its wrapper, the replacements would find nothing and the rows would no longer test what
    // their names say, so that is settled first.
    QVERIFY(wrapped.startsWith("ipuz({"));
    QTest::newRow("wrapped, with a semicolon") << "урок.ipuz" << wrapped << "";
    // QByteArray::replace() changes the array it is called on, so each row that alters the wrapper
    // works on a copy, and the next one starts from the whole file again.
    QTest::newRow("wrapped, without") << "урок.ipuz" << QByteArray(wrapped).replace("});", "})") << "";
    // The .dat extension belongs to neither kind, so the content has to decide; the opening
    // "ipuz(" must be recognised there although the text does not begin with a bracket.
    QTest::newRow("wrapped, by content") << "урок.dat" << wrapped << "";
    QTest::newRow("ipuz, a capital extension") << "УРОК.IPUZ" << utf8(seasons()) << "";
    QTest::newRow("word list, by content") << "урок" << utf8(catWords) << "";
    // Cutting ");" from the end leaves complete JSON behind the opening "ipuz(". The message has
    // to speak of the wrapper, and gives no line or column.
    QTest::newRow("wrapper not closed") << "урок.ipuz" << QByteArray(wrapped).replace("});", "}")
                                        << "урок.ipuz: файл начинается с «ipuz(», но в конце нет закрывающей «)»";
    // A fault inside the wrapper keeps its line and column.
    QTest::newRow("wrapped, JSON fault")
        << "урок.ipuz" << QByteArray(wrapped).replace("\"author\":", "\"author\"")
        << "урок.ipuz, строка 6, позиция 14: ошибка в записи JSON: нет двоеточия после имени поля";
    // The extension decides: a broken ipuz file is told about its JSON,
    // never about word-list lines.
    QTest::newRow("ipuz that is no JSON")
        << "урок.ipuz" << utf8(catWords) << "урок.ipuz, строка 1, позиция 1: ошибка в записи JSON: непонятное значение";
    QTest::newRow("ipuz cut short")
        << "урок.ipuz" << utf8(seasons()).left(40)
        << "урок.ipuz, строка 1, позиция 40: ошибка в записи JSON: текст в кавычках не закрыт";
    // The content is a good crossword, yet it is refused, because the extension promised a word
    // list. The message tells which name would fit instead of listing the lines that are no
    // answers.
    QTest::newRow("ipuz named .crossword") << "урок.crossword" << utf8(seasons())
                                           << "урок.crossword: в файле записан кроссворд ipuz, а не список слов: "
                                              "такой файл должен называться «….ipuz»";
}

void QuizFileTest::choosesTheReader()
{
    QFETCH(QString, name);
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const LoadedQuiz loaded = loadQuizBytes(file, name, QDir::tempPath());
    // An empty message means that the quiz must open. For a refusal just the first message is
    // compared, so a row stays valid when the same file gives more of them.
    if (message.isEmpty()) {
        QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
        QVERIFY(!wiringFault(loaded.document->program()));
    } else {
        QVERIFY(!loaded.document);
        QVERIFY(!loaded.faults.isEmpty());
        QCOMPARE(loaded.faults.front(), message);
    }
}

void QuizFileTest::readsEveryEncoding_data()
{
    QTest::addColumn<QByteArray>("file");
    // These encoders write no byte order mark unless asked to, so each row puts the mark in front
    // by hand. Leaving it out would test something else: how text without a mark is recognised.
    QStringEncoder toUtf16LE(QStringEncoder::Utf16LE);
    QStringEncoder toUtf16BE(QStringEncoder::Utf16BE);
    QTest::newRow("UTF-8") << utf8(catWords);
    QTest::newRow("UTF-8 with BOM") << QByteArray("\xEF\xBB\xBF") + utf8(catWords);
    QTest::newRow("UTF-16LE with BOM") << QByteArray("\xFF\xFE") + QByteArray(toUtf16LE(catWords));
    QTest::newRow("UTF-16BE with BOM") << QByteArray("\xFE\xFF") + QByteArray(toUtf16BE(catWords));
    // Windows-1251, written out byte by byte: Notepad's "ANSI" on a Russian
    // Windows, with Windows line ends.
    QByteArray ansi;
    const QString windowsLines = QString(catWords).replace(QStringLiteral("\n"), QStringLiteral("\r\n"));
    // Maps the characters that occur in the sample and no others. The letters of the Russian
    // alphabet lie in one run in both encodings, so one offset serves small and capital ones: к is
    // 10 after а and becomes 0xEA, while К is 22 before а and becomes 0xCA. The letter ё and the
    // two dashes lie outside that run and have bytes of their own.
    for (QChar c : windowsLines) {
        const char16_t u = c.unicode();
        ansi += u < 0x80    ? char(u)
                : u == u'ё' ? char(0xB8)
                : u == u'—' ? char(0x97)
                : u == u'–' ? char(0x96)
                            : char(0xE0 + (u - u'а'));
    }
    QTest::newRow("Windows-1251") << ansi;
    // The mark has zero bytes in it, so its length is given. It also begins with FF FE, the whole
    // mark of UTF-16LE: a reader that looked for the shorter mark first would take this file for
    // UTF-16 with a zero character at its start.
    QTest::newRow("UTF-32LE with BOM") << QByteArray("\xFF\xFE\0\0", 4)
                                              + QStringEncoder(QStringEncoder::Utf32LE)(catWords);
    QTest::newRow("UTF-32BE with BOM") << QByteArray("\0\0\xFE\xFF", 4)
                                              + QStringEncoder(QStringEncoder::Utf32BE)(catWords);
    // Lines that end in a carriage return alone. If it were not taken for a line end, the whole
    // list would be one line, beginning with "#".
    QTest::newRow("old Mac line ends") << utf8(QString(catWords).replace(u'\n', u'\r'));
}

void QuizFileTest::readsEveryEncoding()
{
    // Every row holds the same word list, so one set of expected values serves them all. The
    // letters, the title and a clue with ё in it are enough to show a wrong decoding, which would
    // garble the Cyrillic text or refuse the file.
    QFETCH(QByteArray, file);
    const LoadedQuiz loaded = load(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    QCOMPARE(keyLetters(program), "раксонмост");
    QCOMPARE(toQString(program.title), "Кот");
    QVERIFY(clueText(program).contains(QStringLiteral("1. Ходит задом наперёд.")));
}

void QuizFileTest::refusesBadFiles_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("message");  // the first fault

    // Opens a quotation mark without closing it: the rows add the rest of the name and the closing
    // mark, as in ext + "counts\": \"words\"". What comes out goes into seasons() as an extra
    // field after the clues.
    const QString ext = QStringLiteral("\"org.example.crossword_quizzes:");
    // The position is where the colon should have been: two spaces, "kind" in positions 3 to 8, a
    // space, and the bracket at 10.
    QTest::newRow("JSON syntax")
        << utf8(QStringLiteral("{\"version\": \"http://ipuz.org/v2\",\n  \"kind\" [1]}"))
        << "урок.ipuz, строка 2, позиция 10: ошибка в записи JSON: нет двоеточия после имени поля";
    QTest::newRow("JSON string not closed")
        << utf8(QStringLiteral("{\n\"title\": \"Зима}"))
        << "урок.ipuz, строка 2, позиция 16: ошибка в записи JSON: текст в кавычках не закрыт";
    QTest::newRow("JSON comma after the last field") << utf8(seasons(ext + "counts\": \"words\",\n"))
                                                     << "урок.ipuz, строка 6, позиция 102: ошибка в записи JSON: "
                                                        "лишняя запятая перед «}»: после последнего значения "
                                                        "запятую не ставят";
    // The fault is noticed at the next field, a line further down, but told at the end of the
    // value that lacks the comma: 101 characters come before, so the position is 102.
    QTest::newRow("JSON comma missing at a line's end")
        << utf8(seasons(ext + "counts\": \"words\"\n" + ext + "yo_is_ye\": true"))
        << "урок.ipuz, строка 6, позиция 102: ошибка в записи JSON: не хватает запятой после значения";
    QTest::newRow("JSON comma missing in a list")
        << utf8(seasons().replace(QStringLiteral("[0, \"#\", \"#\", 0]"), QStringLiteral("[0, \"#\"\n \"#\", 0]")))
        << "урок.ipuz, строка 3, позиция 73: ошибка в записи JSON: не хватает запятой после значения";
    QTest::newRow("JSON comma twice")
        << utf8(QStringLiteral("{\"title\": \"Зима\",, \"kind\": []}"))
        << "урок.ipuz, строка 1, позиция 18: ошибка в записи JSON: лишняя запятая: перед ней нет значения";
    QTest::newRow("not an object") << utf8(QStringLiteral("[1, 2]"))
                                   << "урок.ipuz: файл ipuz — это один объект JSON в фигурных скобках";
    QTest::newRow("other kind") << utf8(seasons().replace(QStringLiteral("crossword#1"), QStringLiteral("sudoku#1")))
                                << "урок.ipuz: это не кроссворд ipuz: в поле kind нет вида http://ipuz.org/crossword#1";
    QTest::newRow("other version")
        << utf8(seasons().replace(QStringLiteral("v2"), QStringLiteral("v3")))
        << "урок.ipuz: версия ipuz «http://ipuz.org/v3» не поддерживается: программа читает версии 1 и 2";
    // A width of 40 no longer agrees with the rows of puzzle either. The size is told first, since
    // correcting the rows would not help a grid of that width. The row with 26 below tests the
    // same limit by one.
    QTest::newRow("grid too large") << utf8(
        seasons().replace(QStringLiteral("\"width\": 4"), QStringLiteral("\"width\": 40")))
                                    << "урок.ipuz: сетка 40 × 4 не помещается на экран: самая большая — 25 × 25";
    QTest::newRow("rows of another width")
        << utf8(seasons().replace(QStringLiteral("[0, \"#\", \"#\", 0]"), QStringLiteral("[0, \"#\", 0]")))
        << "урок.ipuz: поле puzzle — не 4 строк по 4 клеток, как сказано в dimensions";
    QTest::newRow("grid one too wide") << utf8(
        seasons().replace(QStringLiteral("\"width\": 4"), QStringLiteral("\"width\": 26")))
                                       << "урок.ipuz: сетка 26 × 4 не помещается на экран: самая большая — 25 × 25";
    QTest::newRow("clue number not in the grid")
        << utf8(seasons({}, QStringLiteral(R"("Across": [[1, "Время года"], [7, "Нет такой"]])")))
        << "урок.ipuz, вопрос 7 по горизонтали: в сетке нет клетки с номером 7";
    // The cell numbered 3 is the bottom left corner. A word across starts there, but nothing lies
    // below it, so a number that is in the grid can still be wrong for its direction.
    QTest::newRow("clue number inside a word that way")
        << utf8(seasons({}, QStringLiteral(R"("Across": [[1, "Время года"]], "Down": [[3, "Нет такого"]])")))
        << "урок.ipuz, вопрос 3 по вертикали: в клетке с номером 3 не начинается слово по вертикали";
    // A single space is passed because seasons() takes an empty string for "use the usual clues".
    // The file then has an empty clues object.
    QTest::newRow("no clue at all") << utf8(seasons({}, QStringLiteral(" ")))
                                    << "урок.ipuz: в файле нет ни одного вопроса (clues): кроссворды без вопросов "
                                       "программа не показывает";
    QTest::newRow("diagramless")
        << utf8(seasons().replace(QStringLiteral("crossword#1\"]"),
                                  QStringLiteral("crossword#1\", \"http://ipuz.org/crossword/diagramless#1\"]")))
        << "урок.ipuz: это кроссворд без сетки (diagramless): кроссворды без сетки программа не показывает";
    QTest::newRow("two letters in one cell")
        << utf8(seasons().replace(QStringLiteral("\"Р\""), QStringLiteral("\"РР\"")))
        << "урок.ipuz, клетка в строке 4, столбце 3: ответ «РР» — не одна буква: в клетку вписывают ровно одну";
    QTest::newRow("cell without its letter")
        << utf8(seasons().replace(QStringLiteral("\"Р\""), QStringLiteral("null")))
        << "урок.ipuz, клетка в строке 4, столбце 3: у клетки нет ответа в solution";
    // The letter put in is a Latin C, which looks the same as the Cyrillic С it replaces. The word
    // it spoils is read from the grid: а, и, С, т down the last column, so the message can name
    // the clue and the third letter.
    QTest::newRow("a Latin letter in an ipuz answer")
        << utf8(seasons().replace(QStringLiteral("\"С\""), QStringLiteral("\"C\"")))
        << "урок.ipuz, вопрос 2 по вертикали: в ответе «АИCТ» 3-я буква — латинская «C», а не русская «С»";
    QTest::newRow("case matters, the solution in capitals")
        << utf8(seasons(ext + "case_matters\": true"))
        << "урок.ipuz, org.example.crossword_quizzes:case_matters: все ответы в solution написаны заглавными буквами, "
           "а при case_matters: true ученику пришлось бы вписывать заглавные; напишите ответы строчными (заглавными — "
           "только нужные заглавные буквы) или уберите case_matters";
    QTest::newRow("a flag that is no true or false")
        << utf8(seasons(ext + "yo_is_ye\": \"да\""))
        << "урок.ipuz, org.example.crossword_quizzes:yo_is_ye: бывает true или "
           "false, а не \"да\"";
    QTest::newRow("a field of ours misspelt")
        << utf8(seasons(ext + "Marks\": {\"5\": 4, \"2\": 0}"))
        << "урок.ipuz: нет поля «org.example.crossword_quizzes:Marks» — может быть, "
           "«org.example.crossword_quizzes:marks»?";
    QTest::newRow("a field of ours unknown")
        << utf8(seasons(ext + "colour\": \"red\""))
        << "урок.ipuz: нет поля «org.example.crossword_quizzes:colour»: здесь бывают "
           "«org.example.crossword_quizzes:counts», "
           "«org.example.crossword_quizzes:marks», «org.example.crossword_quizzes:grade_caption», "
           "«org.example.crossword_quizzes:picture», «org.example.crossword_quizzes:case_matters», "
           "«org.example.crossword_quizzes:yo_is_ye», «org.example.crossword_quizzes:across_heading», "
           "«org.example.crossword_quizzes:down_heading», «org.example.crossword_quizzes:restart_caption», "
           "«org.example.crossword_quizzes:show_mistakes», «org.example.crossword_quizzes:free_variant» или "
           "«org.example.crossword_quizzes:free_answers»";
    QTest::newRow("a clue's field of ours misspelt")
        << utf8(seasons({}, QStringLiteral(R"("Across": [{"number": 1, "clue": "Зима", )") + ext
                                + QStringLiteral(R"(pictures": "зима.png"}])")))
        << "урок.ipuz, вопрос 1 по горизонтали: нет поля «org.example.crossword_quizzes:pictures» — может быть, "
           "«org.example.crossword_quizzes:picture»?";
    QTest::newRow("marks that are no object")
        << utf8(seasons(ext + "marks\": [\"5\", 4]"))
        << "урок.ipuz, org.example.crossword_quizzes:marks: оценки пишут в фигурных "
           "скобках: {\"5\": \"90%\", \"4\": \"70%\", …}, а не [\"5\",4]";
    QTest::newRow("no solution") << utf8(
        seasons().replace(QStringLiteral("\"solution\""), QStringLiteral("\"answers\"")))
                                 << "урок.ipuz: нет ответов (поле solution): без них нечего проверять";
    QTest::newRow("diagonal clues")
        << utf8(seasons({}, QStringLiteral(R"("Across": [[1, "Время года"]], "Diagonal": [[1, "Наискосок"]])")))
        << "урок.ipuz: вопросы «Diagonal» не поддерживаются: программа читает только Across и Down";
    QTest::newRow("unknown counting")
        << utf8(seasons(ext + "counts\": \"letters\""))
        << "урок.ipuz, org.example.crossword_quizzes:counts: «letters» — не cells, keyword или words";
    // Of 12 points, half is 6, so scores from 0 to 5 would get no mark. The message names the
    // lowest of them. A list of marks is complete when its last one starts from 0.
    QTest::newRow("bands leave a score without a mark")
        << utf8(seasons(ext + "marks\": {\"5\": \"90%\", \"4\": \"50%\"}"))
        << "урок.ipuz, оценки: при 0 баллах из 12 не ставится никакая оценка";
    // Shares are rounded up to whole points. Of 4 points, 90 % is 3.6 and 80 % is 3.2, and both
    // become 4: whoever reaches the "4" has the "5" already, so it could never be given. The same
    // shares work for a quiz with more points.
    QTest::newRow("a band no score reaches")
        << utf8(seasons(ext + "counts\": \"words\", " + ext + "marks\": {\"5\": \"90%\", \"4\": \"80%\", \"2\": 0}"))
        << "урок.ipuz, оценки: оценку «4» нельзя получить ни при каком числе баллов из 4";
    // Of 12 points, 90 % is 10.8 and becomes 11, and 95 % is 11.4 and becomes 12. The marks are
    // compared as points and in the order written, best first.
    QTest::newRow("a better mark for fewer points")
        << utf8(seasons(ext + "marks\": {\"5\": \"90%\", \"4\": \"95%\", \"2\": 0}"))
        << "урок.ipuz, оценки: «5» ставится от 11 баллов из 12, а более низкая «4» — от 12: за лучшую оценку "
           "нужно больше баллов";
    QTest::newRow("a share above 100 %") << utf8(seasons(ext + "marks\": {\"5\": \"120%\", \"2\": 0}"))
                                         << "урок.ipuz, org.example.crossword_quizzes:marks: для оценки «5» нужно "
                                            "наименьшее число баллов или доля от 0 до 100 %, а не «120%»";
    // The letters of the keyword are matched with the answers in order, so the third answer needs
    // the third letter, т. The line is counted in the file, with the keyword line as the first.
    QTest::newRow("keyword letter in no answer")
        << utf8(QStringLiteral("Ключевое слово: кот\nрак — а\nсон — б\nмышь — в\n"))
        << "урок.txt, строка 4: в ответе «мышь» нет буквы «т» — 3-й буквы ключевого слова";
    QTest::newRow("a Latin letter in a word-list answer")
        << utf8(QStringLiteral("Ключевое слово: с\nсoсна — Дерево\n"))
        << "урок.txt, строка 2: в ответе «сoсна» 2-я буква — латинская «o», а не русская «о»";
    QTest::newRow("a Latin letter in the keyword")
        << utf8(QStringLiteral("Ключевое слово: кoт\nрак — а\nсон — б\nмост — в\n"))
        << "урок.txt, строка 1: в ключевом слове «кoт» 2-я буква — латинская «o», а не русская «о»";
    QTest::newRow("a Cyrillic letter in a Latin answer")
        << utf8(QStringLiteral("Ключевое слово: s\nstоp — Стоп\n"))
        << "урок.txt, строка 2: в ответе «stоp» 3-я буква — русская «о», а не латинская «o»";
    QTest::newRow("ё is not е for the crossing by default")
        << utf8(QStringLiteral("Ключевое слово: е\nёлка — Дерево\n"))
        << "урок.txt, строка 2: в ответе «ёлка» нет буквы «е» — 1-й буквы ключевого слова";
    QTest::newRow("free form, answers that share no letter")
        << utf8(QStringLiteral("Название: Кот\nрак — а\nсон — б\nкит — в\n"))
        << "урок.txt, строка 3: ответ «сон» не пересекается с другими: у него нет с ними общих букв";
    // Each word could be placed alone, but not all together. The first has 25 letters and fills a
    // side. The second crosses it at its own first letter and goes 24 cells on; the third has 21
    // letters, can cross the first just at its last one, and so goes 20 cells the other way.
    // Together that is 20 + 1 + 24 = 45 rows, and 25 are allowed.
    QTest::newRow("free form, an answer with no room")
        << utf8(QStringLiteral("а%1 — а\nа%2 — б\n%3б — в\n")
                    .arg(QString(24, u'б'), QString(24, u'в'), QString(20, u'д')))
        << QStringLiteral("урок.txt, строка 2: ответ «а%1» не уместился в сетку 25 × 25 вместе с другими")
               .arg(QString(24, u'в'));
    QTest::newRow("free form, an answer of one letter")
        << utf8(QStringLiteral("рак — а\nа — союз\n"))
        << "урок.txt, строка 2: ответ «а» — одна буква: в кроссворде слова от двух букв";
    QTest::newRow("free form, a variant that is no number")
        << utf8(QStringLiteral("Вариант: второй\nрак — а\nкот — б\n"))
        << "урок.txt, строка 1: вариант расположения — номер 1, 2, 3…, а не «второй»";
    QTest::newRow("an answer short")
        << utf8(QStringLiteral("Ключевое слово: кот\nрак — а\nсон — б\n"))
        << "урок.txt, строка 1: ключевое слово «кот»: букв в нём — 3, ответов — 2; нужен ответ на каждую букву";
    // The sample word list has 8 lines, counting its comments and the empty line, so a line added
    // at its end is the 9th. The rows below that add to it rely on this; another line in the
    // sample would shift all of their messages.
    QTest::newRow("a line of nothing known") << utf8(catWords + QStringLiteral("просто текст\n"))
                                             << "урок.txt, строка 9: непонятная строка: ответ и вопрос разделяют тире "
                                                "(«роса — Утром бусы…»)";
    QTest::newRow("an answer of two words") << utf8(catWords + QStringLiteral("два слова — нет\n"))
                                            << "урок.txt, строка 9: ответ «два слова» — не одно слово из букв";
    // A hyphen may part an answer from its clue, as in the sample list, so иван-чай reads as the
    // answer иван with the clue чай. The message explains this, as the reader cannot tell the two
    // meanings apart.
    QTest::newRow("a hyphenated answer") << utf8(QStringLiteral("Ключевое слово: и\nиван-чай — Растение\n"))
                                         << "урок.txt, строка 2: ответ — одно слово: «иван-чай» с дефисом не годится, "
                                            "дефис отделил ответ «иван» от вопроса";
    QTest::newRow("a setting misspelt")
        << utf8(catWords + QStringLiteral("Оценка: 5 от 90%\n"))
        << "урок.txt, строка 9: нет настройки «Оценка» — может быть, «Оценки»? Если это "
           "ответ, отделите вопрос тире: «оценка — …»";
    QTest::newRow("a setting by another name") << utf8(QStringLiteral("Заголовок: Кот\n") + catWords)
                                               << "урок.txt, строка 1: нет настройки «Заголовок» — может быть, "
                                                  "«Название»? Если это ответ, отделите вопрос тире: «заголовок — …»";
    QTest::newRow("a setting of two words misspelt")
        << utf8(catWords + QStringLiteral("Большие буквы: важны\nБольшие букы: да\n"))
        << "урок.txt, строка 10: нет настройки «Большие букы» — может быть, "
           "«Большие буквы»?";
    QTest::newRow("a setting with a dash") << utf8(QStringLiteral("Ключевое слово — кот\n"))
                                           << "урок.txt, строка 1: после названия настройки ставят двоеточие: "
                                              "«Ключевое слово: …»";
    QTest::newRow("a setting given twice") << utf8(catWords + QStringLiteral("Ключевое слово: кит\n"))
                                           << "урок.txt, строка 9: настройка «Ключевое слово» уже задана в строке 4";
    QTest::newRow("capitals: a value of none") << utf8(catWords + QStringLiteral("Большие буквы: чепуха\n"))
                                               << "урок.txt, строка 9: у настройки «Большие буквы» значения «важны», "
                                                  "«не важны», «да» или «нет», а не «чепуха»";
    QTest::newRow("ё and е: a value of none") << utf8(catWords + QStringLiteral("Ё и Е: чепуха\n"))
                                              << "урок.txt, строка 9: у настройки «Ё и Е» значения «одна буква» или "
                                                 "«разные буквы», а не «чепуха»";
    QTest::newRow("direction: a value of none")
        << utf8(catWords + QStringLiteral("Направление: наискосок\n"))
        << "урок.txt, строка 9: у настройки «Направление» значения «по вертикали», "
           "«по горизонтали», «вертикально» или «горизонтально», а не «наискосок»";
    QTest::newRow("counting: a value of none") << utf8(catWords + QStringLiteral("Считать: буквы\n"))
                                               << "урок.txt, строка 9: у настройки «Считать» значения «все клетки», "
                                                  "«ключевое слово», «слова» или «целые слова», а не «буквы»";
    QTest::newRow("a button without a caption")
        << utf8(catWords + QStringLiteral("Кнопка:\n")) << "урок.txt, строка 9: после «Кнопка:» ничего не написано";
    QTest::newRow("word-list marks")
        << utf8(catWords + QStringLiteral("Оценки: 5 от много, 2 от 0\n"))
        << "урок.txt, строка 9: для оценки «5» нужно наименьшее число баллов или доля от 0 до "
           "100 %, а не «много»";
    QTest::newRow("word-list marks without a score")
        << utf8(catWords + QStringLiteral("Оценки: 5, 2 от 0\n"))
        << "урок.txt, строка 9: оценку пишут так: «5 от 90%» или «5 от 26»; «5» непонятно";
    QTest::newRow("word-list marks without a comma between them")
        << utf8(catWords + QStringLiteral("Оценки: 5 от 4 4 от 3, 2 от 0\n"))
        << "урок.txt, строка 9: оценки разделяют запятыми: «5 от 90%, 4 от 70%»; в «5 от 4 4 от 3» запятой не хватает";
    // The first answer has its crossing letter at place 25 and the second at place 1 with five
    // letters after it, so the grid would be 30 columns wide although neither answer is longer
    // than 25. The next row has one letter after the crossing: 26 columns, the smallest width
    // refused.
    QTest::newRow("answers too long") << utf8(
        QStringLiteral("Ключевое слово: ая\n%1а — первое\nя%2 — второе\n")
            .arg(QString(24, u'б'),
                 QString(5, u'б'))) << "урок.txt: ответы так длинны, что сетка шире 25 клеток и не помещается на экран";
    QTest::newRow("answers one too wide")
        << utf8(QStringLiteral("Ключевое слово: ая\n%1а — первое\nяб — второе\n").arg(QString(24, u'б')))
        << "урок.txt: ответы так длинны, что сетка шире 25 клеток и не помещается на экран";
    // There are 26 answers for the 26 letters of the keyword, and each contains the letter it has
    // to cross. The length is thus the one thing wrong, and no message about too few answers can
    // come first.
    QString longKeyword = QStringLiteral("Ключевое слово: %1\n").arg(QString(26, u'а'));
    for (int i = 0; i < 26; ++i)
        longKeyword += QStringLiteral("ба — вопрос\n");
    QTest::newRow("keyword one too long")
        << utf8(longKeyword) << "урок.txt, строка 1: ключевое слово длиннее 25 букв не помещается на экран";
    QTest::newRow("UTF-16 cut in half") << QByteArray("\xFF\xFE\x41\x00\x42")
                                        << "урок.txt: текст в UTF-16 обрывается на половине буквы";
    // One byte over the limit, and nothing but spaces: the size has to be judged before the
    // content, or the file would be called empty instead.
    QTest::newRow("too large") << QByteArray(largestFileBytes + 1, ' ')
                               << "урок.txt: файл больше 1024 КБ: это не кроссворд";
    QTest::newRow("empty") << QByteArray() << "урок.txt: файл пуст: в нём нет кроссворда";
    QTest::newRow("only spaces") << QByteArray("\xEF\xBB\xBF \r\n\t\n") << "урок.txt: файл пуст: в нём нет кроссворда";
    QTest::newRow("a grading button's caption too long")
        << utf8(catWords + QStringLiteral("Кнопка: %1\n").arg(QString(41, u'ж')))
        << "урок.txt: надпись на кнопке проверки длиннее 40 знаков";
    QTest::newRow("a clue too long") << utf8(
        QString(catWords).replace(QStringLiteral("Через реку."), QString(1001, u'ж')))
                                     << "урок.txt, вопрос 3 по горизонтали: вопрос длиннее 1000 знаков";
    // 1e19 is more than a signed 64-bit integer holds, so turning it into one would not be
    // defined. The message shows the number as it was read.
    QTest::newRow("a number too large for any field")
        << utf8(seasons().replace(QStringLiteral("\"version\": \"http://ipuz.org/v2\""),
                                  QStringLiteral("\"version\": 1e19")))
        << "урок.ipuz: версия ipuz «1e+19» не поддерживается: программа читает версии 1 и 2";
    QTest::newRow("a grid side too large for any number")
        << utf8(seasons().replace(QStringLiteral("\"width\": 4"), QStringLiteral("\"width\": 1e19")))
        << "урок.ipuz: сетка 1e+19 × 4 не помещается на экран: самая большая — 25 × 25";
    QTest::newRow("a field twice")
        << utf8(seasons({}, QStringLiteral(
                                "\"Across\": [[1, \"Время года\"], [3, \"Угощение\"]],\n\"Down\": [[1, \"От дождя\"]], "
                                "\"Down\": []")))
        << "урок.ipuz, строка 6, позиция 28: поле «Down» записано второй раз: JSON оставил бы только одно из двух";
    QTest::newRow("a field twice, once escaped")
        << utf8(seasons(QStringLiteral("\"ti\\u0074le\": \"Лето\"")))
        << "урок.ipuz, строка 6, позиция 55: поле «title» записано второй раз: JSON оставил бы только одно из двух";
    // The array is put together from three pieces so that the zero byte gets into it. The position
    // counts characters and not bytes: "Картинка: a" has 11 of them, so the zero is at 12, while
    // in UTF-8 it lies further on.
    QTest::newRow("a NUL in a word list")
        << QByteArray("Ключевое слово: кот\nКартинка: a") + QByteArray(1, '\0') + QByteArray("b.png\n")
        << "урок.txt, строка 2, позиция 12: в тексте нулевой знак (NUL): так бывает в испорченном файле или в файле не "
           "с текстом";
    QTest::newRow("a NUL escaped in JSON")
        << utf8(seasons().replace(QStringLiteral("\"Зима\""), QStringLiteral("\"Зи\\u0000ма\"")))
        << "урок.ipuz, название: в тексте нулевой знак (NUL)";
    QTest::newRow("half a UTF-16 pair escaped in JSON")
        << utf8(seasons({}, QStringLiteral("\"Across\": [[1, \"Время \\ud800года\"], [3, \"Угощение\"]], \"Down\": "
                                           "[[1, \"От дождя\"], [2, \"Птица\"]]")))
        << "урок.ipuz, вопрос 1 по горизонтали: в тексте половина пары UTF-16 (U+D800) без второй половины";
    QTest::newRow("a title too long") << utf8(QString(catWords).replace(
        QStringLiteral("Название: Кот"), QStringLiteral("Название: %1").arg(QString(500000, u'я'))))
                                      << "урок.txt, название: название длиннее 200 знаков";
    QTest::newRow("a given letter too long")
        << utf8(seasons().replace(QStringLiteral("{\"cell\": 2,"),
                                  QStringLiteral("{\"cell\": 2, \"value\": \"%1\",").arg(QString(500000, u'я'))))
        << "урок.ipuz, клетка в строке 1, столбце 4: вписанная заранее буква — больше одного знака";
    // The small form of İ is an i with a combining dot, which is two characters. Answers are kept
    // in small letters unless case matters, and a cell takes one character, so this letter has no
    // form that would fit.
    QTest::newRow("a capital longer in small letters")
        << utf8(QStringLiteral("Ключевое слово: кот\nрак — Ходит задом.\nсон — Ночью.\nмоİст — Через реку.\n"))
        << "урок.txt, строка 4: в «моİст» буква «İ» не умещается в одну клетку: маленькой она пишется двумя знаками";
    QTest::newRow("a capital longer in small letters in ipuz")
        << utf8(seasons().replace(QStringLiteral("\"С\"]"), QStringLiteral("\"İ\"]")))
        << "урок.ipuz, клетка в строке 3, столбце 4: в «İ» буква «İ» не умещается в одну клетку: маленькой она пишется "
           "двумя знаками";
    // A quoted text is cut to 59 characters and an ellipsis, 60 together, so that an answer of
    // 5000 signs cannot fill the message.
    QTest::newRow("a long text quoted in brief")
        << utf8(QStringLiteral("Ключевое слово: кот\n%1 — Вопрос\n").arg(QString(5000, u'+')))
        << QStringLiteral("урок.txt, строка 2: ответ «%1…» — не одно слово из букв").arg(QString(59, u'+'));
}

void QuizFileTest::refusesBadFiles()
{
    // Just the first message is compared: it is the one a teacher reads first, and many of these
    // files break more than one rule.
    QFETCH(QByteArray, file);
    QFETCH(QString, message);
    const LoadedQuiz loaded = load(file);
    QVERIFY(!loaded.document);
    QVERIFY(!loaded.faults.isEmpty());
    QCOMPARE(loaded.faults.front(), message);
}

void QuizFileTest::namesWhyAFileDoesNotOpen_data()
{
    QTest::addColumn<QString>("name");  // in a scratch folder: "пусто.ipuz" empty, "папка" a folder
    QTest::addColumn<QString>("message");
    QTest::newRow("missing") << "нет.crossword"
                             << "нет.crossword: такого файла нет";
    QTest::newRow("a folder") << "папка"
                              << "папка: это папка, а не файл кроссворда";
    QTest::newRow("empty") << "пусто.ipuz"
                           << "пусто.ipuz: файл пуст: в нём нет кроссворда";
    QTest::newRow("unreadable") << "закрыт.crossword"
                                << "закрыт.crossword: файл не читается: нет права его читать";
}

// Builds the same scratch folder for every row and opens one name from it. The folder and what is
// in it are removed when the test ends.
void QuizFileTest::namesWhyAFileDoesNotOpen()
{
    QFETCH(QString, name);
    QFETCH(QString, message);
    QTemporaryDir scratch;
    QVERIFY(QDir(scratch.path()).mkdir(QStringLiteral("папка")));
    QFile empty(scratch.filePath(QStringLiteral("пусто.ipuz")));
    QVERIFY(empty.open(QIODevice::WriteOnly));
    empty.close();
    QFile closed(scratch.filePath(QStringLiteral("закрыт.crossword")));
    QVERIFY(closed.open(QIODevice::WriteOnly) && closed.write(utf8(catWords)) > 0);
    closed.close();
    // Takes all rights from the file, those of its owner too. They are taken after the writing,
    // since the file has to have content: an empty one would be refused for another reason.
    QVERIFY(closed.setPermissions({}));
    // An administrator account can read a file without any rights, and then the refusal cannot be
    // brought about. The name is tested first, so that the other rows still run there.
    if (name == QStringLiteral("закрыт.crossword") && closed.open(QIODevice::ReadOnly))
        QSKIP("whoever runs the tests reads any file (root)");
    // The whole list is compared: one reason and nothing after it. The message has the bare file
    // name although the file was opened by its full path.
    QCOMPARE(loadQuizFile(scratch.filePath(name)).faults, QStringList{message});
}

void QuizFileTest::decodesWindows1251AsTheSystemDoes()
{
    // Every byte as the system's own decoder reads it, where it has one.
    QStringDecoder system("windows-1251");
    if (!system.isValid())
        QSKIP("the toolkit has no decoder for Windows-1251 here");
    QByteArray bytes;
    for (int byte = 0; byte < 256; ++byte)
        bytes += char(byte);
    const QString ours = fromWindows1251(bytes);
    const QString theirs = system.decode(bytes);
    // Both texts are indexed up to 255 below. The encoding has one character for each byte, so any
    // other length would mean that the two can no longer be compared byte for byte.
    QCOMPARE(theirs.size(), qsizetype(256));
    for (int byte = 0; byte < 256; ++byte)
        QVERIFY2(ours[byte] == theirs[byte], qPrintable(QStringLiteral("byte %1: U+%2, not U+%3")
                                                            .arg(byte, 2, 16, QChar(u'0'))
                                                            .arg(ours[byte].unicode(), 4, 16, QChar(u'0'))
                                                            .arg(theirs[byte].unicode(), 4, 16, QChar(u'0'))));
}

void QuizFileTest::opensEveryExample_data()
{
    // Each example on its own row, so that a broken one names itself.
    QTest::addColumn<QString>("path");
    const QDir examples(QStringLiteral(QUIZ_EXAMPLES_DIR));
    // The rows come from the folder itself, so a new example is tested as soon as it is put there.
    // Folders are left out by the filter.
    for (const QString &name : examples.entryList(QDir::Files))
        QTest::newRow(qPrintable(name)) << examples.filePath(name);
}

void QuizFileTest::opensEveryExample()
{
    QFETCH(QString, path);
    const LoadedQuiz loaded = loadQuizFile(path);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
}

// Up to 20 messages are told in full. With 19 bad lines the complaint about having no answers is
// the 20th and still fits; with 20 there are 21 faults, and the last line sums up the one left
// over. The counts 1, 3, 11 and 21 are chosen for the Russian word endings: 1 and 21 take one
// form, 3 another and 11 a third.
void QuizFileTest::manyFaultsAreToldInBrief_data()
{
    // Lines that are neither a setting nor an answer; the missing answers
    // are one fault more.
    QTest::addColumn<int>("badLines");
    QTest::addColumn<QString>("last");  // the last message
    QTest::newRow("all told") << 19
                              << "урок.txt: нет ни одного ответа: каждый пишут в своей строке, а после тире — его "
                                 "вопрос («роса — Утром бусы…»)";
    QTest::newRow("one more") << 20 << "урок.txt: и ещё 1 ошибка";
    QTest::newRow("three more") << 22 << "урок.txt: и ещё 3 ошибки";
    QTest::newRow("eleven more") << 30 << "урок.txt: и ещё 11 ошибок";
    QTest::newRow("twenty-one more") << 40 << "урок.txt: и ещё 21 ошибка";
    QTest::newRow("a file of faults") << 500000
                                      << "урок.txt: и ещё по меньшей мере 281 ошибка; дальше файл не проверялся";
}

void QuizFileTest::manyFaultsAreToldInBrief()
{
    QFETCH(int, badLines);
    QFETCH(QString, last);
    const LoadedQuiz loaded = load(QByteArray("x\n").repeated(badLines));
    QVERIFY(!loaded.document);
    // One place more than the limit is for the closing line that gives the number left out. With
    // 19 bad lines there are 20 messages and no such line; from 20 bad lines on the size stays the
    // same, however long the file is.
    QCOMPARE(loaded.faults.size(), qMin<qsizetype>(badLines + 1, mostFaultsTold + 1));
    QCOMPARE(loaded.faults.last(), last);
}

void QuizFileTest::faultBoxFitsTheScreen()
{
    // As many faults as are told, each as long as a message gets: the box
    // stays on the screen with its button, and its text scrolls.
    const LoadedQuiz loaded = load(QString(QString(300, u'+') + u'\n').repeated(400).toUtf8());
    QCOMPARE(loaded.faults.size(), mostFaultsTold + 1);
    bool seen = false;
    // showFaults() returns when its box has been closed, so the checks must be started beforehand.
    // A timer of zero waits for the event loop, and the loop that runs next is the one of the open
    // box.
    QTimer::singleShot(0, this, [&] {
        auto *box = qobject_cast<QDialog *>(QApplication::activeModalWidget());
        QVERIFY(box);
        // A failed QVERIFY returns from this lambda and not from the test. Without the guard the
        // box would then stay open and showFaults() would never come back, so the run would hang
        // instead of reporting the failure.
        const auto close = qScopeGuard([box] { box->accept(); });  // also when a check fails
        seen = true;
        const QRect screen = box->screen()->availableGeometry();
        QVERIFY2(box->width() <= screen.width() && box->height() <= screen.height(),
                 qPrintable(QStringLiteral("%1 × %2").arg(box->width()).arg(box->height())));
        auto *ok = box->findChild<QDialogButtonBox *>()->button(QDialogButtonBox::Ok);
        // The position of the button is relative to its own parent, so it is carried over into the
        // coordinates of the box before the two are compared. Being visible is not enough: a
        // button pushed past the edge would still count as that.
        QVERIFY(ok->isVisible() && box->rect().contains(QRect(ok->mapTo(box, QPoint()), ok->size())));
        auto *text = box->findChild<QPlainTextEdit *>();
        QCOMPARE(text->toPlainText(), loaded.faults.join(u'\n'));
        QVERIFY(text->verticalScrollBar()->maximum() > 0);
    });
    showFaults(QStringLiteral("Кроссворд не открывается"), loaded.faults);
    // The checks above run inside the timer's call. If no box had come up modal they would have
    // ended early, and this line makes sure the test cannot pass without them.
    QVERIFY(seen);
}

void QuizFileTest::takesPicturesOnlyFromItsFolder_data()
{
    QTest::addColumn<QString>("picture");
    QTest::addColumn<QString>("fault");  // empty: shown
    const QString outside = QStringLiteral(
        "картинки берутся только из папки файла кроссворда: без адресов, «..» и полных путей");
    QTest::newRow("beside the file") << "зима.png"
                                     << "";
    QTest::newRow("a JPEG in a subfolder") << "картинки/снег.jpg"
                                           << "";
    QTest::newRow("up a folder") << "../зима.png" << outside;
    QTest::newRow("absolute") << "/etc/passwd" << outside;
    QTest::newRow("a drive") << "C:\\\\зима.png" << outside;
    QTest::newRow("web") << "https://example.org/зима.png" << outside;
    // The name itself looks harmless, but the link leads to a picture in another folder. The place
    // has to be judged by where the file really is, not by how its name is spelt.
    QTest::newRow("a link out of the folder") << "ссылка.png" << outside;
    QTest::newRow("missing") << "лето.png"
                             << "такого файла нет рядом с файлом кроссворда";
    QTest::newRow("not a picture") << "текст.png"
                                   << "это не картинка PNG или JPEG";
    // The content is PNG and so it is shown, whatever the extension says. The row before is the
    // reverse: a .png name on a file of plain text, which is refused.
    QTest::newRow("a PNG named as a drawing") << "рисунок.svg"
                                              << "";
    QTest::newRow("too large") << "огромная.png"
                               << "картинка 10001 × 2 точек слишком велика: самая большая — 10000 × 10000";
    // Each side is within the limit, so it is the memory that counts: 4000 × 4000 points with four
    // channels of 16 bits are 8 bytes each, 128,000,000 bytes in all, about twice the 64 MB
    // allowed.
    QTest::newRow("too large to decode whole")
        << "глубокая.png"
        << "картинке 4000 × 4000 точек нужно больше 64 МБ памяти: сохраните её поменьше или в JPEG";
    // Its header is in order and promises 8 × 6 points, so the checks of kind and size pass. The
    // fault appears when the pixels are decoded, for there are none.
    QTest::newRow("damaged") << "битая.png"
                             << "картинка испорчена";
}

void QuizFileTest::takesPicturesOnlyFromItsFolder()
{
    QFETCH(QString, picture);
    QFETCH(QString, fault);
    QTemporaryDir folder;
    QDir(folder.path()).mkdir(QStringLiteral("картинки"));
    QImage(8, 6, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("зима.png")));
    QImage(8, 6, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("картинки/снег.jpg")), "JPEG");
    QImage(10001, 2, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("огромная.png")));
    QImage(8, 6, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("рисунок.svg")), "PNG");
    // Headers alone: what they promise is judged before anything is decoded.
    writeFile(folder.filePath(QStringLiteral("глубокая.png")), pngHeader(4000, 4000, 16, 6));
    // The same helper gives a small picture with nothing in it: depth 8 and colour type 2 are
    // ordinary RGB, so that nothing but the lack of pixels can be the reason for refusing it.
    writeFile(folder.filePath(QStringLiteral("битая.png")), pngHeader(8, 6, 8, 2));
    QTemporaryDir elsewhere;
    QImage(8, 6, QImage::Format_RGB32).save(elsewhere.filePath(QStringLiteral("чужая.png")));
    // The link goes from a name inside the quiz folder to a file in a second temporary folder.
    // Both folders have to exist until the end of the test, or the link would lead nowhere and the
    // file would simply not be found.
    QVERIFY(
        QFile::link(elsewhere.filePath(QStringLiteral("чужая.png")), folder.filePath(QStringLiteral("ссылка.png"))));
    QFile text(folder.filePath(QStringLiteral("текст.png")));
    QVERIFY(text.open(QIODevice::WriteOnly) && text.write("не картинка") > 0);
    text.close();

    // Once for the whole quiz, once for a clue.
    const QByteArray quizPicture = utf8(catWords + QStringLiteral("Картинка: %1\n").arg(picture));
    const QByteArray cluePicture = utf8(
        QString(catWords).replace(QStringLiteral("Через реку."), QStringLiteral("Через реку. | %1").arg(picture)));
    // Each name is tried in both ways a list can give a picture, and the fault has to be the same
    // but for its place: after the file name alone for the quiz, or with the clue it belongs to.
    for (const auto &[file, place] : {std::pair(quizPicture, QStringLiteral(": ")),
                                      std::pair(cluePicture, QStringLiteral(", вопрос 3 по горизонтали: "))}) {
        const LoadedQuiz loaded = load(file, folder.path());
        if (fault.isEmpty()) {
            QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
            const auto &controls = loaded.document->program().form.controls;
            const auto image = std::find_if(controls.begin(), controls.end(),
                                            [](const ControlSpec &c) { return c.kind == ControlKind::Image; });
            QVERIFY(image != controls.end());
            // Compared by cross-multiplying, which stays in whole numbers: the picture is 8 wide
            // and 6 high, so width : height = 8 : 6 is the same as width × 6 = height × 8.
            QCOMPARE(image->width * 6, image->height * 8);  // the picture's own proportions
            const std::unique_ptr<QuizWindow> window = openWindow(loaded.document->program());
            QVERIFY(window->control(image->name)->isVisible());
        } else {
            // The list must have exactly this one message, so a refused picture may not lead to
            // further complaints about the layout.
            QCOMPARE(loaded.faults,
                     QStringList{QStringLiteral("урок.txt%1картинка «%2»: %3").arg(place, picture, fault)});
        }
    }
}

void QuizFileTest::gradesAsTheFileSays_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("typed");  // into the key's cells in key order; "." leaves one empty
    QTest::addColumn<QString>("mark");

    const QString ext = QStringLiteral("\"org.example.crossword_quizzes:");
    QTest::newRow("all right") << utf8(catWords) << "раксонмост"
                               << "5";
    QTest::newRow("capitals are right by default") << utf8(catWords) << "РАКСОНМОСТ"
                                                   << "5";
    QTest::newRow("capitals are wrong where case matters")
        << utf8(catWords + QStringLiteral("Большие буквы: важны\n")) << "РАКСОНМОСТ"
        << "2";
    // 9 of 10 is 90 %; 7 is 70 %; 5 is 50 %; 4 is below.
    QTest::newRow("90 %") << utf8(catWords) << "раксонмос."
                          << "5";
    // A score below 100 % falls into the band it has reached: 8 of 10 is 80 %, less than the 90 %
    // for a "5" but more than the 70 % for a "4".
    QTest::newRow("80 %") << utf8(catWords) << "раксонмо.."
                          << "4";
    QTest::newRow("70 %") << utf8(catWords) << "раксонм..."
                          << "4";
    QTest::newRow("50 %") << utf8(catWords) << "раксо....."
                          << "3";
    QTest::newRow("40 %") << utf8(catWords) << "ракс......"
                          << "2";
    // The first letter is wrong and the other two right: 2 of 3 is about 67 %, which is below 70 %
    // and above 50 %, so a "3". The next row makes the two letters one and the same word earns a
    // "5".
    QTest::newRow("ё is not е by default") << utf8(QStringLiteral("Ключевое слово: е\nель — Дерево\n")) << "ёль"
                                           << "3";
    QTest::newRow("ё is е where the file says so")
        << utf8(QStringLiteral("Ключевое слово: е\nЁ и Е: одна буква\nель — Дерево\n")) << "Ёль"
        << "5";
    // The marks are given here as points. Eight right letters reach the "4" exactly, which shows
    // that a band includes the score it starts from.
    QTest::newRow("counts of points") << utf8(catWords + QStringLiteral("Оценки: 5 от 10, 4 от 8, 3 от 3, 2 от 0\n"))
                                      << "раксонмо.."
                                      << "4";
    // Whole words: зима, торт, зонт, аист; a wrong т breaks торт and аист.
    QTest::newRow("whole words") << utf8(
        seasons(ext + "counts\": \"words\", " + ext + "marks\": {\"5\": 4, \"4\": 3, \"3\": 2, \"2\": 0}"))
                                 << "зимаТОРXзонтаисX"
                                 << "3";
    // The first word wrong, the three after it right.
    QTest::newRow("whole words, each counted")
        << utf8(seasons(ext + "counts\": \"words\", " + ext + "marks\": {\"5\": 4, \"4\": 3, \"3\": 2, \"2\": 0}"))
        << "зXматортзонтаист"
        << "4";
    // The answers are the words, not the letter pairs neighbouring answers
    // make: one of three right is one point.
    QTest::newRow("whole words of a word list")
        << utf8(catWords + QStringLiteral("Считать: слова\nОценки: 5 от 3, 4 от 2, 3 от 1, 2 от 0\n")) << "рак......."
        << "3";
    // The sample is typed in capitals, so with case mattering none of the ten letters is right,
    // and 0 points give the lowest mark. This is the same outcome as with the value "важны".
    QTest::newRow("capitals matter where the file says yes")
        << utf8(catWords + QStringLiteral("Большие буквы: да\n")) << "РАКСОНМОСТ"
        << "2";
    QTest::newRow("ё is е where case matters too")
        << utf8(QStringLiteral("Ключевое слово: е\nБольшие буквы: важны\nЁ и Е: одна буква\nель — Дерево\n")) << "ёль"
        << "5";
    // The key has a single cell, so the typed text is one letter long and that letter is the whole
    // score: 1 of 1.
    QTest::newRow("keyword cells only") << utf8(seasons(ext + "counts\": \"keyword\"")) << "а"
                                        << "5";
}

void QuizFileTest::gradesAsTheFileSays()
{
    QFETCH(QByteArray, file);
    QFETCH(QString, typed);
    QFETCH(QString, mark);
    const LoadedQuiz loaded = load(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    // The loop below takes the two in step, one typed character for each entry of the key, so
    // their lengths must agree. This also catches a row that was written for another way of
    // counting.
    QCOMPARE(qsizetype(program.answerKey.size()), typed.size());
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // Where words are counted, a crossing cell is visited twice and what is typed last stays in
    // it. A wrong letter meant to stay has to be written at both places, as the two X signs of the
    // whole-words row are.
    for (qsizetype i = 0; i < typed.size(); ++i)
        typeInto(*window, program.answerKey[std::size_t(i)].cell, typed[i] == u'.' ? QString() : QString(typed[i]));
    click(*window, program.gradeTrigger);
    QCOMPARE(shownText(*window, program.markDisplay), mark);
}

void QuizFileTest::largestGridFitsASmallScreen_data()
{
    QTest::addColumn<int>("side");
    QTest::newRow("20 x 20") << 20;
    QTest::newRow("25 x 25") << 25;
}

void QuizFileTest::largestGridFitsASmallScreen()
{
    // Every square open, a word starting in each row and column, each with a
    // long clue: the most a grid of that side can ask of the window.
    QFETCH(int, side);
    QStringList puzzle, solution, across, down;
    for (int row = 0; row < side; ++row) {
        QStringList cells, letters;
        for (int column = 0; column < side; ++column) {
            // The top row is numbered 1 to side, and the first column goes on below it from side +
            // 1. For 25 that gives 1 to 25 along the top and 26 to 49 down the left edge; all
            // other cells are 0 and start no word.
            const int number = row == 0 ? column + 1 : column == 0 ? side + row : 0;
            cells << QString::number(number);
            letters << QStringLiteral("\"а\"");
        }
        puzzle << QStringLiteral("[%1]").arg(cells.join(u','));
        solution << QStringLiteral("[%1]").arg(letters.join(u','));
        const QString clue = QStringLiteral("Длинный вопрос, который занимает не одну строку, а две или три строки");
        // The words across start in the first column, so row 0 has the number 1 and row r has side
        // + r. The words down start in the top row, whose numbers are column + 1; the grid is
        // square, so the same loop counter serves for the columns.
        across << QStringLiteral("[%1, \"%2\"]").arg(row == 0 ? 1 : side + row).arg(clue);
        down << QStringLiteral("[%1, \"%2\"]").arg(row + 1).arg(clue);
    }
    // The first arg() puts the side into both places marked %1. The second fills the other four in
    // one pass, so the long lists put in are not searched for placeholders again.
    const QString file = QStringLiteral(R"({"version": "http://ipuz.org/v2", "kind": ["http://ipuz.org/crossword#1"],
"dimensions": {"width": %1, "height": %1}, "puzzle": [%2], "solution": [%3],
"clues": {"Across": [%4], "Down": [%5]}})")
                             .arg(side)
                             .arg(puzzle.join(u','), solution.join(u','), across.join(u','), down.join(u','));
    const LoadedQuiz loaded = load(utf8(file));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    QVERIFY(program.form.clientWidth <= largestClientWidth);
    QVERIFY(program.form.clientHeight <= largestClientHeight);
    const QRect client(0, 0, program.form.clientWidth, program.form.clientHeight);
    // The form may be small enough while a control still sticks out of it, so each one is held
    // against the client area too. The control's name is the message when it fails.
    for (const ControlSpec &control : program.form.controls)
        QVERIFY2(client.contains(QRect(control.left, control.top, control.width, control.height)), control.name.data());
    // The clues that do not fit scroll rather than being cut.
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    auto *clues = window->findChild<QAbstractScrollArea *>();
    QVERIFY(clues);
    // A maximum above zero means that there is more text than the area shows. If it were zero,
    // either the clues would fit, and the row would no longer be the hard case it is meant to be,
    // or the rest could not be reached.
    QVERIFY(clues->verticalScrollBar()->maximum() > 0);
}

void QuizFileTest::picturesFitBesideTheClues_data()
{
    QTest::addColumn<int>("pictures");
    QTest::addColumn<QString>("fault");  // empty: laid out
    QTest::newRow("one") << 1 << "";
    QTest::newRow("three") << 3 << "";
    QTest::newRow("eight") << 8 << "";
    // One more than the limit: the picture for the quiz and eight for clues. The limit counts them
    // together, wherever they are named.
    QTest::newRow("nine") << 9 << "урок.txt: картинок больше 8: столько рядом с вопросами не поместится";
}

void QuizFileTest::picturesFitBesideTheClues()
{
    // A tall picture for the quiz and for each clue, beside long clues: the
    // window still fits a small screen, and nothing overlaps the clues.
    QFETCH(int, pictures);
    QFETCH(QString, fault);
    QTemporaryDir folder;
    QImage(300, 900, QImage::Format_RGB32).save(folder.filePath(QStringLiteral("высокая.png")));
    QString file = QStringLiteral("Ключевое слово: %1\nКартинка: высокая.png\n").arg(QString(12, u'а'));
    // The quiz has a picture of its own, so the clues get one fewer than the row asks for: with 3,
    // the clues numbered 0 and 1 here. Each clue is 164 characters long, four runs of 40 letters
    // with spaces between them, so the text has to be wrapped and needs much room.
    for (int i = 0; i < 12; ++i)
        file += QStringLiteral("ба — %1%2\n")
                    .arg(QString(40, u'ж').append(u' ').repeated(4),
                         i + 1 < pictures ? QStringLiteral(" | высокая.png") : QString());
    const LoadedQuiz loaded = load(utf8(file), folder.path());
    if (!fault.isEmpty()) {
        QCOMPARE(loaded.faults, QStringList{fault});
        return;
    }
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const FormSpec &form = loaded.document->program().form;
    QVERIFY(form.clientWidth <= largestClientWidth);
    QVERIFY(form.clientHeight <= largestClientHeight);
    const QString clues = clueText(loaded.document->program());
    const auto rect = [](const ControlSpec &c) { return QRect(c.left, c.top, c.width, c.height); };
    // Finds the control that shows the clues by its text, so that the pictures can be compared
    // with its rectangle. The helper gives the text alone, not the control.
    const auto text = std::find_if(form.controls.begin(), form.controls.end(),
                                   [&](const ControlSpec &c) { return toQString(c.caption) == clues; });
    QVERIFY(text != form.controls.end());
    int shown = 0;
    for (const ControlSpec &control : form.controls) {
        QVERIFY2(QRect(0, 0, form.clientWidth, form.clientHeight).contains(rect(control)), control.name.data());
        if (control.kind == ControlKind::Image) {
            ++shown;
            QVERIFY2(!rect(control).intersects(rect(*text)), control.name.data());
            // The picture is three times as high as it is wide. The check asks for more than one
            // and a half times, which leaves room for rounding to whole units and still fails when
            // the picture is squeezed into a squarer slot.
            QVERIFY(control.height > 3 * control.width / 2);  // still tall
        }
    }
    QCOMPARE(shown, pictures);
}

void QuizFileTest::picturesKeepTheirColoursWhenSmaller()
{
    // A plain green picture with a two-colour palette (green and an unused
    // white), as Qt reads a one-colour picture that image tools save, shown
    // smaller in four slots.
    QTemporaryDir folder;
    QImage green(600, 450, QImage::Format_Mono);
    green.setColorTable({qRgb(0, 128, 0), qRgb(255, 255, 255)});
    // In a picture with a palette the value is an index and not a colour: 0 is the first entry,
    // green. Shrinking such a picture mixes neighbouring points, which makes sense for colours but
    // not for indexes.
    green.fill(0);
    QVERIFY(green.save(folder.filePath(QStringLiteral("дерево.png"))));
    QString file = QStringLiteral("Ключевое слово: кот\nКартинка: дерево.png\n");
    for (const QString &answer : {QStringLiteral("рак"), QStringLiteral("сон"), QStringLiteral("мост")})
        file += QStringLiteral("%1 — вопрос | дерево.png\n").arg(answer);
    const LoadedQuiz loaded = load(utf8(file), folder.path());
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const std::unique_ptr<QuizWindow> window = openWindow(loaded.document->program());
    int shown = 0;
    for (const ControlSpec &control : loaded.document->program().form.controls) {
        if (control.kind != ControlKind::Image)
            continue;
        ++shown;
        // The form measures in units of a fifteenth of a pixel, so the 600 points of the picture
        // would be 9000 units, and less than a third means under 3000. Unless the picture is
        // really made smaller, the colours below would prove nothing.
        QVERIFY(control.width * 3 < 600 * 15);  // shown at less than a third
        // Taken from the live control, so the colours checked are those that reach the screen and
        // not those in the stored picture.
        const QImage pixels = window->control(control.name)->grab().toImage();
        for (int y = 0; y < pixels.height(); ++y)
            for (int x = 0; x < pixels.width(); ++x)
                QVERIFY2(qAbs(qGreen(pixels.pixel(x, y)) - 128) <= 2 && qRed(pixels.pixel(x, y)) <= 2,
                         qPrintable(QStringLiteral("%1 at %2, %3").arg(control.name.data()).arg(x).arg(y)));
    }
    // One for the quiz and one for each of the three answers. Without the count, the loop would
    // pass on a form that had no pictures at all.
    QCOMPARE(shown, 4);
}

void QuizFileTest::photographsStandAsTaken()
{
    // A phone turned upright saves its picture lying, and says so in the file.
    QTemporaryDir folder;
    QByteArray jpeg;
    QBuffer buffer(&jpeg);
    QImage lying(80, 60, QImage::Format_RGB32);  // red on the left, blue on the right
    lying.fill(Qt::blue);
    // The painter is a temporary and ends with this statement. It has to be gone before the
    // picture is saved, as an image still being painted on is not finished.
    QPainter(&lying).fillRect(0, 0, 40, 60, Qt::red);
    QVERIFY(buffer.open(QIODevice::WriteOnly) && lying.save(&buffer, "JPEG"));
    // An Exif segment of one entry after the start marker: orientation 6,
    // "turn a quarter clockwise to show".
    const char exif[] = "\xFF\xE1\x00\x22"
                        "Exif\0\0"
                        "II\x2A\0\x08\0\0\0"
                        "\x01\0"
                        "\x12\x01\x03\0\x01\0\0\0\x06\0\0\0"
                        "\0\0\0\0";
    // The segment goes in behind the two bytes of the start marker, where a JPEG reader expects
    // it. sizeof counts the zero that closes the literal, so 1 is taken off, while the zeros
    // inside are kept. The stated length 0x22 is 34: itself 2, the Exif name 6, the header 8, the
    // count 2, the entry 12 and the closing offset 4; the marker FF E1 is not counted.
    jpeg.insert(2, QByteArray(exif, sizeof exif - 1));
    writeFile(folder.filePath(QStringLiteral("берёза.jpg")), jpeg);
    const LoadedQuiz loaded = load(utf8(catWords + QStringLiteral("Картинка: берёза.jpg\n")), folder.path());
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const auto &controls = loaded.document->program().form.controls;
    const auto image = std::find_if(controls.begin(), controls.end(),
                                    [](const ControlSpec &c) { return c.kind == ControlKind::Image; });
    QVERIFY(image != controls.end());
    // The saved picture is 80 × 60, but after the turn it is 60 wide and 80 high, so width × 8 =
    // height × 6. The layout has to use the turned sides, or the picture would be squashed.
    QCOMPARE(image->width * 8, image->height * 6);
    const QString stored = QString::fromUtf8(image->picture.data(), qsizetype(image->picture.size()));
    const QImage standing = storedPicture(stored);
    QCOMPARE(standing.size(), QSize(60, 80));
    // A quarter turn clockwise brings the left side to the top, so red is above. A turn the other
    // way would give the same size but put blue there. JPEG does not keep colours exactly, hence a
    // threshold, and the two points lie well away from the border at 40.
    QVERIFY(qRed(standing.pixel(30, 10)) > 200 && qBlue(standing.pixel(30, 70)) > 200);  // red above blue
}

void QuizFileTest::bottomRowFitsEveryCaption_data()
{
    QTest::addColumn<int>("captionLength");
    QTest::addColumn<int>("markLength");
    QTest::newRow("usual") << 7 << 1;
    QTest::newRow("longest caption") << 40 << 1;
    QTest::newRow("longest mark") << 7 << 20;
    // Captions of 40 letters and marks of 20 are the longest tried here. The letter repeated is Ш,
    // one of the widest, so these ask for about the most room that texts of such a length can
    // need.
    QTest::newRow("both longest") << 40 << 20;
}

void QuizFileTest::bottomRowFitsEveryCaption()
{
    // A narrow grid, so that the bottom row is what sets the width.
    QFETCH(int, captionLength);
    QFETCH(int, markLength);
    const QString file = QStringLiteral(
                             "Ключевое слово: да\nКнопка: %1\nОценки: %2 от 0\nдом — Где живут.\nаист — Птица.\n")
                             .arg(QString(captionLength, u'Ш'), QString(markLength, u'Ш'));
    const LoadedQuiz loaded = load(utf8(file));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const FormSpec &form = program.form;
    QVERIFY(form.clientWidth <= largestClientWidth);
    const auto rect = [](const ControlSpec &c) { return QRect(c.left, c.top, c.width, c.height); };
    std::vector<QRect> row;
    for (const ControlSpec &control : form.controls) {
        QVERIFY2(QRect(0, 0, form.clientWidth, form.clientHeight).contains(rect(control)), control.name.data());
        // The grading button, the exit button and the mark are found by the names the program
        // gives for them. The count afterwards makes sure that all three were on the form, as
        // otherwise fewer pairs would be compared.
        if (control.name == program.gradeTrigger || control.name == program.exitControl
            || control.name == program.markDisplay)
            row.push_back(rect(control));
    }
    QCOMPARE(row.size(), 3u);
    // Takes each pair once, since j starts after i: three controls give three pairs. Two that
    // merely touch do not intersect.
    for (std::size_t i = 0; i < row.size(); ++i)
        for (std::size_t j = i + 1; j < row.size(); ++j)
            QVERIFY(!row[i].intersects(row[j]));
}

void QuizFileTest::cluesAreNeverCut_data()
{
    QTest::addColumn<int>("answers");
    QTest::addColumn<int>("clueLength");
    // Six numbers of answers and three lengths give 18 rows, from a window that is nearly empty to
    // one with 25 clues of 200 letters. The cases between matter most: near the point where the
    // layout begins to scroll, a height guessed a little too low would cut the last line.
    for (const int answers : {1, 3, 8, 14, 20, 25})
        for (const int clueLength : {10, 60, 200})
            QTest::addRow("%d answers, clues of %d letters", answers, clueLength) << answers << clueLength;
}

void QuizFileTest::cluesAreNeverCut()
{
    // The layout estimates the clues' height from an average letter; where
    // it does not scroll them, the real text must fit the label it gave.
    QFETCH(int, answers);
    QFETCH(int, clueLength);
    QString file = QStringLiteral("Ключевое слово: %1\n").arg(QString(answers, u'а'));
    const QString words = QStringLiteral("Широкий шрифт Шамшурина щедро жжёт ширину, шум ширм. ");
    // The sentence is repeated once more than the whole-number division gives and then cut, so a
    // clue has exactly the length asked for. The words are full of wide letters, which makes real
    // lines longer than those of average text.
    for (int i = 0; i < answers; ++i)
        file += QStringLiteral("ба — %1\n").arg(words.repeated(clueLength / int(words.size()) + 1).left(clueLength));
    const LoadedQuiz loaded = load(utf8(file));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    // On whole pixels at 96 dpi, as a scaled screen (150 %) sizes a window
    // from them: else it ends a pixel off the described size.
    QCOMPARE(program.form.clientWidth % 15, 0);
    QCOMPARE(program.form.clientHeight % 15, 0);
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    const QString clues = clueText(program);
    for (const ControlSpec &control : program.form.controls) {
        if (toQString(control.caption) != clues)
            continue;
        // A scrolling control needs no measuring: text beyond its lower edge can still be reached.
        // It must then really be a scroll area, or a text marked as scrolling could be cut
        // unnoticed.
        if (control.scrolls) {
            QVERIFY(qobject_cast<QAbstractScrollArea *>(window->control(control.name)));
            continue;
        }
        auto *label = qobject_cast<QLabel *>(window->control(control.name));
        QVERIFY(label);
        // The height the label needs once its text is wrapped to the width it got, measured with
        // the real font. This holds the estimate to what is drawn, so the window has to be open
        // first.
        const int needed = label->heightForWidth(label->width());
        QVERIFY2(needed <= label->height(),
                 qPrintable(QStringLiteral("%1 of %2 pixels").arg(needed).arg(label->height())));
    }
}

namespace {

// Relative luminance and contrast ratio as the accessibility guidelines define them.
double luminance(std::uint32_t rgb)
{
    // Screen values are not proportional to light, so each channel is made linear before it is
    // weighed: 255 gives 1, and 128 about 0.22 rather than a half. Near black a straight line is
    // used in place of the power.
    const auto channel = [](std::uint32_t c) {
        const double v = c / 255.0;
        return v <= 0.04045 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    // Green weighs most and blue least, as the eye sees them, and the weights add up to 1. The red
    // part is shifted without a mask, so the value must have nothing above its 24 bits of colour.
    return 0.2126 * channel(rgb >> 16) + 0.7152 * channel((rgb >> 8) & 0xFF) + 0.0722 * channel(rgb & 0xFF);
}

// The lighter colour goes on top, so the order of the arguments does not matter and the result is
// at least 1. Black on white gives 1.05 / 0.05 = 21, the highest there is; the 0.05 also keeps the
// division from being one by zero.
double contrast(std::uint32_t a, std::uint32_t b)
{
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace

// The keyword's cells stand out from the white ones while still empty, and
// the letters typed there read well on them.
void QuizFileTest::keywordCellsShowBeforeTyping()
{
    const LoadedQuiz loaded = load(utf8(catWords));
    QVERIFY(loaded.document);
    int keywordCells = 0;
    for (const ControlSpec &control : loaded.document->program().form.controls) {
        if (!control.cell || !control.cell->keyword)
            continue;
        ++keywordCells;
        // Both colours are optional in a control's description and are read right below, so their
        // presence is checked first. A keyword cell without a colour of its own would not stand
        // out anyway.
        QVERIFY(control.backColor && control.foreColor);
        const double tint = contrast(control.backColor->rgb, 0xFFFFFF);
        const double letters = contrast(control.foreColor->rgb, control.backColor->rgb);
        // Two different bounds: 4.5 is what the accessibility guidelines ask for ordinary text on
        // its background, while the tint just has to be told from the white of its neighbours. A
        // darker tint helps the first check and, under dark letters, harms the second, so a new
        // colour has to pass both.
        QVERIFY2(tint >= 1.5, qPrintable(QString::number(tint)));
        QVERIFY2(letters >= 4.5, qPrintable(QString::number(letters)));
    }
    // The keyword has three letters. Without the count, the loop would pass if no cell were marked
    // as part of it.
    QCOMPARE(keywordCells, 3);
}

void QuizFileTest::weatherFileGradesAsTheBuiltInQuiz()
{
    // The same answers typed into the same places of both windows give the
    // same mark, for answers from all right to all wrong, with capitals,
    // ё for е, clue numbers and stray spaces among them.
    const LoadedQuiz loaded = loadQuizFile(QStringLiteral(QUIZ_EXAMPLES_DIR "/weather_riddles.crossword"));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &fromFile = loaded.document->program();
    const QuizProgram &builtIn = weather_riddles::program;
    const std::unique_ptr<QuizWindow> fileWindow = openWindow(fromFile);
    const std::unique_ptr<QuizWindow> builtInWindow = openWindow(builtIn);

    // The two quizzes name their cells in their own ways, so a cell is matched by its row and
    // column. The name returned is a view into the program given, which must therefore outlive it;
    // a place without a cell gives an empty name, and the caller checks for that.
    const auto cellAt = [](const QuizProgram &program, CellPlace place) -> std::string_view {
        for (const ControlSpec &control : program.form.controls)
            if (control.cell && control.cell->row == place.row && control.cell->column == place.column)
                return control.name;
        return {};
    };
    QCOMPARE(fromFile.answerKey.size(), builtIn.answerKey.size());
    // A fixed seed makes every run type the same answers, so a failure can be repeated and the
    // count of marks at the end does not depend on luck.
    QRandomGenerator random(20261224u);
    const QStringList wrongs = {QStringLiteral("Е"), QStringLiteral("ё"), QStringLiteral("1"),
                                QStringLiteral(" "), QString(),           QStringLiteral("x")};
    QSet<QString> marks;
    for (int round = 0; round < 60; ++round) {
        // Drawn anew for each round, from 0 to 100. A constant share would give scores close to
        // each other and meet one or two marks; this way the rounds are spread from nearly all
        // right to nearly all wrong.
        const int wrongShare = random.bounded(101);
        for (const ControlSpec &control : builtIn.form.controls) {
            if (!control.cell)
                continue;
            // The key's entry is used without a test for the end of the list, so each cell of the
            // built-in quiz needs an entry in its key.
            const auto check = std::find_if(builtIn.answerKey.begin(), builtIn.answerKey.end(),
                                            [&](const CellCheck &c) { return c.cell == control.name; });
            QString text = toQString(check->expected);
            // In about a third of the changed cells the right letter is typed as a capital, and in
            // the others an entry of the list is drawn, the empty one among them. Whether such a
            // text is right is not decided here: both windows judge it, and they have to agree.
            if (random.bounded(100) < wrongShare)
                text = random.bounded(3) == 0 ? text.toUpper() : wrongs[random.bounded(int(wrongs.size()))];
            const std::string_view twin = cellAt(fromFile, *control.cell);
            QVERIFY2(!twin.empty(), control.name.data());
            // Every cell is written in every round, with an empty text where nothing is typed, so
            // nothing from the round before is left in either window.
            typeInto(*builtInWindow, control.name, text);
            // Space turns the word in a quiz file rather than typing: the
            // cell is left empty, which is as wrong as a space.
            typeInto(*fileWindow, twin, text == QStringLiteral(" ") ? QString() : text);
        }
        click(*builtInWindow, builtIn.gradeTrigger);
        click(*fileWindow, fromFile.gradeTrigger);
        // The built-in quiz is the measure: its mark is read first, and the window made from the
        // file has to show the same. No mark is worked out in the test.
        const QString mark = shownText(*builtInWindow, builtIn.markDisplay);
        QCOMPARE(shownText(*fileWindow, fromFile.markDisplay), mark);
        marks.insert(mark);
    }
    // Agreement alone would prove little if all rounds ended in the same mark. Four different ones
    // show that the bounds between the bands were compared as well.
    QCOMPARE(marks.size(), 4);  // every band was met
}

void QuizFileTest::playsAFreeFormList_data()
{
    QTest::addColumn<QString>("extra");  // a setting line in place of the example's own
    QTest::addColumn<int>("most");       // points to earn; 0: one per cell

    QTest::newRow("as the example is") << QString() << 10;
    QTest::newRow("another variant") << QStringLiteral("Вариант: 2\n") << 10;
    QTest::newRow("every cell counts") << QStringLiteral("Считать: все клетки\n") << 0;
}

void QuizFileTest::playsAFreeFormList()
{
    // The example without a keyword: ten answers laid out by the program,
    // every clue under its heading, graded as any other quiz.
    QFETCH(QString, extra);
    QFETCH(int, most);
    QFile example(QStringLiteral(QUIZ_EXAMPLES_DIR "/pets.crossword"));
    QVERIFY(example.open(QIODevice::ReadOnly));
    const QString text = QString::fromUtf8(example.readAll());
    QString changed = text;
    // Swaps the setting's whole line for the new one, found by the name before the colon. The
    // multiline option lets ^ and $ match at each line, and the new line is trimmed because the
    // line end of the old one stays in place.
    if (!extra.isEmpty())  // a setting is given once
        changed.replace(QRegularExpression(QStringLiteral("^%1:.*$").arg(extra.section(u':', 0, 0)),
                                           QRegularExpression::MultilineOption),
                        extra.trimmed());
    // If the example had no line for that setting, the replacement would find nothing and the row
    // would test the unchanged file. This catches it when the example is edited.
    QVERIFY(extra.isEmpty() || changed != text);
    const LoadedQuiz loaded = load(utf8(changed));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const QString clues = clueText(program);
    QVERIFY(clues.startsWith(QStringLiteral("По горизонтали\n")));
    QVERIFY(clues.contains(QStringLiteral("\n\nПо вертикали\n")));
    QCOMPARE(clues.split(u'\n').size(), 10 + 3);  // ten clues, two headings and a blank line between
    // Counting by cells, the most is the number of entries in the key, which depends on how the
    // words cross, so the table has 0 there instead of a number. Counting otherwise, ten answers
    // give 10 points.
    QCOMPARE(mostPoints(program), most ? most : int(program.answerKey.size()));

    const std::unique_ptr<QuizWindow> window = openWindow(program);
    // Graded once while empty and once when full, in the same window, so the second press must
    // replace the first mark rather than keep it or add to it.
    click(*window, program.gradeTrigger);
    QCOMPARE(shownText(*window, program.markDisplay), "2");
    for (const CellCheck &check : program.answerKey)
        typeInto(*window, check.cell, toQString(check.expected));
    click(*window, program.gradeTrigger);
    QCOMPARE(shownText(*window, program.markDisplay), "5");

    // Another variant is another grid of the same words.
    if (extra.startsWith(QStringLiteral("Вариант"))) {
        const LoadedQuiz first = load(utf8(text));
        QVERIFY(first.document);
        // Two layouts are compared by the rows and columns of their cells alone. The words are the
        // same in both, so a comparison of letters or clues could not tell a new grid from the old
        // one.
        const auto places = [](const QuizProgram &quiz) {
            QList<std::pair<int, int>> cells;
            for (const ControlSpec &control : quiz.form.controls)
                if (control.cell)
                    cells.push_back({control.cell->row, control.cell->column});
            return cells;
        };
        QVERIFY(places(program) != places(first.document->program()));
    }
}

// Makes the main() that sets up the application object the windows need and then runs the slots.
// The class is declared in this source file, not in a header, so what moc generates for it has to
// be included here, after the declaration.
QTEST_MAIN(QuizFileTest)
#include "quizfile_test.moc"
