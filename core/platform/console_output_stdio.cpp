/*
 * Converts text to the local 8-bit encoding and flushes after each write, keeping output prompt.
 */
#include "platform/console_output.h"

namespace quiz {

void writeOutput(std::FILE *stream, const QString &text)
{
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

void useParentConsole() {}

}  // namespace quiz
