#pragma once
// Runs the tovika program as a child process in a scratch folder: its exit
// status and what it wrote, with standard input given as text.

#include <string>
#include <vector>

struct RunResult {
    int status = -1;  // exit status; -1 when it did not exit normally
    std::string out;
    std::string err;
};

// env: extra NAME=VALUE entries; unset: names removed from the environment.
RunResult runTovika(const std::vector<std::string>& args, const std::string& folder, const std::string& input = {},
                    const std::vector<std::string>& env = {}, const std::vector<std::string>& unset = {});

// Starts tovika, reads its standard output until `marker` shows (or it ends),
// then asks it to quit with SIGTERM, as closing the window would, and waits.
RunResult runTovikaUntilThenStop(const std::vector<std::string>& args, const std::string& folder,
                                 const std::string& marker, const std::vector<std::string>& env = {});
