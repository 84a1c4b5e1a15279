#include "all_programs.h"

#include "sample_program.h"

#include <vector>

std::span<const ProgramEntry> allPrograms()
{
    static const std::vector<ProgramEntry> programs = [] {
        const auto quizzes = quiz::quizPrograms();
        std::vector<ProgramEntry> all(quizzes.begin(), quizzes.end());
        all.push_back({"sample", &sample::program});
        return all;
    }();
    return programs;
}
