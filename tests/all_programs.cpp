#include "all_programs.h"

#include "quizfile/quiz_document.h"
#include "sample_program.h"

#include <QDir>

#include <algorithm>

#include <vector>

namespace {

// The example quiz files as the quiz player opens them, loaded once and
// kept for the whole test run. One that does not load is left out here and
// fails its own test (quizfile_test's opensEveryExample), not every test
// that runs all programs.
void addExamples(std::vector<ProgramEntry> &all)
{
    static std::vector<std::unique_ptr<quiz::quizfile::QuizDocument>> documents;
    static const char *const examples[] = {QUIZ_EXAMPLE_FILES};  // the build's list
    for (const char *example : examples) {
        quiz::quizfile::LoadedQuiz loaded = quiz::quizfile::loadQuizFile(
            QDir(QStringLiteral(QUIZ_EXAMPLES_DIR)).filePath(QLatin1String(example)));
        if (!loaded.document) {
            qWarning("the example %s does not load: %s", example, qPrintable(loaded.faults.join(u'\n')));
            continue;
        }
        documents.push_back(std::move(loaded.document));
        all.push_back({example, &documents.back()->program()});
    }
}

}  // namespace

std::span<const ProgramEntry> allPrograms()
{
    static const std::vector<ProgramEntry> programs = [] {
        const auto quizzes = quiz::quizPrograms();
        std::vector<ProgramEntry> all(quizzes.begin(), quizzes.end());
        all.push_back({"sample", &sample::program});
        addExamples(all);
        return all;
    }();
    return programs;
}

QStringList keyboardStops(const quiz::QuizProgram &program)
{
    const quiz::FormSpec &form = program.form;
    std::vector<const quiz::ControlSpec *> order;
    for (const quiz::ControlSpec &control : form.controls)
        if (control.tabIndex && quiz::takesFocus(control.kind))
            order.push_back(&control);
    std::sort(order.begin(), order.end(), [](auto *a, auto *b) { return *a->tabIndex < *b->tabIndex; });
    QStringList stops;
    for (const quiz::GridWord &word : program.words)
        for (const quiz::ControlIndex cell : word.cells)
            if (!form.controls[cell].cell->given) {
                stops << QString::fromLatin1(form.controls[cell].name.data(),
                                             qsizetype(form.controls[cell].name.size()));
                break;
            }
    for (const quiz::ControlSpec *control : order)
        if (program.words.empty() || !control->cell)
            stops << QString::fromLatin1(control->name.data(), qsizetype(control->name.size()));
    return stops;
}
