#include "look.h"

#include "font_setup.h"
#include "qt_text.h"

#include <QApplication>
#include <QStyle>
#include <QStyleFactory>

namespace quiz {

namespace {

// The designs use the classic Windows faces; Liberation Sans and Serif have
// the same metrics as Arial and Times New Roman, so texts wrap where they
// were meant to.
struct FaceMapping {
    std::string_view classic;
    const char *installed;
};
constexpr FaceMapping faceMappings[] = {
    {"MS Sans Serif", "Liberation Sans"},
    {"Arial", "Liberation Sans"},
    {"Times New Roman", "Liberation Serif"},
};

}  // namespace

void applyLookAndFeel(QApplication &app)
{
    useOwnFontConfiguration();
    // The classic Windows style draws the sunken text boxes, raised buttons
    // and etched group boxes these windows were designed with, on any desktop.
    QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    app.setStyle(style);
    app.setPalette(style->standardPalette());
    app.setFont(toQFont(dialogFont()));
}

QString installedFace(std::string_view face)
{
    for (const FaceMapping &mapping : faceMappings)
        if (mapping.classic == face)
            return QString::fromLatin1(mapping.installed);
    return toQString(face);
}

QFont toQFont(const FontSpec &spec)
{
    QFont font(installedFace(spec.face));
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
