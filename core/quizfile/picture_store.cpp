/*
 * Keeps decoded images in one process-wide table under generated names; storing, looking up and
 * forgetting all hold the same mutex, which guards the counter as well as the table.
 */
#include "quizfile/picture_store.h"

#include <QHash>
#include <QMutex>

namespace quiz::quizfile {

namespace {

struct Store {
    QMutex mutex;
    QHash<QString, QImage> pictures;
    quint64 lastNumber = 0;
};

Store &store()
{
    static Store instance;
    return instance;
}

}  // namespace

QString storePicture(const QImage &image)
{
    Store &s = store();
    const QMutexLocker lock(&s.mutex);
    // Removal leaves the counter alone: after quiz-picture:1 is forgotten, the next name is still
    // quiz-picture:2.
    const QString name = QStringLiteral("quiz-picture:%1").arg(++s.lastNumber);
    s.pictures.insert(name, image);
    return name;
}

void forgetPicture(const QString &name)
{
    Store &s = store();
    const QMutexLocker lock(&s.mutex);
    s.pictures.remove(name);
}

QImage storedPicture(QStringView name)
{
    Store &s = store();
    const QMutexLocker lock(&s.mutex);
    return s.pictures.value(name.toString());
}

}  // namespace quiz::quizfile
