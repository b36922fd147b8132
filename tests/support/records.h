#pragma once
// Queries over what the library records, shared by every test: the sounds
// played (with their simulated times) and the host calls. Each reads the
// record since it was last cleared; a restart clears them all.

#include <initializer_list>
#include <string>
#include <vector>

#include "platform/audio/audio_types.h"
#include "platform/jni/host_call_log.h"

namespace records {

// Every audio call of these kinds, in order.
std::vector<eng::AudioCall> audioCalls(std::initializer_list<eng::AudioOp> ops);
// The simulated seconds of each call of `op` on `path`.
std::vector<double> audioTimes(eng::AudioOp op, const std::string& path);

// The paths of the effects played, in order ("sfx/buah1.ogg").
std::vector<std::string> effects();
// How many times a sound was played as an effect; `sound` without ".ogg".
int played(const std::string& sound);
// How many effects were played whose path starts with `prefix` ("sfx/buah").
int playedStartingWith(const std::string& prefix);

struct Played {
    std::string sound;  // without ".ogg"
    double at;          // seconds after `since`
    bool loop;
};
// The effects played, timed from `since` (simulated seconds).
std::vector<Played> effectsPlayed(double since = 0.0);
// When a sound (without ".ogg") was played, in seconds after `since`.
std::vector<double> timesOf(const std::string& sound, double since = 0.0);

// Whether a host call that did not return says so.
enum class Failures { Unmarked, Marked };
// "Class.method" of every host call, the class without its package; with
// Marked, a call that did not return ends in " (failed)".
std::vector<std::string> hostCalls(Failures failures = Failures::Unmarked);
int hostCallCount(const std::string& classDotMethod);
// The records of the host calls of one method, of any class.
std::vector<eng::HostCallRecord> hostCallsOf(const std::string& method);

}  // namespace records
