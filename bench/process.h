#pragma once

// What the benchmarks read of processes: memory, CPU time, and the programs they start.

#include <sys/types.h>
#include <cstdint>

#include <filesystem>
#include <string>
#include <vector>

namespace bench {

// A fresh folder under the system's temporary folder.
std::filesystem::path freshDir(const std::string& name);

// Resident memory of this process now and at its peak so far, in megabytes.
double residentMb();
double peakResidentMb();

// CPU seconds used so far by this process (all its threads), and by another process.
double cpuSeconds();
double cpuSecondsOf(int pid);
// Times the calling thread has gone to sleep and been woken again (its voluntary context
// switches); 0 where the system does not say.
uint64_t threadWakeUps();

// Starts a program (args[0] is its path) with its output thrown away, in the given
// environment; its process id, or -1 when it could not be started.
pid_t startSilenced(const std::vector<std::string>& args, const std::vector<std::string>& env);

// This process's environment, one "NAME=value" an entry.
std::vector<std::string> environment();

}  // namespace bench
