#pragma once
// The quiz programs the random-input test drives.

#include "quiz_program.h"

#include <span>

struct FuzzSubject {
    const char *name;
    const quiz::QuizProgram *program;
};

std::span<const FuzzSubject> fuzzSubjects();
