// The grid of a quiz file as its maker drew it, checked on the pixels of the
// window: clue numbers small in the corner of each word's first cell and
// nowhere else (not on a block, not around the grid), bars as thick lines on
// exactly the edges that have them, and the numbers of keyword crosswords
// beside their words, each in a square of its own. The cells' marks look
// the same in any units, as a printed page draws them.

#include "live_window.h"
#include "quizfile/quiz_document.h"
#include "widgets/cell_marks.h"
#include "widgets/crossword_grid.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QtMath>

#include <algorithm>
#include <map>

using namespace quiz;
using namespace quiz::quizfile;
using namespace quiz::testing;

class GridDrawingTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void drawsTheGridAsItsMakerDid_data();
    void drawsTheGridAsItsMakerDid();
    void keywordNumbersStandApart_data();
    void keywordNumbersStandApart();
    void marksLookAlikeInAnyUnits();
    void shapedNumbersDrawAsText_data();
    void shapedNumbersDrawAsText();
};

namespace {

LoadedQuiz loadFile(const QString &path)
{
    LoadedQuiz loaded = loadQuizFile(path);
    if (!loaded.document)
        qWarning("%s", qPrintable(loaded.faults.join(u'\n')));
    return loaded;
}

bool dark(QRgb pixel)
{
    return qGray(pixel) < 100;
}

// Whether any pixel of the rectangle is dark.
bool anyDark(const QImage &image, const QRect &rect)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (dark(image.pixel(x, y)))
                return true;
    return false;
}

// Whether any pixel of the rectangle stands out from the background.
bool anyInk(const QImage &image, const QRect &rect, QRgb background)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (std::abs(qGray(image.pixel(x, y)) - qGray(background)) > 80)
                return true;
    return false;
}

// The first pixel of the rectangle that is not of the colour, as "x,y", or
// empty when there is none.
QString strayPixel(const QImage &image, const QRect &rect, QColor colour)
{
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x)
            if (image.pixel(x, y) != colour.rgb())
                return QStringLiteral("%1,%2").arg(x).arg(y);
    return {};
}

}  // namespace

void GridDrawingTest::drawsTheGridAsItsMakerDid_data()
{
    QTest::addColumn<QString>("path");
    QTest::addColumn<QString>("numbers");  // the clue numbers the cells start words with
    QTest::addColumn<QString>("tints");    // "row,column=#rrggbb ...": the cells the file colours
    QStringList dense;
    for (int number = 1; number <= 73; ++number)
        dense << QString::number(number);
    QTest::newRow("dense 15 x 15") << QStringLiteral(QUIZ_FIXTURES_DIR "/dense_15x15.ipuz") << dense.join(u' ') << "";
    QTest::newRow("barred") << QStringLiteral(QUIZ_FIXTURES_DIR "/barred.ipuz")
                            << "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19 20 21 22"
                            << "";
    QTest::newRow("tinted cells") << QStringLiteral(QUIZ_FIXTURES_DIR "/entities.ipuz") << "1 2 3 4 5"
                                  << "1,1=#fff2cc 1,3=#ddeeff 2,5=#e2f5d8 3,3=#000080 5,5=#ffcc00";
    QTest::newRow("word list laid out freely")
        << QStringLiteral(QUIZ_EXAMPLES_DIR "/pets.crossword") << "1 2 3 4 5 6 7 8 9"
        << "";
}

