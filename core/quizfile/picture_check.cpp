#include "quizfile/picture_check.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>

namespace quiz::quizfile {

std::optional<CheckedPicture> checkPicture(const QString &name, const QString &folder, const QString &place,
                                           FileFaults &faults)
{
    const auto fault = [&](const QString &what) {
        faults.push_back({place, QStringLiteral("картинка «%1»: %2").arg(name, what)});
        return std::nullopt;
    };
    const QString cleaned = QDir::cleanPath(QString(name).replace(u'\\', u'/'));
    const QString outside =
        QStringLiteral("картинки берутся только из папки файла кроссворда: без адресов, «..» и полных путей");
    if (name.contains(QLatin1String("://")) || QDir::isAbsolutePath(cleaned) || name.contains(QLatin1String(".."))
        || (cleaned.size() > 1 && cleaned.at(1) == u':'))
        return fault(outside);
    const QFileInfo file(QDir(folder).filePath(cleaned));
    if (!file.isFile())
        return fault(QStringLiteral("такого файла нет рядом с файлом кроссворда"));
    // A link that leads out of the folder counts as outside it.
    const QString home = QFileInfo(folder).canonicalFilePath() + u'/';
    if (!file.canonicalFilePath().startsWith(home))
        return fault(outside);
    QImageReader reader(file.absoluteFilePath());
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return fault(QStringLiteral("это не картинка PNG или JPEG"));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return fault(QStringLiteral("картинка испорчена"));
    if (size.width() > largestPictureSide || size.height() > largestPictureSide)
        return fault(QStringLiteral("картинка %1 × %2 точек слишком велика: самая большая — %3 × %3")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(largestPictureSide));
    return CheckedPicture{file.absoluteFilePath(), size};
}

}  // namespace quiz::quizfile
