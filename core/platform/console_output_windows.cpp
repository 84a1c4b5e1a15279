#include "platform/console_output.h"

#include <fcntl.h>
#include <io.h>
#include <windows.h>

namespace quiz {

namespace {

// The console behind a stream, if it writes to one.
HANDLE consoleOf(std::FILE *stream)
{
    const int descriptor = _fileno(stream);
    if (descriptor < 0)
        return nullptr;
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(descriptor));
    DWORD mode = 0;
    return handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode) ? handle : nullptr;
}

// Whether a standard handle goes nowhere: a program with windows started
// from a prompt without redirection.
bool goesNowhere(DWORD which)
{
    const HANDLE handle = GetStdHandle(which);
    return !handle || handle == INVALID_HANDLE_VALUE || GetFileType(handle) == FILE_TYPE_UNKNOWN;
}

}  // namespace

void writeOutput(std::FILE *stream, const QString &text)
{
    std::fflush(stream);
    if (const HANDLE console = consoleOf(stream)) {
        const auto *characters = reinterpret_cast<const wchar_t *>(text.utf16());
        for (qsizetype done = 0; done < text.size();) {
            DWORD written = 0;
            const auto chunk = DWORD(qMin<qsizetype>(text.size() - done, 8192));
            if (!WriteConsoleW(console, characters + done, chunk, &written, nullptr) || written == 0)
                break;
            done += written;
        }
        return;
    }
    const QByteArray bytes = text.toLocal8Bit();
    std::fwrite(bytes.constData(), 1, std::size_t(bytes.size()), stream);
    std::fflush(stream);
}

void useParentConsole()
{
    const bool output = goesNowhere(STD_OUTPUT_HANDLE);
    const bool errors = goesNowhere(STD_ERROR_HANDLE);
    if (!(output || errors) || !AttachConsole(ATTACH_PARENT_PROCESS))
        return;
    // Only the streams that went nowhere: a redirected one keeps its file.
    if (output && std::freopen("CONOUT$", "w", stdout))
        SetStdHandle(STD_OUTPUT_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stdout))));
    if (errors && std::freopen("CONOUT$", "w", stderr))
        SetStdHandle(STD_ERROR_HANDLE, reinterpret_cast<HANDLE>(_get_osfhandle(_fileno(stderr))));
}

}  // namespace quiz
