/*
 * Turns the command line into RunnerOptions, or into an error message or a request for help.
 * parseOptions reads the command first, since some options fit only one mode, then walks through
 * the options and checks each value as it goes. Host answers and the need for a script are checked
 * after the loop. Nothing is started or applied here; the values are only stored for the modes to
 * use.
 */
#include "options.h"

#include <cerrno>
#include <cstdlib>

#include "driver/headless_driver.h"
#include "java_host.h"
#include "platform/net/server_addresses.h"

namespace tovika {
namespace {

// strtol alone would skip leading blanks, take a sign and stop quietly at the first bad character.
// The first test refuses a leading sign or space, and the end test refuses leftovers: "12a" stops
// at 2 of 3 characters.
std::optional<long> wholeNumber(const std::string& text, long low, long high) {
    if (text.empty() || text[0] == '+' || text[0] == '-' || text[0] == ' ') return std::nullopt;
    // strtol sets errno on overflow but does not clear it on success, so an old error would look
    // like a bad number.
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || end != text.c_str() + text.size() || value < low || value > high) return std::nullopt;
    return value;
}

}  // namespace

// The names here are plain text with no tie to the code that accepts them. A new option, host
// answer or server name has to be added here by hand, as error messages send the user to this
// list.
const char* usageText() {
    return "usage: tovika play [options]           play in a window (mouse = touch, Escape/Backspace = back)\n"
           "       tovika run --script FILE|- [options]   run a script headless on simulated time\n"
           "options:\n"
           "  --frame WxH         frame size in pixels (default 1366x768)\n"
           "  --data DIR          writable directory with the store (same DIR again = a restart)\n"
           "  --assets DIR        asset folder (default: the built placeholder tree)\n"
           "  --host NAME=VALUE   an answer of the host stand-in (repeatable): tablet=true|false,\n"
           "                      internet=true|false, package=NAME, country=CODE, uuid=TEXT,\n"
           "                      url-body=TEXT, or any host method: com/a/Class.method(SIG)=VALUE\n"
           "  --net NAME=URL      point one of the game's servers elsewhere:\n"
           "                      content-server, platform-server, native-ad-network,\n"
           "                      geolocation-service, store-page, apps-page\n"
           "  --offline           without the loopback stand-ins of the game's servers, which\n"
           "                      otherwise start with sample data\n"
           "  --seed N            seed of the shared random generator\n"
           "  --draw-every-frame  run: draw every frame, so the frame times include drawing\n"
           "                      (otherwise only shots draw)\n"
           "script commands: wait S | tap X Y | press X Y | move X Y | release X Y |\n"
           "  drag X1 Y1 X2 Y2 [S] | key back | pause | resume | background | foreground |\n"
           "  shot FILE.png | dump FILE.json | link URL | redirect URL\n"
           "  ('#' starts a comment; points: origin lower left; link and redirect: the front-most\n"
           "  web view's page taps a link or redirects by script, and its answer is awaited)\n"
           "  when the game ends (its goodbye screen), the commands after that are not run\n"
           "frame times: run prints them with its summary and each dump holds those since the\n"
           "  previous dump; in play, F3 shows them in the window\n";
}

// Splits at the first x of either case: "1366x768" splits at 4 into "1366" and "768". A second x
// stays in the height, so "1x2x3" is refused there, as is the empty height of "800x".
std::optional<eng::Size> parseFrameSize(const std::string& text) {
    const size_t x = text.find_first_of("xX");
    if (x == std::string::npos) return std::nullopt;
    auto w = wholeNumber(text.substr(0, x), 1, 16384);
    auto h = wholeNumber(text.substr(x + 1), 1, 16384);
    if (!w || !h) return std::nullopt;
    return eng::Size{static_cast<float>(*w), static_cast<float>(*h)};
}

