// The host realising the sample quiz: geometry, colours, fonts, stacking,
// clipping, focus and the routing of clicks.

#include "live_window.h"
#include "widgets/picture.h"
#include "sample_program.h"

#include <QApplication>
#include <QClipboard>
#include <QFontInfo>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <QTimer>

using namespace quiz;
using namespace quiz::testing;

namespace {

// The colour at a point given in the window's logical pixels. The whole window is drawn anew into
// an image for each call, so the result includes whatever lies on top at that point.
QColor pixelAt(QWidget *window, QPoint point)
{
    const QImage image = window->grab().toImage();
    const qreal ratio = image.devicePixelRatio();
    // A grabbed image has device pixels, so the point is scaled and then rounded: at a ratio of
    // 1.5, (5, 24) becomes (7.5, 36) and so (8, 36).
    return image.pixelColor((QPointF(point) * ratio).toPoint());
}

// A widget's own geometry is relative to its parent. Mapping to the window lets controls in
// different frames be compared or intersected. The name has to belong to a control of the window,
// as the widget is used without a check.
QRect rectIn(const QuizWindow &window, std::string_view name)
{
    QWidget *widget = window.control(name);
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

}  // namespace

// QTest runs init and cleanup around every test function and every data row, so each starts with a
// newly opened sample window and no text or focus left from the one before.
class HostTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void init() { window = openWindow(sample::program); }
    void cleanup() { window.reset(); }

    void controlsSitAtTheirPixelRectangles();
    void neighbouringCellsOverlapByOnePixel();
    void coloursAndFonts_data();
    void coloursAndFonts();
    void firstListedIsOnTop_data();
    void firstListedIsOnTop();
    void parentClipsWhatLiesOutside();
    void transparentLabelShowsThePicture();
    void borderedEmptyLabelIsAWhiteBox();
    void frameWithoutBorderShowsNoCaption();
    void pictureIsStretchedToItsRectangle();
    void lettersFitTheirCells();

    void focusStartsAtLowestTabIndexAndWraps();
    void onlyTextBoxesAndButtonsTakeFocus();

    void gradingButtonGrades_data();
    void gradingButtonGrades();
    void otherClicksDoNothing();
    void pictureGradesByMouseOnly();
    void textAccessReachesCaptionsAndTexts();
    void anyTextIsSimplyWrong_data();
    void anyTextIsSimplyWrong();

    void placementCentresTheFrame_data();
    void placementCentresTheFrame();

private:
    std::unique_ptr<QuizWindow> window;
};

void HostTest::controlsSitAtTheirPixelRectangles()
{
    // 96 logical dots per inch: 15 twips to the pixel.
    QCOMPARE(window->size(), QSize(400, 300));
    for (const ControlSpec &spec : sample::program.form.controls) {
        QWidget *widget = window->control(spec.name, spec.arrayIndex);
        QVERIFY2(widget, spec.name.data());
        // Both sides are relative to the parent, so a control inside a frame needs no offset
        // added. A top of -120 twips, for example, is -8 pixels.
        QCOMPARE(widget->geometry(), QRect(spec.left / 15, spec.top / 15, spec.width / 15, spec.height / 15));
        const QString parent = spec.parent.empty() ? QString() : toQString(spec.parent);
        // A control without a parent in its specification sits in a widget whose object name is
        // empty, which is what the empty string stands for here.
        QCOMPARE(widget->parentWidget()->objectName(), parent);
    }
}

void HostTest::neighbouringCellsOverlapByOnePixel()
{
    const QRect first = window->control("Text3")->geometry();
    const QRect second = window->control("Text1")->geometry();
    const QRect below = window->control("Text4")->geometry();
    QCOMPARE(first.width(), 33);
    // QRect::right() is the last column inside the rectangle, so the 1 added makes this the number
    // of shared columns: a cell at 0 with width 33 ends at 32, and a neighbour starting at 32
    // shares one.
    QCOMPARE(first.right() - second.left() + 1, 1);
    QCOMPARE(second.bottom() - below.top() + 1, 1);
}

