/*
 * Runs a child program to its end, draining its stdout through a pipe when asked, then reaps it to
 * learn its exit status, CPU time and peak memory.
 */
#include "Process.hpp"

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>

extern char** environ;

namespace burger::bench {

ProcessRun runProcess(const std::vector<std::string>& argv, bool keepOutput) {
    ProcessRun run;
    int pipeEnds[2] = {-1, -1};
    if (keepOutput && ::pipe2(pipeEnds, O_CLOEXEC) != 0) {
        return run;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (keepOutput) {
        // The copy on descriptor 1 stays open across exec, while O_CLOEXEC closes both original
        // pipe ends in the child.
        posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], 1);
    } else {
        posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    }
    std::vector<char*> args;
    for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const bool spawned = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    // The parent's write end must go first: while it is open, read would never report end of file.
    // Draining comes before wait4 because a child facing a full pipe would block and never exit.
    if (keepOutput) {
        ::close(pipeEnds[1]);
        char buffer[4096];
        for (ssize_t n; spawned && (n = ::read(pipeEnds[0], buffer, sizeof buffer)) > 0;) {
            run.output.append(buffer, static_cast<std::size_t>(n));
        }
        ::close(pipeEnds[0]);
    }
    int status = 0;
    rusage usage{};
    // If the spawn failed, wait4 is skipped and usage stays all zero.
    run.ok = spawned && ::wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
    run.seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    run.peakKilobytes = usage.ru_maxrss;
    const auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
    run.cpuSeconds = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    return run;
}

} // namespace burger::bench
