#pragma once
// What the programs print for a terminal: --help, --check's findings, the
// command line's faults.

#include <QString>

#include <cstdio>

namespace quiz {

// Writes text to stdout or stderr whole (a NUL a quiz file brought in does
// not cut it) and flushes it: to a terminal in characters it shows (on
// Windows its own code page is not the system's, so it is given the
// characters themselves), to a file or a pipe in the system's encoding.
void writeOutput(std::FILE *stream, const QString &text);

// A Windows program with windows has no console of its own: started from a
// command prompt, it writes into the prompt's, unless its output already
// goes somewhere (a file or a pipe). Elsewhere the terminal is the program's
// already, and this does nothing.
void useParentConsole();

}  // namespace quiz
