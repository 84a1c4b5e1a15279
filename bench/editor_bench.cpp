// How long the editor takes to follow one keystroke: the draft built into
// the quiz (written as a word list, read and checked, laid out, written as
// ipuz and read back as the player reads it), and the preview window built
// from it, for a keyword crossword and for thirty free-form words.
//   build/bench/editor_bench   (QT_QPA_PLATFORM=offscreen needs no display)

#include "quiz_build.h"
#include "quiz_preview.h"

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

using namespace quiz::editor;

Q_DECLARE_METATYPE(QuizDraft)

class EditorBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void keystroke_data()
    {
        QTest::addColumn<QuizDraft>("draft");
        QuizDraft keyword;
        keyword.keyword = QStringLiteral("осадки");
        for (const char16_t *answer : {u"роса", u"снег", u"туман", u"дождь", u"крупа", u"иней"})
            keyword.rows.push_back({QString::fromUtf16(answer), QStringLiteral("Загадка о погоде"), {}});
        QTest::newRow("keyword, 6 answers") << keyword;
        QuizDraft free;
        free.kind = DraftKind::FreeForm;
        for (const char16_t *answer :
             {u"корова",   u"лошадь",    u"собака",  u"кошка",     u"коза",      u"овца",     u"кролик", u"свинья",
              u"баран",    u"индюк",     u"гусь",    u"утка",      u"курица",    u"петух",    u"осёл",   u"телёнок",
              u"ягнёнок",  u"щенок",     u"котёнок", u"жеребёнок", u"поросёнок", u"цыплёнок", u"хомяк",  u"попугай",
              u"черепаха", u"канарейка", u"мышь",    u"крыса",     u"белка",     u"ёжик"})
            free.rows.push_back({QString::fromUtf16(answer), QStringLiteral("Домашнее животное"), {}});
        QTest::newRow("free-form, 30 answers") << free;
    }
    void keystroke()
    {
        QFETCH(QuizDraft, draft);
        QTemporaryDir pictures;
        QuizPreview preview;
        QBENCHMARK {
            BuiltQuiz built = buildQuiz(draft, pictures.path());
            QVERIFY2(built.quiz.document, qPrintable(built.faults.empty() ? QString() : built.faults.front().what));
            preview.show(std::move(built.quiz.document));
        }
    }
};

QTEST_MAIN(EditorBench)
#include "editor_bench.moc"
