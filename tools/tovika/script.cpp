/*
 * Turns the text of a script into a list of commands, or into the first error found in it.
 * parseScript cuts the text into lines, strips comments and splits the rest into words; a
 * LineParser then checks one line's words and fills one ScriptCommand. Its checks return an empty
 * optional on success and an error otherwise, so a failure passes straight up to parseScript. File
 * names are checked by their ending alone, addresses not at all.
 */
#include "script.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <sstream>

#include "platform/base/printable_input.h"

namespace tovika {
namespace {

// Any run of whitespace separates words, so a carriage return at the line's end drops out. There
// is no quoting: a file name with a space in it becomes two words.
std::vector<std::string> words(const std::string& line) {
    std::vector<std::string> out;
    std::istringstream in(line);
    std::string word;
    while (in >> word) out.push_back(word);
    return out;
}

// Plain decimal numbers only ("-12", "0.5", ".5"): no hexadecimal, exponents or words.
std::optional<double> number(const std::string& text) {
    std::string_view digits = text;
    // The sign comes off first because from_chars takes no leading '+'; a minus is applied again
    // at the end. A second sign, as in "--5", fails the loop below.
    if (!digits.empty() && (digits.front() == '-' || digits.front() == '+')) digits.remove_prefix(1);
    size_t count = 0, points = 0;
    for (const char c : digits) {
        if (c == '.') ++points;
        else if (std::isdigit(static_cast<unsigned char>(c))) ++count;
        else return std::nullopt;
    }
    // At least one digit is needed, so "", "-" and "." are refused here, which also makes
    // text.front() below valid. "1.2.3" fails on its two points.
    if (count == 0 || points > 1) return std::nullopt;
    double value = 0;
    const auto [end, ec] = std::from_chars(digits.data(), digits.data() + digits.size(), value, std::chars_format::fixed);
    if (ec != std::errc() || end != digits.data() + digits.size() || !std::isfinite(value)) return std::nullopt;
    return text.front() == '-' ? -value : value;
}

std::string quoted(const std::string& input) { return "'" + eng::printableInput(input) + "'"; }

class LineParser {
public:
    LineParser(const std::vector<std::string>& w, int line) : words_(w), line_(line) {}

    // Needs at least one word, which parseScript ensures by skipping empty lines. On an error
    // `out` may be half filled, with its kind already set, so the caller must drop it. A new
    // command needs its own line here and its name in the message's list.
    std::optional<ScriptError> parse(ScriptCommand& out) {
        using K = ScriptCommand::Kind;
        const std::string& name = words_[0];
        out.line = line_;
        if (name == "wait") return seconds(out, K::Wait);
        if (name == "tap") return point(out, K::Tap);
        if (name == "press") return point(out, K::Press);
        if (name == "move") return point(out, K::Move);
        if (name == "release") return point(out, K::Release);
        if (name == "drag") return drag(out);
        if (name == "key") return key(out);
        if (name == "pause") return bare(out, K::Pause);
        if (name == "resume") return bare(out, K::Resume);
        if (name == "background") return bare(out, K::Background);
        if (name == "foreground") return bare(out, K::Foreground);
        if (name == "shot") return file(out, K::Shot, ".png");
        if (name == "dump") return file(out, K::Dump, ".json");
        if (name == "link") return address(out, K::Link);
        if (name == "redirect") return address(out, K::Redirect);
        return error("unknown command " + quoted(name) +
                     " (commands: wait tap press move release drag key pause resume background foreground shot dump"
                     " link redirect)");
    }

private:
    std::optional<ScriptError> error(const std::string& message) const { return ScriptError{line_, message}; }
    std::string command() const { return quoted(words_[0]); }

    std::optional<ScriptError> count(size_t least, size_t most, const char* usage) const {
        const size_t given = words_.size() - 1;
        if (given < least || given > most) return error(command() + " wants " + usage);
        return std::nullopt;
    }

    std::optional<ScriptError> coordinate(size_t index, float& out) const {
        auto value = number(words_[index]);
        if (!value || std::fabs(*value) > 1e6) {
            return error("bad coordinate " + quoted(words_[index]) + " for " + command() +
                         " (want a number of window points)");
        }
        out = static_cast<float>(*value);
        return std::nullopt;
    }

