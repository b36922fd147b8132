#include "runner_process.h"

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>

namespace {

std::string readAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

}  // namespace

RunResult runTovika(const std::vector<std::string>& args, const std::string& folder, const std::string& input,
                    const std::vector<std::string>& env, const std::vector<std::string>& unset) {
    const std::string inPath = folder + "/.stdin", outPath = folder + "/.stdout", errPath = folder + "/.stderr";
    std::ofstream(inPath, std::ios::binary) << input;
    std::vector<std::string> argv{TOVIKA_RUNNER_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    // Everything the child needs is made before the fork: it only opens, dups and execs.
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const std::string& gone : unset) drop = drop || gone == name;
        if (!drop) environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    std::vector<char*> rawEnv;
    for (std::string& e : environment) rawEnv.push_back(e.data());
    rawEnv.push_back(nullptr);
    std::vector<char*> raw;
    for (std::string& a : argv) raw.push_back(a.data());
    raw.push_back(nullptr);
    const pid_t child = fork();
    if (child == 0) {
        if (chdir(folder.c_str()) != 0) _exit(126);
        const int in = open(inPath.c_str(), O_RDONLY);
        const int out = open(outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (in < 0 || out < 0 || err < 0) _exit(126);
        dup2(in, 0);
        dup2(out, 1);
        dup2(err, 2);
        execve(raw[0], raw.data(), rawEnv.data());
        _exit(127);
    }
    RunResult result;
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.out = readAll(outPath);
    result.err = readAll(errPath);
    return result;
}
