/*
 * Gives every caller the same mutex, made at the first call.
 */
#include "quizfile/toolkit_setup.h"

namespace quiz::quizfile {

std::mutex &toolkitSetupLock()
{
    static std::mutex lock;
    return lock;
}

}  // namespace quiz::quizfile
