#pragma once
// A quiz file named on the command line is read on a thread of its own while
// the toolkit starts, so that reading, checking and laying it out come off
// the way to the window's first frame. What the reading shares with the
// toolkit's start is kept apart by toolkit_setup.h.

#include "quizfile/quiz_document.h"

#include <functional>
#include <future>

namespace quiz::quizfile {

// Starts reading the file (loadQuizFile); the result is taken once, with
// get(), where the window is built. Called on the thread that will make the
// application object, before it is made. Where no thread can be started the
// file is read at once and the result is ready. whenRead, where given, is
// called with the result as soon as it is there, on the reading's thread:
// for what must be told even if the toolkit never comes up.
std::future<LoadedQuiz> readQuizFileAhead(const QString &path, std::function<void(const LoadedQuiz &)> whenRead = {});

}  // namespace quiz::quizfile
