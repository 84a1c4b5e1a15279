// The clue list of a quiz file as a pupil sees it: whichever word the cursor
// is on, its clue is highlighted in the visible part of the list, and a click
// on that highlighted clue brings the cursor back to its word.

#include "host/host.h"
#include "live_window.h"
#include "quizfile/quiz_document.h"
#include "widgets/clue_highlight.h"
#include "widgets/clue_list.h"
#include "widgets/controls.h"
#include "widgets/crossword_grid.h"

#include <QAccessible>
#include <QApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QScrollArea>
#include <QScreen>
#include <QScrollBar>
#include <QStyle>
#include <QTest>

using namespace quiz;
using namespace quiz::quizfile;
using namespace quiz::testing;

namespace {

// The colour behind the current clue.
constexpr QRgb highlight = 0xffffd98a;

QString nameOf(const GridWord &word)
{
    return QString::number(word.number) + (word.across ? QStringLiteral(" across") : QStringLiteral(" down"));
}

// The place of one highlighted pixel in the middle of the highlighted band of
// the widget's picture, or nothing where no pixel is highlighted. Where the
// band touches an edge of the picture that the list could scroll past, it is
// only partly in view: no place then.
std::optional<QPoint> highlightIn(QWidget *shown, const QScrollArea *area)
{
    const QImage picture = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int top = -1;
    int bottom = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(y));
        if (std::find(row, row + picture.width(), highlight) != row + picture.width()) {
            top = top < 0 ? y : top;
            bottom = y;
        }
    }
    const QScrollBar *bar = area ? area->verticalScrollBar() : nullptr;
    if (top < 0 || (top == 0 && bar && bar->value() > bar->minimum())
        || (bottom == picture.height() - 1 && bar && bar->value() < bar->maximum()))
        return std::nullopt;
    const int middle = (top + bottom) / 2;
    const auto *row = reinterpret_cast<const QRgb *>(picture.constScanLine(middle));
    std::vector<int> lit;
    for (int x = 0; x < picture.width(); ++x)
        if (row[x] == highlight)
            lit.push_back(x);
    if (lit.empty())
        return std::nullopt;
    return QPoint(lit[lit.size() / 2], middle);
}

// A "file" column with a row for each quiz file of the source tree.
void addFileRows(std::initializer_list<std::pair<const char *, const char *>> files)
{
    QTest::addColumn<QString>("file");
    const QDir source(QStringLiteral(QUIZ_SOURCE_DIR));
    for (const auto &[row, path] : files)
        QTest::addRow("%s", row) << source.filePath(QString::fromUtf8(path));
}

}  // namespace

class ClueListTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void everyCurrentClueIsHighlightedInView_data();
    void everyCurrentClueIsHighlightedInView();
    void listLaidOutInStepsShowsAsLaidOutWhole_data();
    void listLaidOutInStepsShowsAsLaidOutWhole();
    void screenReadersMeetTheLinesAsText();
    void anEmptyListIsDrawn();
    void listDrawnAheadShowsAsDrawnDirectly_data();
    void listDrawnAheadShowsAsDrawnDirectly();
    void windowTakesTheListDrawnBeforeItsControls_data();
    void windowTakesTheListDrawnBeforeItsControls();
};

void ClueListTest::everyCurrentClueIsHighlightedInView_data()
{
    // Long lists that scroll, and short ones that fit.
    addFileRows({{"dense_15x15", "tests/quizfiles/dense_15x15.ipuz"},
                 {"grid_25x25", "bench/grid_25x25.ipuz"},
                 {"wrapped_clues", "tests/quizfiles/wrapped.ipuz"},
                 {"pets", "examples/pets.crossword"},
                 {"seasons", "examples/seasons.ipuz"},
                 {"weather_riddles", "examples/weather_riddles.crossword"}});
}

