#include "runner_process.h"

#include <fcntl.h>
#include <signal.h>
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

namespace {

std::vector<std::string> environmentWith(const std::vector<std::string>& env, const std::vector<std::string>& unset) {
    std::vector<std::string> environment;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        bool drop = false;
        for (const std::string& gone : unset) drop = drop || gone == name;
        if (!drop) environment.push_back(entry);
    }
    environment.insert(environment.end(), env.begin(), env.end());
    return environment;
}

std::vector<char*> pointers(std::vector<std::string>& texts) {
    std::vector<char*> raw;
    for (std::string& t : texts) raw.push_back(t.data());
    raw.push_back(nullptr);
    return raw;
}

}  // namespace

RunResult runTovikaUntilThenStop(const std::vector<std::string>& args, const std::string& folder,
                                 const std::string& marker, const std::vector<std::string>& env) {
    const std::string errPath = folder + "/.stderr";
    std::vector<std::string> argv{TOVIKA_RUNNER_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    std::vector<std::string> environment = environmentWith(env, {});
    std::vector<char*> rawArgs = pointers(argv), rawEnv = pointers(environment);
    int out[2];
    RunResult result;
    if (pipe(out) != 0) return result;
    const pid_t child = fork();
    if (child == 0) {
        const int err = open(errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        if (chdir(folder.c_str()) != 0 || err < 0) _exit(126);
        dup2(out[1], 1);
        dup2(err, 2);
        close(out[0]);
        execve(rawArgs[0], rawArgs.data(), rawEnv.data());
        _exit(127);
    }
    close(out[1]);
    char buffer[512];
    ssize_t got = 0;
    while (result.out.find(marker) == std::string::npos && (got = read(out[0], buffer, sizeof buffer)) > 0) {
        result.out.append(buffer, static_cast<size_t>(got));
    }
    if (child > 0) kill(child, SIGTERM);
    while ((got = read(out[0], buffer, sizeof buffer)) > 0) result.out.append(buffer, static_cast<size_t>(got));
    close(out[0]);
    int status = 0;
    if (child > 0 && waitpid(child, &status, 0) == child && WIFEXITED(status)) result.status = WEXITSTATUS(status);
    result.err = readAll(errPath);
    return result;
}

RunResult runTovika(const std::vector<std::string>& args, const std::string& folder, const std::string& input,
                    const std::vector<std::string>& env, const std::vector<std::string>& unset) {
    const std::string inPath = folder + "/.stdin", outPath = folder + "/.stdout", errPath = folder + "/.stderr";
    std::ofstream(inPath, std::ios::binary) << input;
    std::vector<std::string> argv{TOVIKA_RUNNER_PROGRAM};
    argv.insert(argv.end(), args.begin(), args.end());
    // Everything the child needs is made before the fork: it only opens, dups and execs.
    std::vector<std::string> environment = environmentWith(env, unset);
    std::vector<char*> rawEnv = pointers(environment);
    std::vector<char*> raw = pointers(argv);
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
