#include "widgets/look.h"

#include "platform/font_setup.h"
#include "widgets/qt_text.h"

#include <QApplication>
#include <QFontDatabase>
#include <QStyle>
#include <QStyleFactory>

#include <iterator>
#include <string_view>

namespace quiz {

namespace {

// The designs name the classic Windows faces. Where a machine has them
// (Windows), they are used as they are; elsewhere each is drawn with a face of
// the same metrics (Liberation Sans and Serif for Arial and Times New Roman),
// so texts wrap where they were meant to. "MS Sans Serif" is a bitmap face
// that Qt may not list on Windows; its TrueType twin is what Windows itself
// puts in its place.
struct ClassicFace {
    std::string_view name;
    const char *windowsTwin;  // or nullptr
    const char *metricTwin;
};
constexpr ClassicFace classicFaces[] = {
    {"MS Sans Serif", "Microsoft Sans Serif", "Liberation Sans"},
    {"Arial", nullptr, "Liberation Sans"},
    {"Times New Roman", nullptr, "Liberation Serif"},
};

// The family each classic face is drawn with on this machine, settled once
// at start: asking the font database costs, and a family named directly
// costs nothing more each time a text is drawn.
QString drawnFaces[std::size(classicFaces)];

void settleFaces(bool ownFontConfiguration)
{
    for (std::size_t i = 0; i < std::size(classicFaces); ++i) {
        const ClassicFace &face = classicFaces[i];
        const QString classic = toQString(face.name);
        if (ownFontConfiguration) {
            // It holds exactly the metric twins, and no classic face.
            drawnFaces[i] = QString::fromLatin1(face.metricTwin);
        } else if (QFontDatabase::hasFamily(classic)) {
            drawnFaces[i] = classic;
        } else if (face.windowsTwin && QFontDatabase::hasFamily(QString::fromLatin1(face.windowsTwin))) {
            drawnFaces[i] = QString::fromLatin1(face.windowsTwin);
        } else {
            drawnFaces[i] = QString::fromLatin1(face.metricTwin);
        }
    }
}

QString drawnFace(std::string_view face)
{
    for (std::size_t i = 0; i < std::size(classicFaces); ++i)
        if (classicFaces[i].name == face && !drawnFaces[i].isEmpty())
            return drawnFaces[i];
    return toQString(face);
}

}  // namespace

void applyLookAndFeel(QApplication &app, std::optional<bool> ownFontConfiguration)
{
    settleFaces(ownFontConfiguration ? *ownFontConfiguration : useOwnFontConfiguration());
    // The classic Windows style draws the sunken text boxes, raised buttons
    // and etched group boxes these windows were designed with, on any desktop.
    QStyle *style = QStyleFactory::create(QStringLiteral("Windows"));
    app.setStyle(style);
    app.setPalette(style->standardPalette());
    app.setFont(toQFont(dialogFont()));
}

QFont toQFont(const FontSpec &spec)
{
    QFont font(drawnFace(spec.face));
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
