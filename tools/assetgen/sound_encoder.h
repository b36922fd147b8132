#pragma once
// Short quiet Ogg Vorbis sounds of an exact length, encoded in-process.

#include "manifest.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace assetgen {

constexpr int kSoundRate = 22050;

// Samples of the sound: mono, -1 to 1, round(seconds * rate) of them.
std::vector<float> synthesiseSound(const SoundEntry& sound);

// Encodes mono samples; the stream's serial number comes from the name so
// that the same sound always gives the same bytes.
std::optional<std::vector<uint8_t>> encodeOggVorbis(const std::vector<float>& samples, const std::string& name,
                                                    std::string& error);

}  // namespace assetgen
