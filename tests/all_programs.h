#pragma once
// Every quiz program, the sample quiz and the example quiz files, for the
// tests that run them all alike.

#include "quiz_programs.h"

#include <QStringList>

#include <span>

using quiz::ProgramEntry;

// The classroom quizzes of the build, then the sample quiz as "sample",
// then the example quiz files, each under its file name.
std::span<const ProgramEntry> allPrograms();

// The names of the controls Tab stops at in an untouched window, in order:
// the tab order, or where the cursor follows the words, each word's first
// cell a pupil types in and then the other controls of the tab order.
QStringList keyboardStops(const quiz::QuizProgram &program);
