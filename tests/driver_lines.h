#pragma once

// Runs driver commands in a test, one a line, as a script would; a driver error fails
// the test at the line that caused it.

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/headless/driver.h"
#include "engine/headless/script.h"

namespace play {

inline void runDriverLines(engine::headless::Driver& driver, const std::string& script) {
    std::istringstream lines(script);
    std::string line;
    for (int n = 1; std::getline(lines, line); ++n) {
        const auto parsed = engine::headless::parseLine(line, n);
        ASSERT_TRUE(parsed.error.empty()) << line << ": " << parsed.error;
        if (!parsed.command) continue;
        std::ostringstream out;
        const std::string error = driver.execute(*parsed.command, out);
        ASSERT_TRUE(error.empty()) << line << ": " << error;
    }
}

}  // namespace play
