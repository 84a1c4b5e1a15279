// Coverage-guided fuzzing of the quiz-file readers: each input is read as a
// file named QUIZ_FUZZ_FILE_NAME (its extension chooses the reader), beside
// the pictures in QUIZ_FUZZ_FOLDER.

#include "quiz_invariants.h"

#include <QCoreApplication>

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerInitialize(int *argc, char ***argv)
{
    // The picture formats' plugins, as --check loads them.
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    quiz::fuzz::checkQuizFile(bytes, QStringLiteral(QUIZ_FUZZ_FILE_NAME), QStringLiteral(QUIZ_FUZZ_FOLDER));
    return 0;
}
