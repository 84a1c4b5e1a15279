/*
 * Loads the bytes once, then holds the outcome to one of two sets of promises. A refusal is judged
 * by its messages alone and returns early; an acceptance goes on to the program and crossword of
 * the loaded quiz. The first broken promise is printed to stderr and aborts the process, so a
 * normal return means the checks on that branch held.
 */
#include "quiz_invariants.h"

#include "model/wiring.h"
#include "quizfile/file_fault.h"
#include "quizfile/quiz_document.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>

namespace quiz::fuzz {

namespace {

[[noreturn]] void broken(const char *promise, const QString &detail = {})
{
    std::fprintf(stderr, "broken: %s %s\n", promise, detail.toLocal8Bit().constData());
    std::abort();
}

// Canonical paths resolve links and "..", so a name that climbs out is caught. The added slash
// keeps /quiz2/a.png from counting as inside /quiz. A missing picture has an empty canonical path
// and fails too.
bool insideFolder(const QString &name, const QString &folder)
{
    const QString path = QFileInfo(QDir(folder).filePath(name)).canonicalFilePath();
    return path.startsWith(QFileInfo(folder).canonicalFilePath() + u'/');
}

}  // namespace

void checkQuizFile(const QByteArray &bytes, const QString &fileName, const QString &folder)
{
    const quizfile::LoadedQuiz loaded = quizfile::loadQuizBytes(bytes, fileName, folder);
    if (!loaded.document) {
        if (loaded.faults.isEmpty())
            broken("a refused file has a message");
        // One message beyond mostFaultsTold is still accepted.
        if (loaded.faults.size() > quizfile::mostFaultsTold + 1)
            broken("at most the first faults are told");
        for (const QString &fault : loaded.faults)
            if (!fault.startsWith(fileName + u':') && !fault.startsWith(fileName + u','))
                broken("every message names the file", fault);
        return;
    }
    if (!loaded.faults.isEmpty())
        broken("an accepted file has no faults", loaded.faults.front());
    const QuizProgram &program = loaded.document->program();
    if (const WiringFault fault = wiringFault(program))
        broken("an accepted file passes the wiring checks", QString::fromUtf8(fault.field.data(), fault.field.size()));
    const FormSpec &form = program.form;
    // Touching an edge is allowed: left 90 with width 10 fits a client width of 100, width 11 does
    // not.
    for (const ControlSpec &control : form.controls)
        if (control.left < 0 || control.top < 0 || control.width <= 0 || control.height <= 0
            || control.left + control.width > form.clientWidth || control.top + control.height > form.clientHeight)
            broken("every control lies inside the window", QString::fromUtf8(control.name.data(), control.name.size()));
    const quizfile::Crossword &crossword = loaded.crossword;
    if (!crossword.picture.isEmpty() && !insideFolder(crossword.picture, folder))
        broken("every picture lies inside the folder", crossword.picture);
    for (const quizfile::Clue &clue : crossword.clues)
        if (!clue.picture.isEmpty() && !insideFolder(clue.picture, folder))
            broken("every picture lies inside the folder", clue.picture);
    // The size counts UTF-16 units, so й written as и plus a combining breve is 2 and breaks the
    // promise.
    for (const CellCheck &check : program.answerKey)
        if (check.expected.size() != 1)
            broken("no word changes length", QString::fromStdU16String(std::u16string(check.expected)));
}

}  // namespace quiz::fuzz