void HostTest::coloursAndFonts_data()
{
    QTest::addColumn<QString>("name");
    // A palette role travels as an int and is turned back into a QPalette::ColorRole by the test.
    QTest::addColumn<int>("role");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<QString>("family");
    QTest::addColumn<double>("points");
    QTest::addColumn<int>("flags");  // 1 bold, 2 italic, 4 underline
    QTest::addRow("graphical_button") << "Command1" << int(QPalette::Button) << QColor(QRgb(0xFFFFFF))
                                      << "Liberation Serif" << 11.25 << 7;
    // Where the system's colour is expected, it is read from the application's palette at run
    // time, since it depends on the style and not on the quiz.
    QTest::addRow("standard_button") << "Command2" << int(QPalette::Button)
                                     << QApplication::palette().color(QPalette::Button) << "Liberation Sans" << 9.75
                                     << 0;
    QTest::addRow("mark_label") << "L2" << int(QPalette::WindowText) << QColor(QRgb(0xC00000)) << "Liberation Serif"
                                << 24.0 << 3;
    QTest::addRow("keyword_cell_back") << "Text1" << int(QPalette::Base) << QColor(QRgb(0x000000)) << "Liberation Serif"
                                       << 18.0 << 1;
    QTest::addRow("keyword_cell_text") << "Text1" << int(QPalette::Text) << QColor(QRgb(0xFFFFFF)) << "Liberation Serif"
                                       << 18.0 << 1;
    QTest::addRow("system_window_frame") << "Label9" << int(QPalette::WindowText)
                                         << QApplication::palette().color(QPalette::WindowText) << "Liberation Sans"
                                         << 8.25 << 0;
    QTest::addRow("frame_fill") << "Frame1" << int(QPalette::Window) << QColor(QRgb(0x404040)) << "Liberation Sans"
                                << 8.25 << 0;
}

void HostTest::coloursAndFonts()
{
    QFETCH(QString, name);
    QFETCH(int, role);
    QFETCH(QColor, colour);
    QFETCH(QString, family);
    QFETCH(double, points);
    QFETCH(int, flags);
    QWidget *widget = window->findChild<QWidget *>(name);
    QVERIFY(widget);
    QCOMPARE(widget->palette().color(QPalette::ColorRole(role)), colour);
    const QFont font = widget->font();
    QCOMPARE(QFontInfo(font).family(), family);  // the face really is installed and used
    QCOMPARE(font.pointSizeF(), points);
    // The shifts bind more tightly than the bitwise or, so bold, italic and underline become 1, 2
    // and 4: all three give 7, and bold with italic gives 3.
    QCOMPARE(int(font.bold()) | int(font.italic()) << 1 | int(font.underline()) << 2, flags);
}

void HostTest::firstListedIsOnTop_data()
{
    QTest::addColumn<QString>("upper");
    QTest::addColumn<QString>("lower");
    QTest::addRow("button_over_shadow") << "Command1"
                                        << "Shape1";
    QTest::addRow("mark_over_shadow") << "L2"
                                      << "Shape1";
    QTest::addRow("caption_over_picture") << "Label1"
                                          << "Image1";
    QTest::addRow("cell_over_cell") << "Text4"
                                    << "Text1";
}

void HostTest::firstListedIsOnTop()
{
    QFETCH(QString, upper);
    QFETCH(QString, lower);
    // Taken in window coordinates, so the two controls need not have the same parent.
    const QRect overlap = rectIn(*window, upper.toStdString()) & rectIn(*window, lower.toStdString());
    // Without a common area the centre would say nothing about which control is on top.
    QVERIFY(!overlap.isEmpty());
    // childAt gives the topmost visible widget at the point, so this checks the stacking without
    // depending on colours.
    QCOMPARE(window->childAt(overlap.center())->objectName(), upper);
}

void HostTest::parentClipsWhatLiesOutside()
{
    // Frame2 starts 8 px above the client area, Label3 16 px above Frame2's
    // top: both keep their places and are cut off, not moved into view.
    QWidget *frame = window->control("Frame2");
    QWidget *label = window->control("Label3");
    QCOMPARE(frame->y(), -8);
    QCOMPARE(label->y(), -16);
    // The visible region is in the label's own coordinates. Its top lies at -16 - 8 = -24 in the
    // window, so the first 24 rows are cut off and row 24 is the first to show.
    QCOMPARE(label->visibleRegion().boundingRect().top(), 24);
    // Row 24 of the label is row 0 of the window, so the pixel is taken right at the cut.
    QCOMPARE(pixelAt(window.get(), QPoint(label->mapTo(window.get(), QPoint(5, 24)))), QColor(QRgb(0xFFFF00)));
}

