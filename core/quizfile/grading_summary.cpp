/*
 * Turns a finished quiz program into two Russian lines for the teacher: one for what earns a point
 * and how many points there are, one listing each mark with the points it starts from.
 */
#include "quizfile/grading_summary.h"

namespace quiz::quizfile {

namespace {

// "от 1 балла", "от 21 балла", "от 11 баллов", "от 5 баллов".
QString fromPoints(int points)
{
    // 1, 21 and 101 take «балла», but 11 and 111 take «баллов»: 111 % 10 is 1, yet 111 % 100 is
    // 11.
    const bool one = points % 10 == 1 && points % 100 != 11;
    return QStringLiteral("от %1 %2").arg(points).arg(one ? QStringLiteral("балла") : QStringLiteral("баллов"));
}

QString whatEarnsAPoint(Counting counting)
{
    switch (counting) {
    case Counting::KeywordCells:
        return QStringLiteral("каждую верную клетку ключевого слова");
    case Counting::WholeWords:
        return QStringLiteral("каждое слово, в котором верны все буквы");
    case Counting::EveryCell:
        break;
    }
    return QStringLiteral("каждую верную клетку");
}

}  // namespace

QStringList gradingSummary(const QuizProgram &program, Counting counting)
{
    QStringList bands;
    // Bands appear in the scale's own order; one without a lower bound reads as «от 0 баллов».
    for (const GradeBand &band : program.gradeScale)
        bands << QStringLiteral("«%1» — %2")
                     .arg(QString::fromStdU16String(std::u16string(band.grade)), fromPoints(band.low.value_or(0)));
    return {QStringLiteral("Баллы: по одному за %1, всего %2").arg(whatEarnsAPoint(counting)).arg(mostPoints(program)),
            QStringLiteral("Оценки: %1").arg(bands.join(QStringLiteral(", ")))};
}

}  // namespace quiz::quizfile
