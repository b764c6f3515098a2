#include "engine/sdl/window.h"

#include <iostream>

namespace sdlwindow {

int run(const SessionOptions& options) {
    std::cerr << "nimbleroot: the window is not built yet; playing headless from standard input\n";
    GameSession session(options);
    return session.driver().run(std::cin, std::cout, std::cerr);
}

std::function<std::string(const std::string&)> screenshotWriter() {
    return [](const std::string&) { return std::string("the renderer is not built yet"); };
}

}  // namespace sdlwindow
