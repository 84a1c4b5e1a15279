#include "quizfile/reading_ahead.h"

#include <QThread>

#include <system_error>

namespace quiz::quizfile {

std::future<LoadedQuiz> readQuizFileAhead(const QString &path)
{
    // The first thread that meets Qt's thread data counts as its main thread:
    // this one, where the application object is made, not the reader.
    QThread::currentThread();
    try {
        return std::async(std::launch::async, loadQuizFile, path);
    } catch (const std::system_error &) {
        std::promise<LoadedQuiz> read;
        read.set_value(loadQuizFile(path));
        return read.get_future();
    }
}

}  // namespace quiz::quizfile
