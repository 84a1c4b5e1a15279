// The program's own font configuration: the faces the designs name draw
// Russian and Latin text themselves, and the letters they lack come from a
// fallback face rather than as empty boxes.

#include "platform/font_setup.h"

#include <QFont>
#include <QGlyphRun>
#include <QRawFont>
#include <QTest>
#include <QTextLayout>

class FontSetupTest : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void initTestCase();
    void everyLetterHasAGlyph_data();
    void everyLetterHasAGlyph();
};

void FontSetupTest::initTestCase()
{
    if (!quiz::useOwnFontConfiguration())
        QSKIP("needs the Liberation faces and fontconfig (fonts-liberation)");
}

void FontSetupTest::everyLetterHasAGlyph_data()
{
    // A text, the face asked for with its style, and the face that must
    // draw all of it (empty: any fallback face may).
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("family");
    QTest::addColumn<bool>("bold");
    QTest::addColumn<QString>("drawnBy");
    const QString sans = QStringLiteral("Liberation Sans");
    const QString serif = QStringLiteral("Liberation Serif");
    QTest::addRow("russian") << u"Ёлка, щука — съешь «ещё»!"_qs << sans << false << sans;
    QTest::addRow("russian_bold") << u"Жирный шрифт"_qs << sans << true << sans;
    QTest::addRow("latin_digits_punctuation") << u"Quiz 1234567890 (№ 5): ½ € ‰ …"_qs << sans << false << sans;
    QTest::addRow("greek") << u"αβγ ΩΨΣ"_qs << sans << false << sans;
    QTest::addRow("serif") << u"Урок пения 17"_qs << serif << false << serif;
    QTest::addRow("armenian_georgian_hebrew_arabic")
        << u"Հայաստան საქართველო שלום مرحبا"_qs << sans << false << QString();
    QTest::addRow("symbols_and_emoji") << u"→ ∑ √ ∞ ★ ♥ ✓ ☎ ✈ 😀"_qs << sans << false << QString();
    QTest::addRow("mathematical_letters") << u"𝔸𝒜𝕏"_qs << sans << false << QString();
    QTest::addRow("other_scripts_bold") << u"Հայաստան שלום"_qs << sans << true << QString();
}

void FontSetupTest::everyLetterHasAGlyph()
{
    QFETCH(QString, text);
    QFETCH(QString, family);
    QFETCH(bool, bold);
    QFETCH(QString, drawnBy);
    QFont font(family);
    font.setPixelSize(16);
    font.setBold(bold);
    QTextLayout layout(text, font);
    layout.beginLayout();
    layout.createLine().setLineWidth(10000);
    layout.endLayout();
    for (const QGlyphRun &run : layout.glyphRuns()) {
        const QString face = run.rawFont().familyName();
        if (!drawnBy.isEmpty())
            QCOMPARE(face, drawnBy);
        const QList<quint32> glyphs = run.glyphIndexes();
        // Glyph 0 is a face's empty box for a letter it lacks.
        QVERIFY2(!glyphs.contains(0u), qPrintable(QStringLiteral("a letter without a glyph in %1").arg(face)));
    }
}

QTEST_MAIN(FontSetupTest)
#include "font_setup_test.moc"
