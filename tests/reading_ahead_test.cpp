// A quiz file read on a thread of its own while the toolkit starts, as the
// quiz player reads the file named on its command line, against the same
// file read once the toolkit is up: the same texts (markup and entities go
// through a text document), the same pictures (a JPEG, decoded by a plugin,
// and a PNG), and not one warning from the toolkit, such as that of an
// application object made outside Qt's main thread.

#include "host/host.h"
#include "quizfile/picture_store.h"
#include "quizfile/reading_ahead.h"

#include <QTest>
#include <QThread>

using namespace quiz;
using namespace quiz::quizfile;

namespace {

const QString fixture = QStringLiteral(QUIZ_READING_FIXTURE);

// What the toolkit says before the test's own logging starts.
QStringList toolkitWarnings;

void keepWarning(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    if (type != QtDebugMsg && type != QtInfoMsg)
        toolkitWarnings << message;
}

QStringList clueTexts(const LoadedQuiz &loaded)
{
    QStringList texts{loaded.crossword.title};
    for (const Clue &clue : loaded.crossword.clues)
        texts << clue.text;
    return texts;
}

// The pictures the quiz's window shows, in the order of its controls.
QList<QImage> shownPictures(const LoadedQuiz &loaded)
{
    QList<QImage> pictures;
    for (const ControlSpec &control : loaded.document->program().form.controls)
        if (control.kind == ControlKind::Image)
            pictures << storedPicture(QString::fromUtf8(control.picture.data(), qsizetype(control.picture.size())));
    return pictures;
}

}  // namespace

class ReadingAheadTest : public QObject {
    Q_OBJECT
public:
    explicit ReadingAheadTest(LoadedQuiz ahead) : ahead_(std::move(ahead)) {}

private Q_SLOTS:
    void readsAsOnceTheToolkitIsUp();

private:
    LoadedQuiz ahead_;
};

void ReadingAheadTest::readsAsOnceTheToolkitIsUp()
{
    QVERIFY2(toolkitWarnings.isEmpty(), qPrintable(toolkitWarnings.join(u'\n')));
    QCOMPARE(QCoreApplication::instance()->thread(), QThread::currentThread());
    QVERIFY2(ahead_.document, qPrintable(ahead_.faults.join(u'\n')));
    const LoadedQuiz after = loadQuizFile(fixture);
    QVERIFY2(after.document, qPrintable(after.faults.join(u'\n')));
    QCOMPARE(clueTexts(ahead_), clueTexts(after));
    QCOMPARE(ahead_.crossword.title, QStringLiteral("Зима & праздники"));
    const QList<QImage> pictures = shownPictures(ahead_);
    QCOMPARE(pictures.size(), 2);
    for (const QImage &picture : pictures)
        QVERIFY(!picture.isNull());
    QCOMPARE(pictures, shownPictures(after));
}

int main(int argc, char **argv)
{
    qInstallMessageHandler(keepWarning);
    std::future<LoadedQuiz> ahead = readQuizFileAhead(fixture);
    return runInToolkit(argc, argv, [&] {
        ReadingAheadTest test(ahead.get());
        return QTest::qExec(&test, argc, argv);
    });
}

#include "reading_ahead_test.moc"
