// Starts the game headless as the host would, runs a few simulated seconds
// and prints the running screen's class name.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "driver/headless_driver.h"
#include "platform/base/log.h"

namespace {

// Returns the exit status, so that main can print the message and leave in one statement.
int usage(const char* message) {
    std::fprintf(stderr, "tovika-headless: %s\nusage: tovika-headless [--frame WxH] [--seconds S] [--data DIR] [--assets DIR]\n",
                 message);
    return 2;
}

bool parseFrame(const std::string& text, eng::Size& out) {
    int w = 0, h = 0;
    char x = 0;
    char extra = 0;
    // The fourth conversion catches trailing text: "640x480" fills three fields and passes,
    // "640x480p" fills four and is refused. The output is left alone on failure.
    if (std::sscanf(text.c_str(), "%d%c%d%c", &w, &x, &h, &extra) != 3 || (x != 'x' && x != 'X')) return false;
    out = {static_cast<float>(w), static_cast<float>(h)};
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    driver::LaunchOptions options;
    options.writablePath = "/tmp/tovika-headless/";
    options.assetRoot = driver::builtAssetRoot();
    double seconds = 3.0;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Each option takes a value, so this is checked before the name: a lone last argument is
        // reported as missing its value even when the option is unknown.
        if (i + 1 >= argc) return usage(("missing value after " + arg).c_str());
        const std::string value = argv[++i];
        if (arg == "--frame") {
            if (!parseFrame(value, options.framePixels)) return usage(("bad frame size '" + value + "' (want WxH)").c_str());
        } else if (arg == "--seconds") {
            char* end = nullptr;
            seconds = std::strtod(value.c_str(), &end);
            // strtod leaves end at the first character it could not read, so "3s" is refused. The
            // upper limit is one hour of simulated time.
            if (!end || *end || seconds < 0 || seconds > 3600) return usage(("bad seconds '" + value + "'").c_str());
        } else if (arg == "--data") {
            options.writablePath = value;
        } else if (arg == "--assets") {
            options.assetRoot = value;
        } else {
            return usage(("unknown option " + arg).c_str());
        }
    }
    // Set before the driver starts so that messages logged during the start are covered too.
    eng::setLogEchoThreshold(eng::LogPriority::Info);
    driver::HeadlessDriver game;
    std::string error;
    if (!game.start(options, &error)) {
        std::fprintf(stderr, "tovika-headless: %s\n", error.c_str());
        return 2;
    }
    game.runSeconds(seconds);
    // The result goes to standard output and errors go to standard error, so a calling script can
    // read the class name by itself.
    std::printf("%s\n", game.screenClassName().c_str());
    return 0;
}
