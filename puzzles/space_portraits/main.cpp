// Opens the space-flight crossword with portrait clues.
#include "host.h"
#include "space_portraits.h"

int main(int argc, char **argv)
{
    return quiz::runProgram(space_portraits::program, argc, argv);
}