void HostTest::transparentLabelShowsThePicture()
{
    // The label's right-aligned first line leaves its lower left corner free:
    // there the picture's blue quarter shows through.
    const QRect label = rectIn(*window, "Label1");
    QCOMPARE(pixelAt(window.get(), label.bottomLeft() + QPoint(4, -4)), QColor(QRgb(0x0000FF)));
    // And the text itself is drawn in white on the picture.
    const QImage image = window->grab(label).toImage();
    // The picture's quarters are red, green, blue and yellow, so a white pixel within the label
    // can come from its text alone. One fully covered pixel is enough, as smoothed edges of
    // letters are mixed with the colours below.
    bool white = false;
    for (int y = 0; y < image.height() && !white; ++y)
        for (int x = 0; x < image.width() && !white; ++x)
            white = image.pixelColor(x, y) == QColor(Qt::white);
    QVERIFY(white);
}

void HostTest::borderedEmptyLabelIsAWhiteBox()
{
    const QRect box = rectIn(*window, "L2");
    QCOMPARE(pixelAt(window.get(), box.center()), QColor(Qt::white));
    const QColor border = QApplication::palette().color(QPalette::WindowText);
    QCOMPARE(pixelAt(window.get(), box.topRight()), border);  // the button covers its left edge
    QCOMPARE(pixelAt(window.get(), box.bottomRight()), border);
}

void HostTest::frameWithoutBorderShowsNoCaption()
{
    // Outside its cells, the borderless frame is one plain colour: no text.
    QWidget *frame = window->control("Frame1");
    // The top 20 rows are where a group box would write its title, so any trace of one would break
    // the plain colour.
    const QImage image = frame->grab(QRect(0, 0, frame->width(), 20)).toImage();
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            QCOMPARE(image.pixelColor(x, y), QColor(QRgb(0x404040)));
}

void HostTest::pictureIsStretchedToItsRectangle()
{
    // The 40x20 picture of four quarters fills the 180x100 control inside
    // its one-pixel border.
    QWidget *image = window->control("Image1");
    const QImage shot = image->grab().toImage();
    const qreal r = shot.devicePixelRatio();
    // Takes logical pixels and cuts the scaled position down to a whole one: at a ratio of 1.5,
    // (177, 2) reads the pixel (265, 3).
    auto at = [&](int x, int y) { return shot.pixelColor(int(x * r), int(y * r)); };
    QCOMPARE(at(0, 0), QApplication::palette().color(QPalette::WindowText));
    QCOMPARE(at(2, 2), QColor(QRgb(0xFF0000)));
    QCOMPARE(at(177, 2), QColor(QRgb(0x00FF00)));
    QCOMPARE(at(177, 97), QColor(QRgb(0xFFFF00)));
    // Inside the border the picture covers 178 x 98 pixels, so its quarters meet at (90, 50). This
    // point and the next lie on either side of that middle, which shows that width and height are
    // stretched separately, by 4.45 and 4.9.
    QCOMPARE(at(92, 52), QColor(QRgb(0xFFFF00)));
    QCOMPARE(at(87, 47), QColor(QRgb(0xFF0000)));
    // At scale 1 the copy made at build time is what was shown.
    const QSize inside = image->contentsRect().size() * r;
    QCOMPARE(!preparedPicture(QStringLiteral(":/sample/quarters.svg"), inside).isNull(), r == 1.0);
}

void HostTest::lettersFitTheirCells()
{
    // A tall letter with a descender is drawn wholly inside the cell's
    // border at every scale: no ink touches the outer two pixels.
    typeInto(*window, "Text4", QStringLiteral("щ"));
    QWidget *cellWidget = window->control("Text4");
    // Takes the focus from the cell, so that its text cursor is not drawn and cannot pass for ink.
    window->setFocus();
    const QImage image = cellWidget->grab().toImage();
    const qreal r = image.devicePixelRatio();
    const int edge = int(std::ceil(3 * r));
    bool ink = false;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const bool dark = image.pixelColor(x, y).lightness() < 100;
            // The cell's border is dark too. Leaving out a band of three logical pixels, rounded
            // up to five at a ratio of 1.5, keeps the border from counting as the letter.
            const bool inside = x >= edge && y >= edge && x < image.width() - edge && y < image.height() - edge;
            if (dark && inside)
                ink = true;
        }
    QVERIFY(ink);
    QCOMPARE(image.size(), (QSizeF(cellWidget->size()) * r).toSize());
}

