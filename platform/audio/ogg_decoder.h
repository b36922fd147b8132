#pragma once
// Ogg Vorbis files read from memory: their length without decoding, or their
// samples as interleaved 16-bit stereo.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace eng {

struct OggInfo {
    int sampleRate = 0;
    int channels = 0;
    double seconds = 0;
};

struct OggPcm {
    int sampleRate = 0;
    std::vector<int16_t> stereo;  // L R L R ...
    int64_t frames() const { return static_cast<int64_t>(stereo.size() / 2); }
};

// On failure, error says why (for the caller's warning).
std::optional<OggInfo> probeOgg(const std::vector<uint8_t>& bytes, std::string& error);
std::optional<OggPcm> decodeOgg(const std::vector<uint8_t>& bytes, std::string& error);

}  // namespace eng