void GridDrawingTest::drawsTheGridAsItsMakerDid()
{
    QFETCH(QString, path);
    QFETCH(QString, numbers);
    QFETCH(QString, tints);
    const LoadedQuiz loaded = loadFile(path);
    QVERIFY(loaded.document);
    const QuizProgram &program = loaded.document->program();
    QCOMPARE(clueNumbers(program.form), numbers);
    const std::unique_ptr<QuizWindow> window = openWindow(program);
    const QImage image = window->grab().toImage().convertToFormat(QImage::Format_RGB32);
    const auto placed = [&](const ControlSpec &control) { return placeOf(*window, control.name); };

    const CrosswordGrid *typing = window->grid();
    const auto inCurrentWord = [&](const ControlSpec *control) {
        if (!typing || !typing->currentWord())
            return false;
        const auto index = ControlIndex(control - program.form.controls.data());
        const auto &cells = program.words[*typing->currentWord()].cells;
        return std::find(cells.begin(), cells.end(), index) != cells.end();
    };
    QRect grid;
    std::map<std::pair<int, int>, std::pair<const CellPlace *, QRect>> cells;
    std::map<std::pair<int, int>, const ControlSpec *> cellControls;
    for (const ControlSpec &control : program.form.controls) {
        if (control.cell) {
            grid |= placed(control);
            cells[{control.cell->row, control.cell->column}] = {&*control.cell, placed(control)};
            cellControls[{control.cell->row, control.cell->column}] = &control;
        } else if (control.kind == ControlKind::Shape) {
            // A block shows its colour alone, inside its one-pixel border,
            // drawn by the grid under its cells rather than by a widget a block.
            QVERIFY(typing && window->control(control.name) == typing);
            grid |= placed(control);
            const QRect inside = placed(control).adjusted(2, 2, -2, -2);
            const QString stray = strayPixel(image, inside, QColor::fromRgb(control.backColor->rgb));
            QVERIFY2(stray.isEmpty(),
                     qPrintable(QStringLiteral("on the block %1 at %2").arg(control.name.data(), stray)));
        }
    }
    // Nothing but the window's colour in a band around the grid.
    const QColor window_colour = QColor::fromRgb(program.form.backColor.rgb);
    const QRect band = grid.adjusted(-12, -12, 12, 12);
    for (const QRect &side : {QRect(band.topLeft(), QPoint(band.right(), grid.top() - 1)),
                              QRect(QPoint(band.left(), grid.bottom() + 1), band.bottomRight()),
                              QRect(QPoint(band.left(), grid.top()), QPoint(grid.left() - 1, grid.bottom())),
                              QRect(QPoint(grid.right() + 1, grid.top()), QPoint(band.right(), grid.bottom()))}) {
        const QString stray = strayPixel(image, side, window_colour);
        QVERIFY2(stray.isEmpty(), qPrintable(QStringLiteral("beside the grid at %1").arg(stray)));
    }

    QStringList coloured;
    for (const auto &[at, control] : cellControls)
        if (control->backColor)
            coloured << QStringLiteral("%1,%2=%3")
                            .arg(at.first)
                            .arg(at.second)
                            .arg(QColor::fromRgb(control->backColor->rgb).name());
    QCOMPARE(coloured.join(u' '), tints);

    for (const auto &[at, cell] : cells) {
        const auto &[place, rect] = cell;
        const QString where = QStringLiteral("row %1, column %2").arg(at.first).arg(at.second);
        // A number in the corner where a word starts, and none elsewhere.
        const QRect corner(rect.left() + 3, rect.top() + 3, rect.width() * 2 / 5, rect.height() / 3);
        const QRgb background = image.pixel(rect.center() + QPoint(rect.width() / 4, 0));
        QVERIFY2(anyInk(image, corner, background) == (place->clue > 0), qPrintable(where));
        // The cell's colour, where the file gives one; the current word's
        // cells are tinted over it.
        if (const ControlSpec *control = cellControls[at]; control->backColor && !inCurrentWord(control))
            QCOMPARE(QColor(background).name(), QColor::fromRgb(control->backColor->rgb).name());
        // A bar is dark just inside the cell on the left of the edge; a plain
        // edge is light there (the box's lit side).
        if (const auto right = cells.find({at.first, at.second + 1}); right != cells.end()) {
            const QRect edge(right->second.second.left() - 1, rect.top() + rect.height() / 3, 1, rect.height() / 3);
            QVERIFY2(anyDark(image, edge) == place->barRight, qPrintable(where + QStringLiteral(", its right edge")));
            QCOMPARE(right->second.first->barLeft, place->barRight);
        }
        if (const auto below = cells.find({at.first + 1, at.second}); below != cells.end()) {
            const QRect edge(rect.left() + rect.width() / 3, below->second.second.top() - 1, rect.width() / 3, 1);
            QVERIFY2(anyDark(image, edge) == place->barBelow, qPrintable(where + QStringLiteral(", its bottom edge")));
            QCOMPARE(below->second.first->barTop, place->barBelow);
        }
    }
}

void GridDrawingTest::keywordNumbersStandApart_data()
{
    QTest::addColumn<QByteArray>("file");
    const QByteArray answers
        = "рак — Ходит задом наперёд.\nсон — Бывает ночью.\nмост — Через реку.\nтакт — В музыке.\n";
    QTest::newRow("keyword down") << QByteArray("Ключевое слово: кота\n") + answers;
    QTest::newRow("keyword across") << QByteArray("Ключевое слово: кота\nНаправление: по горизонтали\n") + answers;
}

