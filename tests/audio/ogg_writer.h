#pragma once
// Writes small Ogg Vorbis files of an exact length for the audio tests.

#include <string>

namespace audio_test {

struct Tone {
    int sampleRate = 44100;
    int channels = 1;
    long frames = 44100;    // samples per channel: the file's exact length
    float amplitude = 0.5f;  // of a 440 Hz sine; 0 writes silence
};

// False when the encoder refuses the settings or the file cannot be written.
bool writeOggTone(const std::string& file, const Tone& tone);

}  // namespace audio_test
