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

namespace {

// "буква", "буквы" or "букв", as the number wants it.
QString letters(int count)
{
    const int lastTwo = count % 100;
    const int last = count % 10;
    if (last == 1 && lastTwo != 11)
        return QStringLiteral("буква");
    if (last >= 2 && last <= 4 && (lastTwo < 12 || lastTwo > 14))
        return QStringLiteral("буквы");
    return QStringLiteral("букв");
}

}  // namespace

QString wordDescription(const GridWord &word)
{
    // Put together piece by piece: a large grid has hundreds of words, each
    // described before the window shows.
    const int length = int(word.cells.size());
    QString said = QString::number(word.number);
    said += word.across ? QStringLiteral(" по горизонтали, ") : QStringLiteral(" по вертикали, ");
    said += QString::number(length);
    said += u' ';
    said += letters(length);
    if (!word.clue.empty()) {
        said += QStringLiteral(": ");
        said += toQString(word.clue);
    }
    return said;
}

QString markName(const QString &shown, int mistakes)
{
    const QString mark = shown.simplified();
    QString name = mark.isEmpty() ? QStringLiteral("Оценка") : QStringLiteral("Оценка: ") + mark;
    if (mistakes == 0)
        name += QStringLiteral(", ошибок нет");
    else if (mistakes > 0)
        name += QStringLiteral(", неверных клеток: %1").arg(mistakes);
    return name;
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
