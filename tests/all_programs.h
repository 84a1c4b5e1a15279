#pragma once
// Every quiz program, the sample quiz and the example quiz files, for the
// tests that run them all alike.

#include "quiz_programs.h"

#include <span>

using quiz::ProgramEntry;

// The classroom quizzes of the build, then the sample quiz as "sample",
// then the example quiz files, each under its file name.
std::span<const ProgramEntry> allPrograms();
