// Opens the weather riddles crossword.
#include "host.h"
#include "weather_riddles.h"

int main(int argc, char **argv)
{
    return quiz::runProgram(weather_riddles::program, argc, argv);
}