    std::optional<ScriptError> duration(size_t index, double& out) const {
        auto value = number(words_[index]);
        // The message spells out the limit 86400 in digits, so it must change along with
        // kMaxScriptSeconds.
        if (!value || *value < 0 || *value > kMaxScriptSeconds) {
            return error("bad duration " + quoted(words_[index]) + " for " + command() +
                         " (want seconds from 0 to 86400)");
        }
        out = *value;
        return std::nullopt;
    }

    std::optional<ScriptError> seconds(ScriptCommand& out, ScriptCommand::Kind kind) const {
        if (auto e = count(1, 1, "one duration in seconds: wait S")) return e;
        out.kind = kind;
        return duration(1, out.seconds);
    }

    std::optional<ScriptError> point(ScriptCommand& out, ScriptCommand::Kind kind) const {
        if (auto e = count(2, 2, "two coordinates: X Y")) return e;
        out.kind = kind;
        if (auto e = coordinate(1, out.from.x)) return e;
        return coordinate(2, out.from.y);
    }

    std::optional<ScriptError> drag(ScriptCommand& out) const {
        if (auto e = count(4, 5, "X1 Y1 X2 Y2 [S]")) return e;
        out.kind = ScriptCommand::Kind::Drag;
        for (auto [index, target] : {std::pair{1u, &out.from.x}, {2u, &out.from.y}, {3u, &out.to.x}, {4u, &out.to.y}}) {
            if (auto e = coordinate(index, *target)) return e;
        }
        // The fifth argument is optional: "drag 0 0 100 200" is five words and keeps half a
        // second, while "drag 0 0 100 200 2" is six and takes its duration from word 5.
        out.seconds = 0.5;
        if (words_.size() == 6) return duration(5, out.seconds);
        return std::nullopt;
    }

    std::optional<ScriptError> key(ScriptCommand& out) const {
        if (words_.size() != 2 || words_[1] != "back") return error("'key' knows only the back key: key back");
        out.kind = ScriptCommand::Kind::KeyBack;
        return std::nullopt;
    }

    std::optional<ScriptError> bare(ScriptCommand& out, ScriptCommand::Kind kind) const {
        if (words_.size() != 1) return error(command() + " takes no arguments");
        out.kind = kind;
        return std::nullopt;
    }

    std::optional<ScriptError> file(ScriptCommand& out, ScriptCommand::Kind kind, const std::string& ending) const {
        if (words_.size() != 2) return error(command() + " wants one file name: " + words_[0] + " FILE" + ending);
        const std::string& path = words_[1];
        // The length test comes first so that the subtraction cannot wrap round. It also refuses a
        // bare ending: ".png" is no longer than the ending, "a.png" is. Case matters, so "a.PNG"
        // is refused.
        if (path.size() <= ending.size() || path.compare(path.size() - ending.size(), ending.size(), ending) != 0) {
            return error(command() + " file " + quoted(path) + " must end in " + ending);
        }
        out.kind = kind;
        out.path = path;
        return std::nullopt;
    }

    // Any address, also one the web view will refuse: what a page may ask for is the point.
    std::optional<ScriptError> address(ScriptCommand& out, ScriptCommand::Kind kind) const {
        if (words_.size() != 2) return error(command() + " wants one address: " + words_[0] + " URL");
        out.kind = kind;
        out.url = words_[1];
        return std::nullopt;
    }

    // A reference, not a copy: the word list must outlive the parser, as parseScript's local does.
    const std::vector<std::string>& words_;
    int line_;
};

}  // namespace

std::string ScriptError::describe(const std::string& scriptName) const {
    return scriptName + ":" + std::to_string(line) + ": " + message;
}

ParsedScript parseScript(const std::string& text) {
    ParsedScript parsed;
    std::istringstream in(text);
    std::string line;
    int number = 0;
    while (std::getline(in, line)) {
        // Counted before anything is skipped, so blank and comment lines count too and errors name
        // the line an editor shows.
        ++number;
        // The cut is made at the first '#' anywhere, even inside a word, so neither a file name
        // nor an address can hold one.
        const size_t hash = line.find('#');
        if (hash != std::string::npos) line.erase(hash);
        const std::vector<std::string> w = words(line);
        if (w.empty()) continue;
        ScriptCommand command{};
        if (auto error = LineParser(w, number).parse(command)) {
            // The first error ends the parse and empties the list, so a caller gets commands or an
            // error, never both; an empty script gives neither.
            parsed.error = error;
            parsed.commands.clear();
            return parsed;
        }
        parsed.commands.push_back(std::move(command));
    }
    return parsed;
}

}  // namespace tovika
