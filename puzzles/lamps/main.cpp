// The lamps crossword as a program of its own.
#include "host.h"
#include "lamps.h"

int main(int argc, char **argv)
{
    return quiz::runProgram(lamps::program, argc, argv);
}
