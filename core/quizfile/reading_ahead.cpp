#include "quizfile/reading_ahead.h"

#include <QThread>

#include <system_error>

namespace quiz::quizfile {

std::future<LoadedQuiz> readQuizFileAhead(const QString &path, std::function<void(const LoadedQuiz &)> whenRead)
{
    // The first thread that meets Qt's thread data counts as its main thread:
    // this one, where the application object is made, not the reader.
    QThread::currentThread();
    const auto read = [path, whenRead = std::move(whenRead)] {
        LoadedQuiz loaded = loadQuizFile(path);
        if (whenRead)
            whenRead(loaded);
        return loaded;
    };
    try {
        return std::async(std::launch::async, read);
    } catch (const std::system_error &) {
        std::promise<LoadedQuiz> done;
        done.set_value(read());
        return done.get_future();
    }
}

}  // namespace quiz::quizfile
