// nimbleroot-art: draws the game's pictures from their descriptions.

#include <iostream>

#include "tools/art/tool.h"

int main(int argc, char** argv) {
    return art::runTool(std::vector<std::string>(argv + 1, argv + argc), std::cout, std::cerr);
}
