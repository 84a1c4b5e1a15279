#pragma once
// What the program of a quiz file refers to: its texts, control names,
// pictures, controls and grading tables. The form layout fills them in once,
// while the file is read; a QuizDocument then holds them, and the program's
// views point into them for as long as it lives.

#include "model/quiz_program.h"

#include <QString>

#include <deque>
#include <string>
#include <vector>

class QImage;

namespace quiz::quizfile {

class ProgramParts {
public:
    ProgramParts() = default;
    ~ProgramParts();
    // Neither copied nor moved: the views handed out point into it.
    ProgramParts(const ProgramParts &) = delete;
    ProgramParts &operator=(const ProgramParts &) = delete;

    // Texts and names in storage that keeps each one in its place as it grows.
    std::u16string_view keep(const QString &text);
    std::string_view keepName(const QString &name);
    std::string_view keepName(std::string name);
    // A decoded picture, kept for the window as long as the parts live; the
    // name an Image control shows it by.
    std::string_view keepPicture(const QImage &image);

    // Filled whole before the program views them, and never grown after.
    std::vector<ControlSpec> controls;
    std::vector<CellCheck> key;
    std::vector<GradeBand> bands;
    std::vector<int> wordRuns;
    std::vector<ControlIndex> wordCells;  // every word's cells, one word after the other
    std::vector<GridWord> words;          // views into wordCells

private:
    std::deque<std::u16string> texts_;
    std::deque<std::string> names_;
    std::vector<QString> pictures_;
};

}  // namespace quiz::quizfile
