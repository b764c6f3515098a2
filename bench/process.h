#pragma once

// What the benchmarks read of processes: memory, CPU time, and the programs they start.

#include <sys/resource.h>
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
// The same for every thread this process has had, ended ones included.
uint64_t processWakeUps();
// The same for every thread another process has now.
uint64_t wakeUpsOf(int pid);

// Starts a program (args[0] is its path) with its output thrown away, in the given
// environment; its process id, or -1 when it could not be started.
pid_t startSilenced(const std::vector<std::string>& args, const std::vector<std::string>& env);

// This process's environment, one "NAME=value" an entry.
std::vector<std::string> environment();

// Waits for a program started here to end, for at most maxSeconds; past that it is killed.
// Its exit status (as waitpid gives it) and resource use; false when it had to be killed.
bool waitAtMost(pid_t pid, double maxSeconds, int& status, rusage* usage = nullptr);

// The program's path, looked for in $PATH; empty when it is not there.
std::string findProgram(const std::string& name);

}  // namespace bench
