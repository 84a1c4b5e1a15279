#pragma once
// A quiz read from a file: the same QuizProgram the built-in quizzes are
// made of, built at run time.
//
// Ownership: the document owns every text, name, control, key entry and
// band its program refers to. It is laid out whole when it is made and
// hands out only const views after, so nothing can change them while a
// window shows them. The program (and a window made from it, which refers
// to it without copying) is valid exactly as long as the document lives;
// the document is neither copied nor moved, so that nothing it hands out
// can dangle.

#include "model/quiz_program.h"
#include "model/wiring.h"
#include "quizfile/crossword.h"
#include "quizfile/file_fault.h"
#include "quizfile/form_layout.h"
#include "quizfile/program_parts.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <vector>

namespace quiz::quizfile {

class QuizDocument {
public:
    // Lays out the crossword's window with its pictures (decoded while the
    // file was read, and kept without copying their pixels); folder is where
    // the pictures are, for the printed sheet.
    explicit QuizDocument(const Crossword &crossword, const std::vector<ShownPicture> &pictures = {},
                          QString folder = {});
    QuizDocument(const QuizDocument &) = delete;
    QuizDocument &operator=(const QuizDocument &) = delete;

    // The program, its wiring resolved (QuizProgram::wiring) where it fits.
    const QuizProgram &program() const { return program_; }
    // What the checks of every program's wiring find in it; none: it fits.
    const WiringFault &wiringFault() const { return wiring_.fault; }
    const QString &folder() const { return folder_; }

private:
    ProgramParts parts_;    // first: the program is laid out into it
    CheckedWiring wiring_;  // then: the program points to it
    const QuizProgram program_;
    const QString folder_;
};

struct LoadedQuiz {
    std::unique_ptr<QuizDocument> document;  // null when the file has faults
    QStringList faults;                      // in Russian, each naming the file and the place
    FileFaults found;                        // the same faults, their places apart
    QStringList remarks;                     // the same, for what does not stop the quiz
    Crossword crossword;                     // as read, for writing it anew; empty with faults
};

// Reads a quiz file (ipuz, or a word list) with its pictures from its folder.
LoadedQuiz loadQuizFile(const QString &path);
// The same for bytes already read; fileName is what the messages call the
// file, folder where its pictures are.
LoadedQuiz loadQuizBytes(const QByteArray &bytes, const QString &fileName, const QString &folder);

}  // namespace quiz::quizfile
