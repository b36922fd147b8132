/*
 * Keeps time for the entries of each track and reports when they start and complete. Setting,
 * adding and clearing edit a track's current entry and queue; update then advances every track
 * through step, which appends events and promotes queued entries. Both sides meet in nextStartAt,
 * which planNext must recompute whenever the front of the queue gets a new current entry before
 * it. A queue is filled only behind a current entry, so a track without one has nothing waiting.
 */
#include "platform/skeleton/animation_state.h"

#include <cmath>

#include "platform/scene/timing.h"

namespace eng {
namespace {
// Shorter animations count as zero-length (no loop boundaries to count).
constexpr double kShortestDuration = 1e-6;
}  // namespace

// A negative track time is a delay still running and shows the first frame. With a duration of 2
// and a track time of 5, a looping entry is at 1 and a non-looping one holds at 2. The
// zero-duration test keeps fmod from dividing by zero.
float TrackEntry::getAnimationTime() const {
    if (trackTime_ <= 0.0) return 0.0f;
    if (duration_ <= 0.0f) return 0.0f;
    if (loop_) return static_cast<float>(std::fmod(trackTime_, static_cast<double>(duration_)));
    return static_cast<float>(std::min(trackTime_, static_cast<double>(duration_)));
}

// Creating track 5 also creates the empty tracks below it. Growing the vector moves the tracks, so
// a Track pointer must not be kept across another call that may create one.
AnimationState::Track* AnimationState::track(int index, bool create) {
    if (index < 0 || index >= kMaxTracks) return nullptr;
    const auto i = static_cast<size_t>(index);
    if (i >= tracks_.size()) {
        if (!create) return nullptr;
        tracks_.resize(i + 1);
    }
    return &tracks_[i];
}

void AnimationState::makeCurrent(Track& t, Ptr<TrackEntry> entry) {
    if (t.current) t.current->discard();
    t.current = std::move(entry);
    t.current->current_ = true;
}

// Returns null for an index outside 0 to kMaxTracks - 1. The track owns the entry; no event is
// made here, as Start comes from step.
TrackEntry* AnimationState::setAnimation(int index, const std::string& name, float duration, bool loop) {
    Track* t = track(index, true);
    if (!t) return nullptr;
    for (auto& queued : t->queue) queued->discard();
    t->queue.clear();
    makeCurrent(*t, Ptr<TrackEntry>(new TrackEntry(index, name, duration, loop, 0.0f)));
    return t->current.get();
}

TrackEntry* AnimationState::addAnimation(int index, const std::string& name, float duration, bool loop, float delay) {
    Track* t = track(index, true);
    if (!t) return nullptr;
    // Written as a negation so that NaN becomes 0 along with negative delays.
    if (!(delay > 0.0f)) delay = 0.0f;
    Ptr<TrackEntry> entry(new TrackEntry(index, name, duration, loop, delay));
    if (!t->current) {
        // The delay is counted as negative time: with 0.5 the entry starts once steps adding up to
        // 0.5 have brought it to zero.
        entry->trackTime_ = -static_cast<double>(delay);
        makeCurrent(*t, entry);
        return entry.get();
    }
    t->queue.push_back(entry);
    // nextStartAt belongs to the front of the queue only; entries further back are planned when
    // they get there.
    if (t->queue.size() == 1) planNext(*t, Timing::Queued);
    return entry.get();
}

void AnimationState::planNext(Track& t, Timing timing) {
    if (t.queue.empty()) return;
    const TrackEntry& c = *t.current;
    const double d = c.duration_;
    const double delay = t.queue.front()->delay_;
    if (!c.loop_) {
        // Queued behind an entry that has already ended: it starts at once.
        t.nextStartAt = (timing == Timing::Queued ? std::max(d, c.trackTime_) : d) + delay;
    } else if (d > kShortestDuration) {
        // Queued at time 5 behind a loop of 2, the next entry waits for the boundary at 6. After a
        // promotion the first boundary counts even if the leftover time is already past it, so one
        // long step gives the same chain as many short ones.
        const double loopsDone = timing == Timing::Queued ? std::floor(std::max(0.0, c.trackTime_) / d) : 0.0;
        t.nextStartAt = (loopsDone + 1.0) * d + delay;
    } else {
        // A loop this short has no boundaries to wait for, so only the delay counts, from the
        // present time.
        t.nextStartAt = std::max(0.0, c.trackTime_) + delay;
    }
}

void AnimationState::clearTrack(int index) {
    Track* t = track(index, false);
    if (!t) return;
    for (auto& queued : t->queue) queued->discard();
    t->queue.clear();
    if (t->current) t->current->discard();
    t->current.reset();
}

void AnimationState::clearTracks() {
    for (int i = 0; i < trackCount(); ++i) clearTrack(i);
    tracks_.clear();
}

void AnimationState::step(Track& t, double dt, std::vector<TrackEvent>& events) {
    if (!t.current) return;
    t.current->trackTime_ += dt;
    if (!t.current->started_ && timing::reached(t.current->trackTime_, 0.0)) {
        t.current->started_ = true;
        events.push_back({TrackEvent::Kind::Start, t.current});
    }
    // One step may pass through several entries. With entries of length 1 and 0.5 and a third
    // behind them, a step of 2 completes both and leaves the third at 0.5. Each round takes one
    // entry off the queue, so the loop ends.
    for (;;) {
        TrackEntry& c = *t.current;
        if (!c.started_) return;
        const double d = c.duration_;
        if (c.loop_) {
            if (d > kShortestDuration) {
                // The tolerance is in time and is divided by d to count in loops. A step across
                // several boundaries reports one Complete and records them all.
                const auto loops = static_cast<long>(std::floor(c.trackTime_ / d + timing::kTolerance / d));
                if (loops > c.completions_) {
                    c.completions_ = loops;
                    events.push_back({TrackEvent::Kind::Complete, t.current});
                }
            }
        } else if (c.completions_ == 0 && timing::reached(c.trackTime_, d)) {
            c.completions_ = 1;
            events.push_back({TrackEvent::Kind::Complete, t.current});
        }
        if (t.queue.empty() || !timing::reached(c.trackTime_, t.nextStartAt)) return;
        // The max keeps the new entry from starting below zero if the boundary was accepted a hair
        // early.
        const double leftover = std::max(0.0, c.trackTime_ - t.nextStartAt);
        Ptr<TrackEntry> next = t.queue.front();
        t.queue.pop_front();
        // Must come before t.current is replaced, which may release the entry c refers to.
        c.current_ = false;  // ended, not discarded: its events of this step still fire
        t.current = next;
        next->current_ = true;
        next->trackTime_ = leftover;
        next->started_ = true;
        events.push_back({TrackEvent::Kind::Start, next});
        planNext(t, Timing::Promoted);
    }
}

void AnimationState::update(double dt, std::vector<TrackEvent>& events) {
    // Negative and NaN steps count as 0, but the tracks are still stepped, so a pending Start can
    // be reported.
    if (!(dt > 0.0)) dt = 0.0;
    for (Track& t : tracks_) step(t, dt, events);
}

TrackEntry* AnimationState::current(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return nullptr;
    return tracks_[static_cast<size_t>(index)].current.get();
}

std::vector<TrackEntry*> AnimationState::queue(int index) const {
    std::vector<TrackEntry*> out;
    if (index < 0 || static_cast<size_t>(index) >= tracks_.size()) return out;
    for (const auto& e : tracks_[static_cast<size_t>(index)].queue) out.push_back(e.get());
    return out;
}

}  // namespace eng
