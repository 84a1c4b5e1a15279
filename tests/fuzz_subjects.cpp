/*
 * Pairs each quiz program's address with a name in a static table, so the returned span stays
 * valid until the process ends.
 */
#include "fuzz_subjects.h"

#include "lamps.h"
#include "sample_program.h"
#include "space_keyword.h"
#include "space_portraits.h"
#include "weather_riddles.h"

std::span<const FuzzSubject> fuzzSubjects()
{
    static const FuzzSubject subjects[] = {
        {"quiz_space_keyword", &space_keyword::program},
        {"quiz_space_portraits", &space_portraits::program},
        {"quiz_lamps", &lamps::program},
        {"quiz_weather_riddles", &weather_riddles::program},
        {"sample", &sample::program},
    };
    return subjects;
}
