#pragma once
// The quiz player reads a file on a thread of its own while the toolkit
// starts on the main one. Constructing the application object sets up state
// that reading a file also uses: the plugins' search paths (pictures are
// decoded through the image-format plugins) and the default font (a text with
// markup or entities goes through a text document). The main thread holds
// this lock while it constructs the application object, and the reading
// holds it while it uses either, so that the reading meets that state either
// before the toolkit starts, as a reading without a window does, or once it is
// up, as any later reading does.

#include <mutex>

namespace quiz::quizfile {

std::mutex &toolkitSetupLock();

}  // namespace quiz::quizfile
