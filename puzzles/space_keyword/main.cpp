// Opens the space-flight keyword crossword.
#include "host.h"
#include "space_keyword.h"

int main(int argc, char **argv)
{
    return quiz::runProgram(space_keyword::program, argc, argv);
}
