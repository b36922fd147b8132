#pragma once
// The host's call record keeps no time of its own. The runner notes, once a
// frame, the simulated time at which each call first shows in it: calls made
// during a frame get that frame's time, calls of the launch time 0.

#include <cstddef>
#include <vector>

namespace tovika {

class HostCallTimes {
public:
    static HostCallTimes& instance();
    // After the launch and after every frame.
    void stamp();
    // The time of the call at that index of the host record; calls newer than
    // the last stamp get the current time.
    double timeOf(size_t index) const;

private:
    std::vector<double> times_;
};

}  // namespace tovika
