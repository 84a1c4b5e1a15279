#pragma once
// Every quiz program, and the sample quiz, for the tests that run them all
// alike.

#include "quiz_programs.h"

#include <span>

using quiz::ProgramEntry;

// The classroom quizzes of the build, then the sample quiz as "sample".
std::span<const ProgramEntry> allPrograms();
