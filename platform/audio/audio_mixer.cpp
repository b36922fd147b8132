/*
 * Resamples decoded sounds and sums them into one float buffer, then converts that sum to 16 bits.
 * channelGains supplies the two factors for mixSound, which adds to the buffer, so the caller must
 * start from zeros. writeClamped comes last, because the sum may pass 1.0 until then.
 */
#include "platform/audio/audio_mixer.h"

#include <algorithm>
#include <cmath>

namespace eng {

ChannelGains channelGains(float gain, float pan) {
    const float g = std::isfinite(gain) ? std::clamp(gain, 0.0f, 1.0f) : 1.0f;
    const float p = std::isfinite(pan) ? std::clamp(pan, -1.0f, 1.0f) : 0.0f;
    // Panning only lowers the far side: gain 0.8 with pan 0.5 gives left 0.4 and right 0.8.
    return {g * std::min(1.0f, 1.0f - p), g * std::min(1.0f, 1.0f + p)};
}

void mixSound(const OggPcm& sound, double& cursor, AudioLoop loop, ChannelGains gains,
              std::span<float> stereo, int outputRate) {
    const int64_t length = sound.frames();
    // An empty sound must stop here, or a looping one would take fmod by zero below.
    if (length == 0 || sound.sampleRate <= 0 || outputRate <= 0) return;
    const double step = static_cast<double>(sound.sampleRate) / outputRate;
    const auto sample = [&](int64_t frame, int channel) {
        return static_cast<float>(sound.stereo[static_cast<size_t>(frame * 2 + channel)]) / 32768.0f;
    };
    const size_t frames = stereo.size() / 2;
    for (size_t i = 0; i < frames; ++i) {
        if (cursor >= static_cast<double>(length)) {
            if (loop == AudioLoop::Once) return;
            // Keeps the fraction, so a loop has no timing jump: with length 100, 100.5 becomes
            // 0.5.
            cursor = std::fmod(cursor, static_cast<double>(length));
        }
        const auto at = static_cast<int64_t>(cursor);
        const float t = static_cast<float>(cursor - static_cast<double>(at));
        int64_t next = at + 1;
        // The last frame blends into the first when looping, otherwise with itself, so no read
        // passes the end.
        if (next >= length) next = loop == AudioLoop::Forever ? 0 : at;
        stereo[i * 2] += gains.left * (sample(at, 0) * (1 - t) + sample(next, 0) * t);
        stereo[i * 2 + 1] += gains.right * (sample(at, 1) * (1 - t) + sample(next, 1) * t);
        cursor += step;
    }
}

void writeClamped(std::span<const float> stereo, int16_t* out) {
    for (size_t i = 0; i < stereo.size(); ++i) {
        out[i] = static_cast<int16_t>(std::lround(std::clamp(stereo[i], -1.0f, 1.0f) * 32767.0f));
    }
}

}  // namespace eng
