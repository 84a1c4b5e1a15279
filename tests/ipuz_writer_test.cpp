// Quizzes written as ipuz: every crossword the readers take comes back from
// its written file the same (grid, words, clues, settings), and the written
// file writes back byte for byte; pictures go where the written file is.

#include "quizfile/ipuz_writer.h"
#include "quizfile/quiz_document.h"
#include "quizfile/quiz_saving.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QTest>

using namespace quiz::quizfile;

// Each data row is a whole quiz file as bytes. The row test loads it, writes the crossword, loads
// the result and writes again, comparing a text dump of both crosswords and then the two written
// files. The picture test skips the reader and writer and has placePictures carry pictures from
// one folder to another. Both rely on initTestCase, which Qt Test runs first, to fill the shared
// source folder with the pictures they name.
class IpuzWriterTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    // Qt Test pairs this with the slot of the same name without "_data" and runs that slot once
    // per row added here.
    void readsBackTheSame_data();
    void readsBackTheSame();
    void picturesGoBesideTheFile();

private:
    // Lives as long as the test object and is deleted from disk with it, so the tests share its
    // pictures.
    QTemporaryDir folder_;
};

namespace {

// A file that cannot be opened gives empty bytes here, so a wrong name shows only in the row that
// uses it.
QByteArray exampleFile(const char *name)
{
    QFile file(QStringLiteral(QUIZ_EXAMPLES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Everything of a crossword that shows or grades, as text a failed
// comparison prints line by line.
QString described(Crossword crossword)
{
    QStringList lines{crossword.title, crossword.acrossHeading, crossword.downHeading, crossword.gradeCaption,
                      crossword.picture, crossword.freeAnswers.join(u' '),
                      QStringLiteral("%1 %2 %3 %4").arg(int(crossword.counting)).arg(crossword.caseMatters).arg(crossword.yoIsYe)
                          .arg(crossword.width)
                          + QStringLiteral(" вариант %1").arg(crossword.freeVariant)};
    // Sorted by mark, so two crosswords whose bands differ only in order give the same text.
    std::sort(crossword.marks.begin(), crossword.marks.end(), [](const MarkBand &a, const MarkBand &b) { return a.mark < b.mark; });
    for (const MarkBand &band : crossword.marks)
        lines << QStringLiteral("оценка %1 от %2%3").arg(band.mark).arg(band.least).arg(band.percent ? u"%" : u"");
    for (int row = 0; row < crossword.height; ++row) {
        QString line;
        for (int column = 0; column < crossword.width; ++column) {
            const Square &square = crossword.at(row, column);
            // A block is tested first, then a closed square. An open one joins its parts: number
            // 1, letter "у" and given "у" print as [1у=у], a keyword square numbered 2 with "б" as
            // [2б*]. Number 0 prints nothing.
            line += square.block ? QStringLiteral("[#]")
                    : !square.open ? QStringLiteral("[ ]")
                                   : QStringLiteral("[%1%2%3%4]").arg(square.number ? QString::number(square.number) : QString(),
                                                                      square.letter, square.keyword ? u"*" : u"",
                                                                      square.given.isEmpty() ? QString() : u'=' + square.given);
        }
        lines << line;
    }
    for (const Word &word : crossword.words) {
        QStringList squares;
        // Squares are listed by index, so a word that a bar cuts short differs here even where the
        // letters agree.
        for (const int square : word.squares)
            squares << QString::number(square);
        lines << QStringLiteral("слово %1 %2: %3").arg(word.number).arg(word.across).arg(squares.join(u' '));
    }
    for (const Clue &clue : crossword.clues)
        lines << QStringLiteral("вопрос %1 %2: %3 | %4").arg(clue.number).arg(clue.across).arg(clue.text, clue.picture);
    return lines.join(u'\n');
}

}  // namespace

void IpuzWriterTest::initTestCase()
{
    QVERIFY(folder_.isValid());
    QImage picture(8, 6, QImage::Format_RGB32);
    picture.fill(Qt::darkCyan);
    // QImage::save does not create folders, so this one must exist before the second picture is
    // saved.
    QVERIFY(QDir(folder_.path()).mkpath(QStringLiteral("картинки")));
    QVERIFY(picture.save(folder_.filePath(QStringLiteral("роса.png"))));
    QVERIFY(picture.save(folder_.filePath(QStringLiteral("картинки/снег.png"))));
}

void IpuzWriterTest::readsBackTheSame_data()
{
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("word list, keyword down") << exampleFile("weather_riddles.crossword");
    QTest::newRow("ipuz, whole words") << exampleFile("seasons.ipuz");
    QTest::newRow("word list, free-form, another variant")
        << QStringLiteral("Название: Дом\nВариант: 2\nкошка — Мурлычет\nсобака — Лает\nкорова — Мычит\nмышь — Пищит\n").toUtf8();
    // Neighbouring answers form no words of their own, whole words counted.
    QTest::newRow("word list, keyword across, pictures")
        << QStringLiteral("Ключевое слово: кот\nНаправление: по горизонтали\nСчитать: слова\nЁ и Е: одна буква\n"
                          "Кнопка: Проверить\nКартинка: роса.png\nОценки: 5 от 3, 4 от 2, 3 от 1, 2 от 0\n"
                          "раК — Ходит <задом> & наперёд | картинки/снег.png\nсОн — Бывает ночью\nмосТ — Через реку\n")
               .toUtf8();
    // Headings, a given letter, bars, a circled keyword, void squares and
    // markup in the texts.
    QTest::newRow("ipuz, bars, given letters, headings")
        << QStringLiteral(R"({"version": "http://ipuz.org/v1", "kind": ["http://ipuz.org/crossword#1"],
  "title": "<b>Лес</b> &amp; поле", "dimensions": {"width": 4, "height": 3},
  "puzzle": [[1, {"cell": 0, "style": {"barred": "R"}}, 2, null],
             [{"cell": 0, "value": "у"}, "#", {"cell": 0, "style": {"shapebg": "circle"}}, null],
             [3, 0, 0, 0]],
  "solution": [["д", "у", "б", null], ["у", "#", "о", null], ["б", "о", "р", "т"]],
  "clues": {"Across:Слева направо": [[1, "Дерево-великан"], [3, "Край лодки"]],
            "Down:Сверху вниз": [[1, "Оно же"], {"number": 2, "clue": "Лес &lt;сосновый&gt;"}]},
  "org.example.crossword_quizzes:counts": "words", "org.example.crossword_quizzes:case_matters": true,
  "org.example.crossword_quizzes:marks": {"5": "100%", "4": "50%", "3": "1", "2": 0}})")
               .toUtf8();
}

void IpuzWriterTest::readsBackTheSame()
{
    QFETCH(QByteArray, file);
    // The name has no extension and the rows mix word lists with ipuz, so the format has to be
    // told from the bytes.
    const LoadedQuiz original = loadQuizBytes(file, QStringLiteral("урок"), folder_.path());
    QVERIFY2(original.document, qPrintable(original.faults.join(u'\n')));
    const QByteArray written = writeIpuz(original.crossword);
    // The same folder as before, so picture names in the written file refer to the same pictures.
    const LoadedQuiz reread = loadQuizBytes(written, QStringLiteral("урок.ipuz"), folder_.path());
    QVERIFY2(reread.document, qPrintable(reread.faults.join(u'\n') + u'\n' + QString::fromUtf8(written)));
    // Needed besides the byte comparison: a setting dropped by the first writing would be missing
    // from both written files, and they would still agree.
    QCOMPARE(described(reread.crossword), described(original.crossword));
    QCOMPARE(writeIpuz(reread.crossword), written);
}

void IpuzWriterTest::picturesGoBesideTheFile()
{
    QTemporaryDir elsewhere;
    QVERIFY(elsewhere.isValid());
    // Another picture of that name is there already, and stays.
    QFile other(elsewhere.filePath(QStringLiteral("роса.png")));
    QVERIFY(other.open(QIODevice::WriteOnly) && other.write("not this picture") > 0);
    // Closing flushes the bytes to disk before placePictures looks at the folder.
    other.close();
    Crossword crossword;
    // This name is used again by the second clue, while the first clue's picture lies in a
    // subfolder.
    crossword.picture = QStringLiteral("роса.png");
    crossword.clues = {{1, true, QStringLiteral("вопрос"), QStringLiteral("картинки/снег.png")},
                       {2, true, QStringLiteral("вопрос"), QStringLiteral("роса.png")}};
    QString error;
    // The crossword is changed in place: the checks below read the new names from it.
    QVERIFY2(placePictures(crossword, folder_.path(), elsewhere.path(), error), qPrintable(error));
    QCOMPARE(crossword.picture, QStringLiteral("роса (2).png"));
    // Nothing of that name was in the way, so the name and its subfolder are kept.
    QCOMPARE(crossword.clues[0].picture, QStringLiteral("картинки/снег.png"));
    QCOMPARE(crossword.clues[1].picture, QStringLiteral("роса (2).png"));  // one copy for both
    // A picture that is missing or unreadable loads as a null image of size 0 x 0, so comparing
    // with 8 x 6 also proves the copy was made.
    QVERIFY(QImage(elsewhere.filePath(crossword.picture)).size() == QSize(8, 6));
    QVERIFY(QImage(elsewhere.filePath(crossword.clues[0].picture)).size() == QSize(8, 6));
    QVERIFY(other.open(QIODevice::ReadOnly) && other.readAll() == "not this picture");
}

// QImage needs no window system, so a main without a GUI application is enough.
QTEST_GUILESS_MAIN(IpuzWriterTest)
#include "ipuz_writer_test.moc"
