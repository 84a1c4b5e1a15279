#pragma once
// Every quiz program, for the tests that run them all alike.

#include "quiz_program.h"

#include <span>

struct ProgramEntry {
    const char *name;
    const quiz::QuizProgram *program;
};

std::span<const ProgramEntry> allPrograms();