void ClueListTest::everyCurrentClueIsHighlightedInView()
{
    QFETCH(QString, file);
    LoadedQuiz loaded = loadQuizFile(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    QWidget *list = window->control(program.clueList);
    auto *area = qobject_cast<QScrollArea *>(list);
    QWidget *shown = area ? area->viewport() : list;
    auto *label = area ? area->widget()->findChild<QLabel *>() : qobject_cast<QLabel *>(list);
    QVERIFY(label);
    CrosswordGrid *grid = window->grid();
    QVERIFY(grid);
    QTRY_VERIFY(highlightIn(shown, area));

    // Tab walks every word, across and then down, in the list's order. Now
    // and then a click on the clue highlighted before (where it is in the
    // list, wherever the list has scrolled to) goes back to that word.
    QPoint previous;
    for (std::size_t word = 0; word < program.words.size(); ++word) {
        QCOMPARE(grid->currentWord(), std::optional<std::size_t>(word));
        const std::optional<QPoint> place = highlightIn(shown, area);
        QVERIFY2(place, qPrintable(nameOf(program.words[word]) + QStringLiteral(": no clue highlighted in view")));
        if (word % 7 == 6) {
            QTest::mouseClick(label, Qt::LeftButton, {}, previous);
            QCOMPARE(grid->currentWord(), std::optional<std::size_t>(word - 1));
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            QCOMPARE(grid->currentWord(), std::optional<std::size_t>(word));
            QCOMPARE(highlightIn(shown, area), place);
        }
        previous = label->mapFrom(shown, *place);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
}

void ClueListTest::listLaidOutInStepsShowsAsLaidOutWhole_data()
{
    addFileRows({{"dense_15x15", "tests/quizfiles/dense_15x15.ipuz"}, {"grid_25x25", "bench/grid_25x25.ipuz"}});
}

void ClueListTest::listLaidOutInStepsShowsAsLaidOutWhole()
{
    // A long list lays out what is in view when it is shown and the rest
    // later. Side by side with the same list laid out whole beforehand, it
    // shows the same pixels and scrolls as far: when a clue far down is made
    // current before the rest is laid out, and once it is.
    QFETCH(QString, file);
    LoadedQuiz loaded = loadQuizFile(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const ControlSpec *spec = findControl(program.form, program.clueList);
    QVERIFY(spec && spec->scrolls);
    QWidget host;
    host.resize(700, 600);
    struct Shown {
        QScrollArea *area;
        ClueList *clues;
        ClueHighlight *highlight;
    };
    std::vector<Shown> lists;
    for (int left : {0, 350}) {
        auto *area = qobject_cast<QScrollArea *>(createControlWidget(*spec, program.form, &host));
        QVERIFY(area);
        area->setGeometry(left, 0, 344, 571);
        lists.push_back({area, area->widget()->findChild<ClueList *>(), new ClueHighlight(area, program.words)});
    }
    const Shown &whole = lists[0];
    const Shown &stepped = lists[1];
    whole.clues->heightForWidth(whole.clues->width());
    host.show();
    QVERIFY(!stepped.clues->laidOut());
    const auto same = [&] {
        return whole.area->verticalScrollBar()->value() == stepped.area->verticalScrollBar()->value()
               && whole.area->viewport()->grab().toImage() == stepped.area->viewport()->grab().toImage();
    };
    for (const Shown &list : lists)
        list.highlight->highlight(program.words.size() * 3 / 4);
    QVERIFY(!stepped.clues->laidOut());
    QVERIFY(whole.area->verticalScrollBar()->value() > 0);
    QVERIFY(same());

    QTRY_VERIFY(stepped.clues->laidOut());
    QCOMPARE(stepped.area->verticalScrollBar()->maximum(), whole.area->verticalScrollBar()->maximum());
    QCOMPARE(stepped.clues->height(), whole.clues->height());
    QVERIFY(same());
    for (const Shown &list : lists)
        list.highlight->highlight(0);
    QCOMPARE(stepped.area->verticalScrollBar()->value(), 0);
    QVERIFY(same());
}

void ClueListTest::screenReadersMeetTheLinesAsText()
{
    // The list as assistive tools meet it: a static text of its plain lines,
    // which a highlight leaves as it is; a teacher's markup stays text.
    LoadedQuiz loaded = loadQuizFile(
        QDir(QStringLiteral(QUIZ_SOURCE_DIR)).filePath(QStringLiteral("tests/quizfiles/entities.ipuz")));
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    QWidget *list = window->control(program.clueList);
    auto *area = qobject_cast<QScrollArea *>(list);
    auto *label = area ? area->widget()->findChild<QLabel *>() : qobject_cast<QLabel *>(list);
    QVERIFY(label);
    QAccessibleInterface *said = QAccessible::queryAccessibleInterface(label);
    QVERIFY(said);
    QCOMPARE(said->role(), QAccessible::StaticText);
    QStringList lines;
    for (const GridWord &word : program.words)
        lines << QString::number(word.number) + QStringLiteral(". ") + toQString(word.clue);
    for (const QString &line : lines)
        QVERIFY2(said->text(QAccessible::Name).split(u'\n').contains(line), qPrintable(line));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    QVERIFY(said->text(QAccessible::Name).split(u'\n').contains(lines.constLast()));
    QCOMPARE(label->focusPolicy(), Qt::NoFocus);
}

void ClueListTest::anEmptyListIsDrawn()
{
    // A list with no line yet, as a quiz without words gives it, or one
    // whose lines all went: drawn as empty, and laid out at once.
    ClueList clues(nullptr);
    clues.resize(200, 100);
    for (const QString &lines : {QString(), QStringLiteral("1. Первое\n2. Второе"), QString()}) {
        clues.setLines(lines);
        clues.grab();
        QVERIFY(clues.laidOut());
    }
}

void ClueListTest::listDrawnAheadShowsAsDrawnDirectly_data()
{
    // The list drawn ahead on another thread, and the same list drawn by its
    // first paint, side by side in windows of their own: the same pixels in
    // the window, for long lists that scroll and short ones, at a few widths.
    // Where something changes between the drawing ahead and the first paint,
    // the paint draws the list itself, and still as it should.
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("width");
    QTest::addColumn<QString>("change");
    const QDir source(QStringLiteral(QUIZ_SOURCE_DIR));
    const QString dense = source.filePath(QStringLiteral("tests/quizfiles/dense_15x15.ipuz"));
    const QString wrapped = source.filePath(QStringLiteral("tests/quizfiles/wrapped.ipuz"));
    const QString seasons = source.filePath(QStringLiteral("examples/seasons.ipuz"));
    const QString big = source.filePath(QStringLiteral("bench/grid_25x25.ipuz"));
    QTest::newRow("long list") << dense << 344 << QString();
    QTest::newRow("long list, narrow") << dense << 161 << QString();
    QTest::newRow("longest list, wide") << big << 517 << QString();
    QTest::newRow("wrapped clues") << wrapped << 230 << QString();
    QTest::newRow("short list") << seasons << 360 << QString();
    QTest::newRow("highlighted before the first paint") << dense << 344 << QStringLiteral("highlight");
    QTest::newRow("narrowed before the first paint") << dense << 344 << QStringLiteral("narrow");
    QTest::newRow("another text colour before the first paint") << seasons << 360 << QStringLiteral("colour");
    QTest::newRow("other lines before the first paint") << dense << 344 << QStringLiteral("lines");
}

void ClueListTest::listDrawnAheadShowsAsDrawnDirectly()
{
    QFETCH(QString, file);
    QFETCH(int, width);
    QFETCH(QString, change);
    LoadedQuiz loaded = loadQuizFile(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const ControlSpec *spec = findControl(program.form, program.clueList);
    QVERIFY(spec);
    const auto firstPaint = [&](bool ahead, bool &copied) {
        QWidget window;
        window.setAutoFillBackground(true);
        window.resize(width + 20, 600);
        QWidget *list = createControlWidget(*spec, program.form, &window);
        list->setGeometry(7, 9, width, spec->scrolls ? 571 : list->height());
        auto *area = qobject_cast<QScrollArea *>(list);
        auto *clues = area ? area->widget()->findChild<ClueList *>() : qobject_cast<ClueList *>(list);
        if (ahead && area)
            clues->paintAhead(area->contentsRect().size(), area->style()->pixelMetric(QStyle::PM_ScrollBarExtent));
        else if (ahead)
            clues->paintAhead();
        if (change == QLatin1String("highlight"))
            clues->highlight(1);
        else if (change == QLatin1String("narrow"))
            list->resize(width - 40, list->height());
        else if (change == QLatin1String("colour")) {
            QPalette palette = clues->palette();
            palette.setColor(clues->foregroundRole(), Qt::darkBlue);
            clues->setPalette(palette);
        } else if (change == QLatin1String("lines"))
            clues->setLines(QStringLiteral("1. Другие строки\n2. Вторая"));
        window.show();
        if (!QTest::qWaitForWindowExposed(&window))
            return QImage();
        QCoreApplication::processEvents();
        copied = clues->paintedAhead();
        return window.screen()->grabWindow(window.winId()).toImage();
    };
    bool copied = false;
    bool direct = false;
    const QImage drawnAhead = firstPaint(true, copied);
    const QImage drawnDirectly = firstPaint(false, direct);
    QVERIFY(!drawnAhead.isNull());
    QVERIFY(!direct);
    // A list within a device pixel (at a screen scale of 1.5) is drawn by
    // its first paint.
    QCOMPARE(copied, change.isEmpty() && qApp->devicePixelRatio() != 1.5);
    QCOMPARE(drawnAhead, drawnDirectly);
}

void ClueListTest::windowTakesTheListDrawnBeforeItsControls_data()
{
    // The whole window as the player shows it: the list's first view drawn
    // from the form before the controls exist is what its first paint
    // copies. Where the list's widget turns out otherwise than foreseen (a
    // palette given to every label), it is drawn ahead once it exists.
    QTest::addColumn<QString>("file");
    QTest::addColumn<bool>("labelPalette");
    const QDir source(QStringLiteral(QUIZ_SOURCE_DIR));
    const QString dense = source.filePath(QStringLiteral("tests/quizfiles/dense_15x15.ipuz"));
    QTest::newRow("long list") << dense << false;
    QTest::newRow("longest list") << source.filePath(QStringLiteral("bench/grid_25x25.ipuz")) << false;
    QTest::newRow("short list") << source.filePath(QStringLiteral("examples/seasons.ipuz")) << false;
    QTest::newRow("labels of another colour") << dense << true;
}

void ClueListTest::windowTakesTheListDrawnBeforeItsControls()
{
    QFETCH(QString, file);
    QFETCH(bool, labelPalette);
    LoadedQuiz loaded = loadQuizFile(file);
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const QuizProgram &program = loaded.document->program();
    const QPalette standard = QApplication::palette();
    if (labelPalette) {
        QPalette other = standard;
        other.setColor(QPalette::Base, Qt::darkCyan);
        QApplication::setPalette(other, "QLabel");
    }
    const std::unique_ptr<QuizWindow> window = showProgram(program);
    auto *clues = window->findChild<ClueList *>();
    QVERIFY(clues);
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    QCoreApplication::processEvents();
    const bool early = clues->tookEarlyDrawing();
    const bool copied = clues->paintedAhead();
    window->hide();
    if (labelPalette)
        QApplication::setPalette(standard, "QLabel");
    const bool wholePixels = qApp->devicePixelRatio() != 1.5;
    QCOMPARE(early, !labelPalette && wholePixels);
    QCOMPARE(copied, wholePixels);
}

QTEST_MAIN(ClueListTest)
#include "clue_list_test.moc"
