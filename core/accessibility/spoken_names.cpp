#include "accessibility/spoken_names.h"

#include "widgets/qt_text.h"

namespace quiz {

QString cellName(const CellPlace &place)
{
    QString name = QStringLiteral("строка %1, клетка %2").arg(place.row).arg(place.column);
    if (place.clue)
        name += QStringLiteral(", начало слова %1").arg(place.clue);
    if (place.keyword)
        name += QStringLiteral(", ключевое слово");
    return name;
}

QString markName(const QString &shown)
{
    const QString mark = shown.simplified();
    return mark.isEmpty() ? QStringLiteral("Оценка") : QStringLiteral("Оценка: ") + mark;
}

QString captionOr(std::u16string_view caption, const QString &fallback)
{
    // Captions may be padded with spaces for the look; the name is not.
    const QString name = toQString(caption).simplified();
    return name.isEmpty() ? fallback : name;
}

QString gradeTriggerName(const ControlSpec &trigger)
{
    if (trigger.kind == ControlKind::Image)
        return QStringLiteral("Щёлкните, чтобы узнать оценку");
    return captionOr(trigger.caption, QStringLiteral("Узнать оценку"));
}

QString exitButtonName(const ControlSpec &exit)
{
    return captionOr(exit.caption, QStringLiteral("Выход"));
}

}  // namespace quiz
