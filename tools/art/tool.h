#pragma once

// The nimbleroot-art command line, callable in-process.

#include <ostream>
#include <string>
#include <vector>

namespace art {

// Runs the tool with its arguments (without the program name). Returns the exit status:
// 0 done, 1 a description or an output file was wrong (said on err), 2 bad arguments.
int runTool(const std::vector<std::string>& args, std::ostream& out, std::ostream& err);

}  // namespace art
