#pragma once
// Adds one decoded sound into a float stereo buffer at the output's rate,
// resampling by linear interpolation, and turns the sum into 16-bit samples.

#include <cstdint>
#include <span>

#include "platform/audio/audio_types.h"
#include "platform/audio/ogg_decoder.h"

namespace eng {

struct ChannelGains {
    float left = 1.0f;
    float right = 1.0f;
};

// Gain 0..1 and pan -1..1 as equal-sum gains; out-of-range or non-finite
// values fall back to the nearest sensible one.
ChannelGains channelGains(float gain, float pan);

// cursor is the position in the sound's own frames; it moves on by the
// output frames mixed. A sound that runs out without looping adds silence.
void mixSound(const OggPcm& sound, double& cursor, AudioLoop loop, ChannelGains gains,
              std::span<float> stereo, int outputRate);

void writeClamped(std::span<const float> stereo, int16_t* out);

}  // namespace eng
