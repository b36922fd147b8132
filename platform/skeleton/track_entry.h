#pragma once
// One animation on a track: set as the current entry, or queued behind it.

#include <functional>
#include <string>

#include "platform/base/ref.h"

namespace eng {

class TrackEntry : public Ref {
public:
    using Listener = std::function<void(TrackEntry*)>;

    int getTrackIndex() const { return track_; }
    const std::string& getAnimationName() const { return name_; }
    float getAnimationDuration() const { return duration_; }
    bool getLoop() const { return loop_; }
    float getDelay() const { return delay_; }
    // Seconds since the entry began (negative while a first entry's delay runs).
    float getTrackTime() const { return static_cast<float>(trackTime_); }
    // Where in the animation it stands: wrapped when looping, held at the end when not.
    float getAnimationTime() const;

    bool hasStarted() const { return started_; }
    // Replaced, cleared or dropped by a reload: it fires nothing any more.
    bool isDiscarded() const { return discarded_; }
    // The current entry of its track.
    bool isCurrent() const { return current_; }

    // Fires once, when the entry becomes current (during the skeleton's update).
    void setStartListener(Listener listener) { onStart_ = std::move(listener); }
    // Fires when the entry reaches its end, and at the end of each loop.
    void setCompleteListener(Listener listener) { onComplete_ = std::move(listener); }

private:
    friend class AnimationState;
    friend class SkeletonAnimation;
    TrackEntry(int track, std::string name, float duration, bool loop, float delay)
        : track_(track), name_(std::move(name)), duration_(duration), loop_(loop), delay_(delay) {}
    void discard() {
        discarded_ = true;
        current_ = false;
        onStart_ = nullptr;
        onComplete_ = nullptr;
    }

    int track_;
    std::string name_;
    float duration_;
    bool loop_;
    float delay_;
    double trackTime_ = 0.0;
    long completions_ = 0;
    bool started_ = false;
    bool discarded_ = false;
    bool current_ = false;
    Listener onStart_;
    Listener onComplete_;
};

}  // namespace eng
