// tovika-loopback: the stand-ins of the game's servers, for a person at the
// desktop runner or a benchmark.
//   tovika-loopback [--https]
// Prints one "NAME=URL" line per service (the form the runner's --net takes),
// then "ready", and serves until SIGINT or SIGTERM.

#include <signal.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "sample_servers.h"

int main(int argc, char** argv) {
    loopback::SampleOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--https") == 0) {
            options.scheme = loopback::Scheme::Https;
        } else {
            std::fprintf(stderr, "usage: %s [--https]\n", argv[0]);
            return 2;
        }
    }
    // Blocked before any thread starts, so every thread leaves them to sigwait.
    sigset_t stopSignals;
    sigemptyset(&stopSignals);
    sigaddset(&stopSignals, SIGINT);
    sigaddset(&stopSignals, SIGTERM);
    pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

    loopback::SampleServers servers(options);
    std::string error;
    if (!servers.start(&error)) {
        std::fprintf(stderr, "tovika-loopback: %s\n", error.c_str());
        return 1;
    }
    for (const auto& [name, url] : servers.baseUrls()) std::printf("%s=%s\n", name.c_str(), url.c_str());
    std::printf("ready\n");
    std::fflush(stdout);

    int received = 0;
    sigwait(&stopSignals, &received);
    servers.stop();
    return 0;
}
