// tovika: play the game in a window, or run a script headless.

#include <cstdio>
#include <string>
#include <vector>

#include "headless_run.h"
#include "options.h"
#include "window_play.h"

// Help is tested before the missing options, because a help request also leaves options empty but
// is no error: it prints to stdout and returns 0, while bad arguments return 2. An exception that
// escapes either mode becomes status 1 with its message on stderr.
int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    const tovika::ParsedOptions parsed = tovika::parseOptions(args);
    if (parsed.helpAsked) {
        std::fputs(tovika::usageText(), stdout);
        return 0;
    }
    if (!parsed.options) {
        std::fprintf(stderr, "tovika: %s\n(tovika --help lists the commands and options)\n", parsed.error.c_str());
        return 2;
    }
    try {
        return parsed.options->mode == tovika::Mode::Play ? tovika::playInWindow(*parsed.options)
                                                          : tovika::runHeadless(*parsed.options);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "tovika: %s\n", e.what());
        return 1;
    }
}
