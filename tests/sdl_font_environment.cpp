// Every test measures texts with the system font, as the game does in the window and
// headless, so that a tap on a text hits where a player's would.

#include <gtest/gtest.h>

#include <iostream>

#include "engine/sdl/window.h"

namespace {

class SystemFontEnvironment : public ::testing::Environment {
  public:
    void SetUp() override {
        for (const std::string& line : engine::sdl::useSystemFont()) {
            std::cerr << "tests: " << line << "\n";
        }
    }
};

[[maybe_unused]] ::testing::Environment* const systemFontEnvironment =
    ::testing::AddGlobalTestEnvironment(new SystemFontEnvironment);

}  // namespace
