#pragma once
// The tracks of a skeleton: per track a current entry and a queue behind it.
// A queued entry starts when the non-looping entry before it reaches its end
// (plus its delay), or at the next loop boundary of a looping one, and takes
// over the time left over in that step. Events are collected during a step
// and fired by the owner afterwards, so listeners may change the tracks.

#include <deque>
#include <string>
#include <vector>

#include "platform/skeleton/track_entry.h"

namespace eng {

struct TrackEvent {
    enum class Kind { Start, Complete };
    Kind kind;
    Ptr<TrackEntry> entry;
};

class AnimationState {
public:
    static constexpr int kMaxTracks = 64;

    ~AnimationState() { clearTracks(); }

    // Replaces the track's current entry and drops its queue.
    TrackEntry* setAnimation(int track, const std::string& name, float duration, bool loop);
    // Queued after the track's last entry; current at once on an empty track.
    TrackEntry* addAnimation(int track, const std::string& name, float duration, bool loop, float delay);
    void clearTracks();
    void clearTrack(int track);

    void update(double dt, std::vector<TrackEvent>& events);

    TrackEntry* current(int track) const;
    std::vector<TrackEntry*> queue(int track) const;
    int trackCount() const { return static_cast<int>(tracks_.size()); }

private:
    struct Track {
        Ptr<TrackEntry> current;
        std::deque<Ptr<TrackEntry>> queue;
        double nextStartAt = 0.0;  // in the current entry's track time
    };
    enum class Timing { Queued, Promoted };

    Track* track(int index, bool create);
    void makeCurrent(Track& t, Ptr<TrackEntry> entry);
    void planNext(Track& t, Timing timing);
    void step(Track& t, double dt, std::vector<TrackEvent>& events);

    std::vector<Track> tracks_;
};

}  // namespace eng
