#include "all_programs.h"

#include "lamps.h"
#include "sample_program.h"
#include "space_keyword.h"
#include "space_portraits.h"
#include "weather_riddles.h"

std::span<const ProgramEntry> allPrograms()
{
    static const ProgramEntry programs[] = {
        {"quiz_space_keyword", &space_keyword::program},
        {"quiz_space_portraits", &space_portraits::program},
        {"quiz_lamps", &lamps::program},
        {"quiz_weather_riddles", &weather_riddles::program},
        {"sample", &sample::program},
    };
    return programs;
}
