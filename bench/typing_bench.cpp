// How long a keystroke takes in the largest grid a quiz file may have
// (25 x 25): a letter typed (the cursor moves on along the word, the tint
// follows), an arrow, and Tab to the next word, on the live window.
//   build/bench/typing_bench   (QT_QPA_PLATFORM=offscreen needs no display)

#include "largest_crossword.h"
#include "live_window.h"
#include "quizfile/quiz_document.h"

#include <QApplication>
#include <QTest>

using namespace quiz;
using namespace quiz::testing;

class TypingBench : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        document_ = std::make_unique<quizfile::QuizDocument>(largestCrossword());
        window_ = openWindow(document_->program());
        QVERIFY(!document_->program().words.empty());
    }
    void cleanupTestCase() { window_.reset(); }

    // A letter and the arrow back to its cell: two keystrokes.
    void letterThenArrowBack()
    {
        QBENCHMARK {
            typeText(QApplication::focusWidget(), QStringLiteral("а"));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        }
    }

    // Tab: the next word's first empty cell, its tint and its clue.
    void tabToTheNextWord()
    {
        QBENCHMARK {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        }
    }

private:
    std::unique_ptr<quizfile::QuizDocument> document_;
    std::unique_ptr<QuizWindow> window_;
};

QTEST_MAIN(TypingBench)
#include "typing_bench.moc"