void HostTest::focusStartsAtLowestTabIndexAndWraps()
{
    QCOMPARE(focusedName(), "Text1");
    // Six steps go once round the six controls that take focus, so the last one is back at Text1.
    QCOMPARE(focusWalk(*window, 6), QStringList({"Text2", "Text3", "Text4", "Command1", "Command2", "Text1"}));
    // Walks backwards from Text1, where the walk before it ended, so the two lines must keep their
    // order.
    QCOMPARE(focusWalk(*window, 2, true), QStringList({"Command2", "Command1"}));
}

void HostTest::onlyTextBoxesAndButtonsTakeFocus()
{
    for (const ControlSpec &spec : sample::program.form.controls) {
        QWidget *widget = window->control(spec.name, spec.arrayIndex);
        QCOMPARE(widget->focusPolicy() != Qt::NoFocus, takesFocus(spec.kind));
    }
    // A click on a label, picture or frame leaves the focus where it was.
    click(*window, "Label1");
    click(*window, "Image1");
    click(*window, "Frame1");
    QCOMPARE(focusedName(), "Text1");
}

// The texts go into Text1 and Text2, the two graded cells. Two right answers give the mark 5, one
// gives 3 and none gives 2; capitals count as wrong here, so the last row gets 2.
void HostTest::gradingButtonGrades_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("bySpace");
    QTest::addColumn<QString>("mark");
    QTest::addRow("both_right_click") << "д"
                                      << "а" << false << "5";
    QTest::addRow("both_right_space") << "д"
                                      << "а" << true << "5";
    QTest::addRow("one_right") << "д"
                               << "" << false << "3";
    QTest::addRow("upper_case") << "Д"
                                << "А" << false << "2";
}

void HostTest::gradingButtonGrades()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, bySpace);
    QFETCH(QString, mark);
    typeInto(*window, "Text1", first);
    typeInto(*window, "Text2", second);
    typeInto(*window, "Text3", QStringLiteral("д"));  // ungraded cells never count
    if (bySpace)
        pressSpace(*window, "Command1");
    else
        click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), mark);
}

void HostTest::otherClicksDoNothing()
{
    // With one right answer, grading would show the mark 3, so an empty L2 afterwards means that
    // none of the clicks graded.
    typeInto(*window, "Text1", QStringLiteral("д"));
    for (const char *name : {"Label1", "Image1", "Shape1", "Frame1", "Frame2", "L2", "Text1"})
        click(*window, name);
    QCOMPARE(shownText(*window, "L2"), QString());
    QVERIFY(window->isVisible());
}

void HostTest::pictureGradesByMouseOnly()
{
    // Changes a copy, so the sample program that the other tests share keeps its own trigger.
    QuizProgram byPicture = sample::program;
    byPicture.gradeTrigger = "Image1";
    window = openWindow(byPicture);
    QWidget *picture = window->control("Image1");
    picture->setFocus();
    // The key events are sent straight to the picture, so they reach it although it takes no
    // focus.
    QTest::keyClick(picture, Qt::Key_Space);
    QTest::keyClick(picture, Qt::Key_Return);
    QCOMPARE(shownText(*window, "L2"), QString());
    QTest::mouseClick(picture, Qt::RightButton);
    QCOMPARE(shownText(*window, "L2"), QString());
    // Pressed on the picture but released elsewhere is no click.
    QTest::mousePress(picture, Qt::LeftButton, {}, QPoint(5, 5));
    // The release point lies outside the picture, above and to the left of its corner.
    QTest::mouseRelease(picture, Qt::LeftButton, {}, QPoint(-20, -20));
    QCOMPARE(shownText(*window, "L2"), QString());
    // The same picture does grade on a full left click, which shows that the empty marks before
    // were not due to a missing trigger. No right answer has been entered, hence the 2.
    click(*window, "Image1");
    QCOMPARE(shownText(*window, "L2"), "2");
}

void HostTest::textAccessReachesCaptionsAndTexts()
{
    // The same call writes a label's caption and a text box's contents, each checked on the widget
    // itself.
    window->setText("L2", u"4");
    QCOMPARE(qobject_cast<QLabel *>(window->control("L2"))->text(), "4");
    window->setText("Text4", u"ы");
    QCOMPARE(cell(*window, "Text4")->text(), "ы");
    QCOMPARE(shownText(*window, "Text3"), "1");
    QCOMPARE(shownText(*window, "NoSuchControl"), QString());
    window->setText("NoSuchControl", u"5");  // nothing to write to: no effect
}

