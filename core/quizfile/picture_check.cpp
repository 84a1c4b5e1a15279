#include "quizfile/picture_check.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImageReader>

namespace quiz::quizfile {

namespace {

// A file that stops giving bytes once its decoding has taken too long: the
// decoders read as they decode, so a picture that costs much time per byte
// ends there instead of holding up the program.
class BudgetedFile : public QFile {
public:
    BudgetedFile(const QString &path, const QDeadlineTimer &deadline) : QFile(path), deadline_(deadline) {}
    bool overBudget() const { return overBudget_; }

protected:
    qint64 readData(char *data, qint64 size) override
    {
        if (deadline_.hasExpired()) {
            overBudget_ = true;
            return -1;
        }
        return QFile::readData(data, size);
    }

private:
    QDeadlineTimer deadline_;
    bool overBudget_ = false;
};

// What one decoded pixel takes: Qt decodes a PNG of 16 bits a channel into
// 8 bytes a pixel, everything else into at most 4. The depth is byte 24 of
// a PNG file, in its header.
int bytesPerPixel(const QByteArray &format, const QByteArray &head)
{
    return format == "png" && head.size() > 24 && head.at(24) == 16 ? 8 : 4;
}

// How many scans a JPEG file holds, counted up to one more than the most
// accepted: each starts with the marker FF DA, which entropy-coded data
// never holds (a byte FF there is followed by 00 or a restart marker).
int jpegScans(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return 0;
    int scans = 0;
    char previous = 0;
    while (scans <= mostJpegScans) {
        const QByteArray chunk = file.read(1 << 16);
        if (chunk.isEmpty())
            break;
        for (const char byte : chunk) {
            scans += previous == '\xFF' && byte == '\xDA' ? 1 : 0;
            previous = byte;
        }
    }
    return scans;
}

// In true colour, so that smooth scaling blends colours instead of picking
// palette entries (a two-colour palette turns into dot noise otherwise).
QImage trueColour(const QImage &image)
{
    return image.convertToFormat(image.hasAlphaChannel() ? QImage::Format_ARGB32_Premultiplied
                                                         : QImage::Format_RGB32);
}

}  // namespace

std::optional<CheckedPicture> checkPicture(const QString &name, const QString &folder, const QString &place,
                                           const QDeadlineTimer &deadline, FileFaults &faults)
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

    const QString tooSlow = QStringLiteral("картинка читается слишком долго (все картинки кроссворда — не дольше %1 с): "
                                           "она испорчена или устроена так, что её не показать")
                                .arg(pictureDecodeBudget.count() / 1000);
    if (deadline.hasExpired())
        return fault(tooSlow);
    BudgetedFile device(file.absoluteFilePath(), deadline);
    // Unbuffered: the budget is looked at on each of the decoder's reads.
    if (!device.open(QIODevice::ReadOnly | QIODevice::Unbuffered))
        return fault(QStringLiteral("файл не читается"));
    const QByteArray head = device.peek(32);
    QImageReader reader(&device);
    reader.setDecideFormatFromContent(true);  // a PNG named .svg is still a PNG
    reader.setAutoTransform(true);            // a phone's photograph stands as it was taken
    const QByteArray format = reader.format();
    if (format != "png" && format != "jpeg")
        return fault(QStringLiteral("это не картинка PNG или JPEG"));
    // Each scan of a progressive JPEG costs a pass over the whole picture,
    // however few bytes it takes: a small file of thousands is refused
    // before it is decoded. Encoders write about ten.
    if (format == "jpeg" && jpegScans(file.absoluteFilePath()) > mostJpegScans)
        return fault(QStringLiteral("в JPEG больше %1 проходов (progressive scans): такую картинку читать слишком долго, "
                                    "сохраните её заново обычным JPEG")
                         .arg(mostJpegScans));
    const QSize size = reader.size();
    if (!size.isValid() || size.isEmpty())
        return fault(QStringLiteral("картинка испорчена"));
    if (size.width() > largestPictureSide || size.height() > largestPictureSide)
        return fault(QStringLiteral("картинка %1 × %2 точек слишком велика: самая большая — %3 × %3")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(largestPictureSide));
    const QSize shown = size.boundedTo(QSize(largestShownSide, largestShownSide)) == size
                            ? size
                            : size.scaled(largestShownSide, largestShownSide, Qt::KeepAspectRatio);
    // JPEG decoders scale while they decode; a PNG is decoded whole first.
    const bool scalesWhileReading = format == "jpeg";
    const QSize decoded = scalesWhileReading ? shown * 2 : size;  // JPEG scales by halves: up to twice too large
    const qint64 bytes = qint64(decoded.width()) * decoded.height() * bytesPerPixel(format, head);
    if (bytes > qint64(pictureAllocationLimitMegabytes) * 1024 * 1024)
        return fault(QStringLiteral("картинке %1 × %2 точек нужно больше %3 МБ памяти: сохраните её поменьше или в JPEG")
                         .arg(size.width())
                         .arg(size.height())
                         .arg(pictureAllocationLimitMegabytes));
    // The same limit as a window's for what the decoder itself allocates.
    QImageReader::setAllocationLimit(pictureAllocationLimitMegabytes);
    if (scalesWhileReading && shown != size)
        reader.setScaledSize(shown);
    QImage image = reader.read();
    if (device.overBudget())
        return fault(tooSlow);
    if (image.isNull())
        return fault(QStringLiteral("картинка испорчена"));
    // Sizes so far are the file's; a photograph taken upright comes out turned.
    const bool turned = reader.transformation().testFlag(QImageIOHandler::TransformationRotate90);
    image = trueColour(image);
    if (image.size() != (turned ? shown.transposed() : shown))
        image = image.scaled(turned ? shown.transposed() : shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    return CheckedPicture{file.absoluteFilePath(), turned ? size.transposed() : size, image};
}

}  // namespace quiz::quizfile
