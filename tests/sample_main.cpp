// Opens the sample window, to look at the core's rendering of every kind.
#include "host/host.h"
#include "sample_program.h"

int main(int argc, char **argv)
{
    return quiz::runProgram(sample::program, argc, argv);
}
