#pragma once

#include <string>
#include <vector>

namespace burger::bench {

// One whole process, run to its end.
struct ProcessRun {
    bool ok = false;         // it ran and exited with 0
    double seconds = 0;      // wall time from spawn to exit
    long peakKilobytes = 0;  // its largest resident set
    double cpuSeconds = 0;   // the CPU time of all its threads, user and system
    std::string output;      // what it wrote to stdout, when asked for
};

// Spawns argv[0] with the rest as arguments and the benchmark's environment, waits for
// it and times it. Its stdout goes to /dev/null unless `keepOutput`.
ProcessRun runProcess(const std::vector<std::string>& argv, bool keepOutput = false);

} // namespace burger::bench