void GridDrawingTest::keywordNumbersStandApart()
{
    // Each number in the free square just before its word, one to a square.
    QFETCH(QByteArray, file);
    const LoadedQuiz loaded = loadQuizBytes(file, QStringLiteral("урок.txt"), QDir::tempPath());
    QVERIFY2(loaded.document, qPrintable(loaded.faults.join(u'\n')));
    const FormSpec &form = loaded.document->program().form;
    std::vector<QRect> cells;
    std::map<int, QRect> starts;
    for (const ControlSpec &control : form.controls)
        if (control.cell) {
            cells.emplace_back(control.left, control.top, control.width, control.height);
            if (control.cell->clue)
                starts[control.cell->clue] = cells.back();
        }
    std::vector<QPoint> squares;
    for (const ControlSpec &control : form.controls) {
        bool isNumber = false;
        const int number = toQString(control.caption).toInt(&isNumber);
        if (control.kind != ControlKind::Label || !isNumber)
            continue;
        const QPoint middle = QRect(control.left, control.top, control.width, control.height).center();
        for (const QRect &cell : cells)
            QVERIFY2(!cell.contains(middle), qPrintable(QStringLiteral("number %1 on a cell").arg(number)));
        QVERIFY(starts.count(number));
        const QRect start = starts[number];
        const bool left = middle.x() < start.left() && middle.y() > start.top() && middle.y() < start.bottom();
        const bool above = middle.y() < start.top() && middle.x() > start.left() && middle.x() < start.right();
        QVERIFY2(left || above, qPrintable(QStringLiteral("number %1 away from its word").arg(number)));
        const QPoint square(middle.x() / 480, middle.y() / 480);
        QVERIFY2(std::find(squares.begin(), squares.end(), square) == squares.end(),
                 qPrintable(QStringLiteral("number %1 shares a square").arg(number)));
        squares.push_back(square);
    }
    QCOMPARE(squares.size(), starts.size());
}

void GridDrawingTest::marksLookAlikeInAnyUnits()
{
    // One cell with a number and every bar, drawn in pixels and in tenths of
    // them (as a page in millimetres is): the same picture, but for the edges
    // of the number's strokes.
    const CellMarks marks{
        .number = 17, .barLeft = true, .barTop = true, .barRight = true, .barBelow = true, .tint = QColor(0xFFF2CC)};
    const auto drawn = [&](qreal scale) {
        QImage image(60, 60, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        paintCellMarks(painter, QRectF(0, 0, 60 / scale, 60 / scale), marks);
        return image;
    };
    const QImage pixels = drawn(1);
    const QImage tenths = drawn(10);
    int differ = 0;
    int ink = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 60; ++x) {
            differ += dark(pixels.pixel(x, y)) != dark(tenths.pixel(x, y));
            ink += dark(pixels.pixel(x, y));
        }
    QVERIFY2(differ < ink / 8, qPrintable(QStringLiteral("%1 of %2 dark pixels differ").arg(differ).arg(ink)));
    // The tint beneath, the bars on the edges, the number in the corner only.
    QCOMPARE(pixels.pixel(30, 30), QColor(0xFFF2CC).rgb());
    for (const QPoint edge : {QPoint(0, 30), QPoint(30, 0), QPoint(59, 30), QPoint(30, 59)})
        QVERIFY(dark(pixels.pixel(edge)) && dark(tenths.pixel(edge)));
    QVERIFY(anyDark(pixels, QRect(5, 5, 20, 18)));
    QVERIFY(!anyDark(pixels, QRect(5, 30, 50, 24)));
}

void GridDrawingTest::shapedNumbersDrawAsText_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<QPointF>("shift");
    QTest::addColumn<qreal>("scale");
    for (const int side : {13, 17, 20, 23, 24, 27, 31, 40, 53})
        for (const QPointF shift : {QPointF(0, 0), QPointF(0.3, 0.55), QPointF(0.77, 0.125)})
            QTest::addRow("side_%d_shift_%g_%g", side, shift.x(), shift.y()) << side << shift << 1.0;
    for (const int side : {17, 24, 31})
        QTest::addRow("side_%d_scale_1.5", side) << side << QPointF(0.3, 0.55) << 1.5;
}

void GridDrawingTest::shapedNumbersDrawAsText()
{
    // Every number a grid may show, drawn from the numbers laid out together
    // and laid out one by one as text: the same pixels, in any cell size, at
    // any place of the painter and at another scale of the screen.
    QFETCH(int, side);
    QFETCH(QPointF, shift);
    QFETCH(qreal, scale);
    std::vector<int> numbers;
    for (int number = 1; number <= 300; ++number)
        numbers.push_back(number);
    CornerNumbers shaped(numbers);
    const auto drawn = [&](CornerNumbers *prepared) {
        QImage image(qCeil(20 * side * scale), qCeil(15 * side * scale), QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.scale(scale, scale);
        painter.translate(shift);
        for (const int number : numbers) {
            const QRectF cell(((number - 1) % 20) * side, ((number - 1) / 20) * side, side, side);
            paintCellMarks(painter, cell, {.number = number, .ink = Qt::black}, prepared);
        }
        return image;
    };
    QCOMPARE(drawn(&shaped), drawn(nullptr));
}

QTEST_MAIN(GridDrawingTest)
#include "grid_drawing_test.moc"
