#include "look.h"

#include "font_setup.h"
#include "qt_text.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

namespace quiz {

namespace {

// The designs name the classic Windows faces. Where a machine has them
// (Windows), they are used as they are; elsewhere each is drawn with a face of
// the same metrics (Liberation Sans and Serif for Arial and Times New Roman),
// so texts wrap where they were meant to. "MS Sans Serif" is a bitmap face
// that Qt may not list on Windows; its TrueType twin is what Windows itself
// puts in its place.
struct FaceSubstitutes {
    const char *classic;
    const char *substitutes[2];  // in order of preference; may end early
};
constexpr FaceSubstitutes faceSubstitutes[] = {
    {"MS Sans Serif", {"Microsoft Sans Serif", "Liberation Sans"}},
    {"Arial", {"Liberation Sans", nullptr}},
    {"Times New Roman", {"Liberation Serif", nullptr}},
};

void substituteMissingFaces()
{
    for (const FaceSubstitutes &face : faceSubstitutes) {
        const QString classic = QString::fromLatin1(face.classic);
        if (QFontDatabase::hasFamily(classic))
            continue;
        QStringList substitutes;
        for (const char *substitute : face.substitutes)
            if (substitute)
                substitutes << QString::fromLatin1(substitute);
        QFont::insertSubstitutions(classic, substitutes);
    }
}

}  // namespace

void applyLookAndFeel(QApplication &app)
{
    useOwnFontConfiguration();
    substituteMissingFaces();
    // The classic Windows style draws the sunken text boxes, raised buttons
    // and etched group boxes these windows were designed with, on any desktop.
    QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    app.setStyle(style);
    app.setPalette(style->standardPalette());
    app.setFont(toQFont(dialogFont()));
}

QFont toQFont(const FontSpec &spec)
{
    QFont font(toQString(spec.face));
    font.setPointSizeF(spec.size);
    font.setBold(spec.bold);
    font.setItalic(spec.italic);
    font.setUnderline(spec.underline);
    return font;
}

const FontSpec &dialogFont()
{
    static constexpr FontSpec font{.face = "MS Sans Serif", .size = 8.25};
    return font;
}

QColor toQColor(const ColorSpec &color, const QPalette &standard)
{
    if (!color.isSystem)
        return QColor::fromRgb(color.rgb);
    switch (color.role) {
    case SystemColor::WindowBackground:
        return standard.color(QPalette::Base);
    case SystemColor::WindowFrame:
        return standard.color(QPalette::WindowText);
    case SystemColor::HighlightText:
        return standard.color(QPalette::HighlightedText);
    }
    return {};
}

}  // namespace quiz
