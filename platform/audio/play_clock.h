#pragma once
// How long a sound has played on the simulated clock, with paused spans left
// out. Evaluated on demand from the clock's reading; nothing ticks it.

#include <algorithm>

namespace eng {

class PlayClock {
public:
    void start(double now) {
        played_ = 0;
        runStart_ = now;
        paused_ = false;
    }
    void pause(double now) {
        if (paused_) return;
        played_ = played(now);
        paused_ = true;
    }
    void resume(double now) {
        if (!paused_) return;
        runStart_ = now;
        paused_ = false;
    }
    bool paused() const { return paused_; }
    // A clock set back (tests reset it) never makes time run backwards.
    double played(double now) const { return paused_ ? played_ : played_ + std::max(0.0, now - runStart_); }

private:
    double played_ = 0;
    double runStart_ = 0;
    bool paused_ = false;
};

}  // namespace eng
