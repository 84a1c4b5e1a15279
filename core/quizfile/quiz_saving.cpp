/*
 * Writes a quiz file through a temporary one and copies its pictures into the folder it is saved
 * to. placePictures runs placePicture over the crossword's own picture and then its clues', and
 * stores the name each copy got back in the crossword. Failures come back as Russian text: as the
 * result of saveFileWhole, through error in the other two.
 */
#include "quizfile/quiz_saving.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace quiz::quizfile {

QString saveFileWhole(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // QSaveFile writes to a temporary file and commit() renames it over path; a short write skips
    // the commit, so the old file stays.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit())
        return QStringLiteral("%1: файл не сохраняется (%2)").arg(QFileInfo(path).fileName(), file.errorString());
    return {};
}

namespace {

bool sameContents(const QString &a, const QString &b)
{
    QFile first(a);
    QFile second(b);
    // Unequal sizes settle it without reading; a file that cannot be opened counts as different.
    if (first.size() != second.size() || !first.open(QIODevice::ReadOnly) || !second.open(QIODevice::ReadOnly))
        return false;
    while (!first.atEnd())
        if (first.read(1 << 16) != second.read(1 << 16))
            return false;
    return true;
}

}  // namespace

QString placePicture(const QString &source, const QString &folder, const QString &wantedName, QString &error)
{
    const QDir target(folder);
    const QFileInfo wanted(QDir::cleanPath(wantedName));
    const QString base = wanted.completeBaseName();
    const QString suffix = wanted.suffix().isEmpty() ? QString() : u'.' + wanted.suffix();
    const QString subfolder = wanted.path() == QLatin1String(".") ? QString() : wanted.path() + u'/';
    // For «кот.png» the tries are «кот.png», «кот (2).png», «кот (3).png», up to 999.
    for (int attempt = 1; attempt < 1000; ++attempt) {
        const QString name = subfolder + (attempt == 1 ? base : QStringLiteral("%1 (%2)").arg(base).arg(attempt))
                             + suffix;
        const QString path = target.filePath(name);
        if (QFileInfo(path).exists()) {
            // The same file, or a copy with equal bytes, is reused, so saving again adds no
            // duplicates.
            if (QFileInfo(path).canonicalFilePath() == QFileInfo(source).canonicalFilePath()
                || sameContents(path, source))
                return name;
            continue;
        }
        if (!target.mkpath(QFileInfo(path).path()) || !QFile::copy(source, path)) {
            error = QStringLiteral("картинка «%1» не копируется в папку «%2»")
                        .arg(QFileInfo(source).fileName(), QDir::toNativeSeparators(folder));
            return {};
        }
        return name;
    }
    error = QStringLiteral("в папке «%1» не нашлось свободного имени для картинки «%2»")
                .arg(QDir::toNativeSeparators(folder), wanted.fileName());
    return {};
}

bool placePictures(Crossword &crossword, const QString &fromFolder, const QString &toFolder, QString &error)
{
    if (QFileInfo(fromFolder).canonicalFilePath() == QFileInfo(toFolder).canonicalFilePath())
        return true;
    const auto place = [&](QString &name) {
        if (!name.isEmpty())
            name = placePicture(QDir(fromFolder).filePath(name), toFolder, name, error);
        // error must come in empty: an old message would read as a failure here.
        return error.isEmpty();
    };
    if (!place(crossword.picture))
        return false;
    for (Clue &clue : crossword.clues)
        if (!place(clue.picture))
            return false;
    return true;
}

}  // namespace quiz::quizfile
