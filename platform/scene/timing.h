#pragma once
// Frame times are sums of 1/60 s; a step counts as reaching its end when it is
// within this tolerance, so a 1 s action added in frame k ends in frame k + 60.

namespace eng::timing {

inline constexpr double kTolerance = 1e-5;

inline bool reached(double elapsed, double duration) { return elapsed >= duration - kTolerance; }

}  // namespace eng::timing
