#include "fuzz_subjects.h"

#include "sample_program.h"

std::span<const FuzzSubject> fuzzSubjects()
{
    static const FuzzSubject subjects[] = {
        {"sample", &sample::program},
    };
    return subjects;
}
