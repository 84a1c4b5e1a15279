// Random and mutated quiz files against the reader: seeded changes to the
// example files (bytes flipped, cut, doubled, JSON and word-list pieces
// put in), and every result is either a quiz whose wiring holds and whose
// window opens, or a refusal with at least one message naming the file.
// The sanitizer build runs it too, for leaks and undefined behaviour.
//
//   QUIZ_FUZZ_SEED   seed of the run (printed on failure); default fixed
//   QUIZ_FUZZ_FILES  mutated files per example; default 4000

#include "live_window.h"
#include "quizfile/quiz_document.h"

#include <QFile>
#include <QRandomGenerator>
#include <QTest>

using namespace quiz;
using namespace quiz::quizfile;

namespace {

QByteArray exampleBytes(const char *name)
{
    QFile file(QStringLiteral(QUIZ_EXAMPLES_DIR "/") + QLatin1String(name));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Pieces that make a reader take another path than the one it is on.
const QList<QByteArray> &pieces()
{
    static const QList<QByteArray> list = {
        "{",
        "}",
        "[",
        "]",
        "\"",
        ",",
        ":",
        "null",
        "0",
        "#",
        "-1",
        "1e308",
        "\"\\u0000\"",
        "\\",
        "\n",
        "\r\n",
        " — ",
        "Ключевое слово: ",
        "Оценки: 5 от 120%",
        "Считать: слова\n",
        "Направление: по горизонтали\n",
        "\"org.example.crossword_quizzes:counts\": \"keyword\", ",
        "\"org.example.crossword_quizzes:marks\": {}",
        "\"Down\": [[99, \"x\"]]",
        "\"dimensions\": {\"width\": 0, \"height\": 1e9}",
        "\xD0",
        "\xFF\xFE",
        "\xEF\xBB\xBF",
        "Картинка: ../../etc/passwd\n",
        "\"org.example.crossword_quizzes:picture\": \"/dev/zero\"",
        "ё",
        "Ё",
        "\t",
        QByteArray(3, '\0'),
    };
    return list;
}

QByteArray mutated(QByteArray bytes, QRandomGenerator &random)
{
    const int changes = 1 + random.bounded(6);
    for (int i = 0; i < changes; ++i) {
        const int at = bytes.isEmpty() ? 0 : random.bounded(int(bytes.size()));
        const int length = random.bounded(1, 40);
        switch (random.bounded(6)) {
        case 0:
            if (!bytes.isEmpty())
                bytes[at] = char(random.bounded(256));
            break;
        case 1:
            bytes.remove(at, length);
            break;
        case 2:
            bytes.insert(at, bytes.mid(random.bounded(int(qMax<qsizetype>(1, bytes.size()))), length));
            break;
        case 3:
            bytes.truncate(at);
            break;
        default:
            bytes.insert(at, pieces().at(random.bounded(int(pieces().size()))));
            break;
        }
    }
    return bytes;
}

}  // namespace

class QuizFileFuzzTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyFileIsAQuizOrAMessage_data();
    void everyFileIsAQuizOrAMessage();
};

void QuizFileFuzzTest::everyFileIsAQuizOrAMessage_data()
{
    QTest::addColumn<QByteArray>("original");
    QTest::newRow("word list") << exampleBytes("weather_riddles.crossword");
    QTest::newRow("ipuz") << exampleBytes("seasons.ipuz");
    QTest::newRow("free-form word list") << exampleBytes("pets.crossword");
}

void QuizFileFuzzTest::everyFileIsAQuizOrAMessage()
{
    QFETCH(QByteArray, original);
    QVERIFY(!original.isEmpty());
    const quint32 seed = qEnvironmentVariableIsSet("QUIZ_FUZZ_SEED")
                             ? quint32(qEnvironmentVariableIntValue("QUIZ_FUZZ_SEED"))
                             : 20261224u;
    const int files = qEnvironmentVariableIsSet("QUIZ_FUZZ_FILES") ? qEnvironmentVariableIntValue("QUIZ_FUZZ_FILES")
                                                                   : 4000;
    QRandomGenerator random(seed);
    const QString name = QStringLiteral("урок.ipuz");
    int opened = 0;
    for (int i = 0; i < files; ++i) {
        const QByteArray bytes = mutated(original, random);
        const QString where = QStringLiteral("seed %1, file %2").arg(seed).arg(i);
        const LoadedQuiz loaded = loadQuizBytes(bytes, name, QStringLiteral(QUIZ_EXAMPLES_DIR));
        if (loaded.document) {
            QVERIFY2(loaded.faults.isEmpty(), qPrintable(where));
            const QuizProgram &program = loaded.document->program();
            QVERIFY2(!wiringFault(program), qPrintable(where));
            if (++opened % 10 == 1) {  // a window now and then: building one is the slow part
                const std::unique_ptr<QuizWindow> window = buildWindow(program.form, program.words);
                connectProgram(*window, program);
                QVERIFY2(window->control(program.gradeTrigger), qPrintable(where));
            }
            continue;
        }
        QVERIFY2(!loaded.faults.isEmpty(), qPrintable(where));
        for (const QString &fault : loaded.faults)
            QVERIFY2(fault.startsWith(name + u':') || fault.startsWith(name + u','), qPrintable(where + u' ' + fault));
    }
    qInfo("%d mutated files (seed %u): %d opened, %d refused with a message", files, seed, opened, files - opened);
}

QTEST_MAIN(QuizFileFuzzTest)
#include "quizfile_fuzz_test.moc"
