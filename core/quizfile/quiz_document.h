#pragma once
// A quiz read from a file: the same QuizProgram the built-in quizzes are
// made of, built at run time.
//
// Ownership: the document owns every text, name, control, key entry and
// band its program refers to, and never changes them after loading. The
// program (and a window made from it, which refers to it without copying)
// is valid exactly as long as the document lives; the document is neither
// copied nor moved, so that nothing it hands out can dangle.

#include "model/quiz_program.h"
#include "quizfile/crossword.h"
#include "quizfile/file_fault.h"

#include <QString>
#include <QStringList>

#include <deque>
#include <memory>
#include <string>
#include <vector>

class QImage;

namespace quiz::quizfile {

class QuizDocument {
public:
    QuizDocument() = default;
    ~QuizDocument();
    QuizDocument(const QuizDocument &) = delete;
    QuizDocument &operator=(const QuizDocument &) = delete;

    const QuizProgram &program() const { return assembled; }

    // What the form layout fills in once, while loading; the program's
    // views point into it.
    std::u16string_view keep(const QString &text);  // storage that keeps its place as it grows
    std::string_view keepName(const QString &name);
    // A decoded picture, kept for the window as long as the document lives;
    // the name an Image control shows it by.
    std::string_view keepPicture(const QImage &image);
    std::vector<ControlSpec> controls;
    std::vector<CellCheck> key;
    std::vector<GradeBand> bands;
    std::vector<int> wordRuns;
    std::vector<ControlIndex> wordCells;  // every word's cells, one word after the other
    std::vector<GridWord> words;          // views into wordCells
    QuizProgram assembled;
    // The folder its pictures are in, for the printed sheet.
    QString folder;

private:
    std::deque<std::u16string> texts_;
    std::deque<std::string> names_;
    std::vector<QString> pictures_;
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