void HostTest::anyTextIsSimplyWrong_data()
{
    QTest::addColumn<QString>("text");
    QTest::addRow("emoji") << QStringLiteral("д😀");
    QTest::addRow("combining_mark") << QStringLiteral("д\u0301");
    QTest::addRow("right_to_left") << QStringLiteral("\u05D3\u202Eд");
    QTest::addRow("control_characters") << QStringLiteral("\u0007д\t");
    // 1 << 20 makes 1,048,576 copies of the right letter.
    QTest::addRow("megabyte") << QString(1 << 20, QChar(u'д'));
}

void HostTest::anyTextIsSimplyWrong()
{
    // Typed or pasted, whatever the text, the cell is just wrong.
    QFETCH(QString, text);
    // One answer is right from the start, so the final mark must be 3. It would be 5 if the pasted
    // text were taken for the right letter.
    typeInto(*window, "Text2", QStringLiteral("а"));
    QApplication::clipboard()->setText(text);
    QLineEdit *edit = cell(*window, "Text1");
    edit->setFocus();
    // Selected first, so that the paste replaces what the cell already holds instead of adding to
    // it.
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
    // A line edit may shorten or change what is pasted, so the text is not compared with the
    // clipboard. It is enough that something arrived and that it is not the right answer.
    QVERIFY(!edit->text().isEmpty());
    QVERIFY(edit->text() != QStringLiteral("д"));
    click(*window, "Command1");
    QCOMPARE(shownText(*window, "L2"), "3");
    // Paints at once, so that trouble in drawing an unusual text shows up within this row.
    window->repaint();
}

void HostTest::placementCentresTheFrame_data()
{
    // The frame's left edge halves the free width; the free height divided
    // by the rule's divisor lies above it. Half pixels round up, on both
    // sides of zero, and nothing is clamped to the screen.
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<QSize>("outer");
    QTest::addColumn<float>("divisor");
    QTest::addColumn<double>("dpi");
    QTest::addColumn<QPoint>("topLeft");
    QTest::addRow("halves") << QSize(1024, 768) << QSize(400, 300) << 2.0f << 96.0 << QPoint(312, 234);
    QTest::addRow("a_tenth_above") << QSize(1920, 1080) << QSize(748, 560) << 10.0f << 96.0 << QPoint(586, 52);
    // The free height is 1080 - 580 = 500, and 500 / 3 = 166.67 rounds to 167; the width is halved
    // whatever the divisor, (1920 - 748) / 2 = 586.
    QTest::addRow("a_third_above") << QSize(1920, 1080) << QSize(748, 580) << 3.0f << 96.0 << QPoint(586, 167);
    // The free space is 625 by 469, whose halves 312.5 and 234.5 go up to 313 and 235.
    QTest::addRow("half_pixel_rounds_up") << QSize(1025, 769) << QSize(400, 300) << 2.0f << 96.0 << QPoint(313, 235);
    QTest::addRow("larger_than_the_screen") << QSize(800, 600) << QSize(1000, 700) << 2.0f << 96.0 << QPoint(-100, -50);
    // The free space is -201 by -101, whose halves -100.5 and -50.5 go up, towards zero, to -100
    // and -50. Rounding away from zero would give -101 and -51.
    QTest::addRow("negative_half_rounds_up")
        << QSize(800, 600) << QSize(1001, 701) << 2.0f << 96.0 << QPoint(-100, -50);
    QTest::addRow("fills_the_screen") << QSize(800, 600) << QSize(800, 600) << 10.0f << 96.0 << QPoint(0, 0);
    // Sizes and result are in pixels at this resolution too: 667 / 2 = 333.5 goes up to 334.
    QTest::addRow("at_144_dpi") << QSize(1000, 1000) << QSize(333, 333) << 2.0f << 144.0 << QPoint(334, 334);
}

void HostTest::placementCentresTheFrame()
{
    QFETCH(QSize, screen);
    QFETCH(QSize, outer);
    QFETCH(float, divisor);
    QFETCH(double, dpi);
    QFETCH(QPoint, topLeft);
    QCOMPARE(placementPosition(screen, outer, PlacementRule{divisor}, Resolution{dpi, dpi}), topLeft);
}

// Widgets, fonts and the clipboard need a QApplication, which this main creates before the tests
// run.
QTEST_MAIN(HostTest)
#include "host_test.moc"
