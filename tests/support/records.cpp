/*
 * Turns the library's audio log and host-call log into plain lists and counts that a test can
 * compare. The audio queries all rest on audioCalls, which picks calls by kind and keeps their
 * order, while the host-call queries read their log directly. No query has state of its own, so a
 * result covers whatever the log holds at that moment.
 */
#include "support/records.h"

#include <algorithm>

#include "platform/audio/audio_engine.h"

namespace records {
namespace {

constexpr const char* kExtension = ".ogg";

std::string withoutExtension(std::string path) {
    // The 4 is the length of kExtension and has to change with it. "sfx/touch.ogg" is cut from 13
    // characters to 9; a bare ".ogg" stays whole.
    if (path.size() > 4 && path.ends_with(kExtension)) path.resize(path.size() - 4);
    return path;
}

}  // namespace

std::vector<eng::AudioCall> audioCalls(std::initializer_list<eng::AudioOp> ops) {
    std::vector<eng::AudioCall> out;
    for (eng::AudioCall& call : eng::AudioEngine::callLog()) {
        if (std::find(ops.begin(), ops.end(), call.op) != ops.end()) out.push_back(std::move(call));
    }
    return out;
}

std::vector<double> audioTimes(eng::AudioOp op, const std::string& path) {
    std::vector<double> times;
    for (const eng::AudioCall& call : audioCalls({op})) {
        if (call.path == path) times.push_back(call.time);
    }
    return times;
}

std::vector<std::string> effects() {
    std::vector<std::string> out;
    for (eng::AudioCall& call : audioCalls({eng::AudioOp::PlayEffect})) out.push_back(std::move(call.path));
    return out;
}

int played(const std::string& sound) {
    const std::vector<std::string> all = effects();
    // The match is on the whole path, so "sfx/buah1" does not count "sfx/buah10.ogg".
    return static_cast<int>(std::count(all.begin(), all.end(), sound + kExtension));
}

int playedStartingWith(const std::string& prefix) {
    const std::vector<std::string> all = effects();
    // Searching backwards from position 0 can match only at the start. An empty prefix counts
    // every effect.
    return static_cast<int>(
        std::count_if(all.begin(), all.end(), [&prefix](const std::string& path) { return path.rfind(prefix, 0) == 0; }));
}

std::vector<Played> effectsPlayed(double since) {
    std::vector<Played> out;
    for (const eng::AudioCall& call : audioCalls({eng::AudioOp::PlayEffect})) {
        // Effects played before `since` are kept, with a negative time.
        out.push_back({withoutExtension(call.path), call.time - since, call.loop});
    }
    return out;
}

std::vector<double> timesOf(const std::string& sound, double since) {
    std::vector<double> out;
    for (const Played& p : effectsPlayed(since)) {
        if (p.sound == sound) out.push_back(p.at);
    }
    return out;
}

std::vector<std::string> hostCalls(Failures failures) {
    std::vector<std::string> out;
    for (const eng::HostCallRecord& r : eng::hostCallLog()) {
        // Without a slash, rfind gives npos, and adding 1 wraps to 0, which keeps the whole name.
        std::string call = r.classPath.substr(r.classPath.rfind('/') + 1) + "." + r.method;
        if (failures == Failures::Marked && r.outcome != eng::HostCallOutcome::Returned) call += " (failed)";
        out.push_back(std::move(call));
    }
    return out;
}

int hostCallCount(const std::string& classDotMethod) {
    // Reads the unmarked names, so calls that did not return are counted too.
    const std::vector<std::string> all = hostCalls();
    return static_cast<int>(std::count(all.begin(), all.end(), classDotMethod));
}

std::vector<eng::HostCallRecord> hostCallsOf(const std::string& method) {
    std::vector<eng::HostCallRecord> out;
    for (eng::HostCallRecord& record : eng::hostCallLog()) {
        if (record.method == method) out.push_back(std::move(record));
    }
    return out;
}

}  // namespace records
