// Prints every text of the program, one per line, UTF-8: the input of the font subset.
#include "core/program_texts.h"

#include <iostream>

int main()
{
    for (std::string_view text : program_texts())
        std::cout << text << '\n';
    return std::cout ? 0 : 1;
}