ParsedOptions parseOptions(const std::vector<std::string>& args) {
    ParsedOptions result;
    // Clears the options whenever it sets an error, so a caller never gets both.
    auto fail = [&](const std::string& message) {
        result.options.reset();
        result.error = message;
        return result;
    };
    if (args.empty()) return fail("missing command: play or run");
    if (args[0] == "--help" || args[0] == "-h" || args[0] == "help") {
        result.helpAsked = true;
        return result;
    }
    // Filled apart from the result and copied in at the very end, so half-read options do not
    // reach the caller.
    RunnerOptions options;
    // Set before the options are read, so that --assets can replace it.
    options.assetDir = driver::builtAssetRoot();
    if (args[0] == "play") {
        options.mode = Mode::Play;
    } else if (args[0] == "run") {
        options.mode = Mode::Run;
    } else {
        return fail("unknown command '" + args[0] + "' (want play or run)");
    }
    for (size_t i = 1; i < args.size(); ++i) {
        const std::string& name = args[i];
        // Counts only where an option name is expected: after --script, "--help" is taken as the
        // file name. An error in an earlier argument is returned before this is reached.
        if (name == "--help" || name == "-h") {
            result.helpAsked = true;
            return result;
        }
        if (name.rfind("--", 0) != 0) return fail("unexpected argument '" + name + "'");
        // Options without a value must be handled above the step that takes the next argument;
        // below it they would swallow the option that follows.
        if (name == "--offline") {
            options.servers = Servers::Offline;
            continue;
        }
        if (name == "--draw-every-frame") {
            if (options.mode != Mode::Run) return fail("--draw-every-frame belongs to 'tovika run' (play draws every frame)");
            options.drawing = RunnerOptions::Drawing::EveryFrame;
            continue;
        }
        if (i + 1 >= args.size()) return fail("missing value after " + name);
        // Moves past the value, so it is not read as an option even if it starts with dashes. For
        // options that hold a single value, a repeat replaces the earlier one.
        const std::string& value = args[++i];
        if (name == "--script") {
            if (options.mode != Mode::Run) return fail("--script belongs to 'tovika run'");
            options.script = value;
        } else if (name == "--frame") {
            auto frame = parseFrameSize(value);
            if (!frame) return fail("bad frame size '" + value + "' (want WxH in pixels, 1 to 16384 a side, e.g. 1366x768)");
            options.frame = *frame;
        } else if (name == "--data") {
            // An empty dataDir stands for the mode's default, so an empty argument is refused here
            // rather than silently taken as that.
            if (value.empty()) return fail("--data wants a directory");
            options.dataDir = value;
        } else if (name == "--assets") {
            if (value.empty()) return fail("--assets wants a directory");
            options.assetDir = value;
        } else if (name == "--host") {
            // The first '=' ends the name, so the value may hold more of them: "uuid=a=b" gives
            // "uuid" and "a=b". An empty value passes here, but checkHostAnswers refuses it for
            // tablet and internet.
            const size_t eq = value.find('=');
            if (eq == std::string::npos || eq == 0) return fail("bad host answer '" + value + "' (want NAME=VALUE)");
            options.hostAnswers.emplace_back(value.substr(0, eq), value.substr(eq + 1));
        } else if (name == "--net") {
            // Checked here, applied before the game starts.
            if (value.find('=') == std::string::npos ||
                !eng::ServerAddresses::isKnown(value.substr(0, value.find('=')))) {
                return fail("bad server address '" + value + "' (want NAME=URL; tovika --help lists the names)");
            }
            if (!eng::isHttpOrHttpsUrl(value.substr(value.find('=') + 1))) {
                return fail("bad server address '" + value + "' (the URL must be http or https with a host)");
            }
            options.serverAddresses.push_back(value);
        } else if (name == "--seed") {
            // The upper bound is the largest uint32_t, so the cast below cannot wrap.
            auto seed = wholeNumber(value, 0, 4294967295L);
            if (!seed) return fail("bad seed '" + value + "' (want a whole number from 0 to 4294967295)");
            options.seed = static_cast<uint32_t>(*seed);
        } else {
            return fail("unknown option " + name);
        }
    }
    // startHost relies on this check, because it reads the flag values without testing them again.
    if (eng::Status answers = checkHostAnswers(options.hostAnswers); !answers.ok()) return fail(answers.message());
    // Tested after the loop because options come in any order; an empty --script value ends up
    // here too.
    if (options.mode == Mode::Run && options.script.empty()) return fail("'tovika run' wants --script FILE (or - for standard input)");
    result.options = options;
    return result;
}

}  // namespace tovika
