/*
 * Makes sounds from formulas and compresses them to Ogg Vorbis in memory. synthesiseSound computes
 * the samples one by one, with pitch and noise derived from a hash of the name, and
 * encodeOggVorbis passes such samples through libvorbis into packets and through libogg into
 * pages. No clock or random source is read, so the same entry gives the same samples on each run.
 * The encoder's states build on one another, so they are set up in order and cleared in reverse.
 */
#include "sound_encoder.h"

#include <vorbis/vorbisenc.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace assetgen {
namespace {

// The 32-bit FNV-1a hash, used instead of std::hash because its result is fixed by the algorithm
// and not by the standard library. Reading bytes as unsigned char keeps those above 127 from being
// sign-extended.
uint32_t nameHash(const std::string& text) {
    uint32_t hash = 2166136261u;
    for (unsigned char c : text) {
        hash ^= c;
        hash *= 16777619u;
    }
    return hash;
}

// Fades in and out over a few milliseconds so that no sound starts or ends
// with a pop.
double envelope(size_t i, size_t count) {
    // The edge is 220.5 samples, or 10 ms. The gain is 0 at the first sample and 1/220.5 at the
    // last; in a sound shorter than 20 ms the two ramps meet below 1.
    const double edge = 0.01 * kSoundRate;
    const double in = static_cast<double>(i) / edge;
    const double out = static_cast<double>(count - i) / edge;
    return std::clamp(std::min(in, out), 0.0, 1.0);
}

// Header and body are separate buffers that belong to the stream, so they are copied before the
// next libogg call can reuse them.
void appendPage(std::vector<uint8_t>& out, const ogg_page& page) {
    out.insert(out.end(), page.header, page.header + page.header_len);
    out.insert(out.end(), page.body, page.body + page.body_len);
}

}  // namespace

std::vector<float> synthesiseSound(const SoundEntry& sound) {
    const size_t count = static_cast<size_t>(std::llround(sound.seconds * kSoundRate));
    std::vector<float> samples(count, 0.0f);
    const uint32_t hash = nameHash(sound.name);
    const double twoPi = 2.0 * std::numbers::pi;
    const double rate = kSoundRate;
    // Seeding the noise from the name makes each click repeatable.
    uint32_t noise = hash | 1u;
    for (size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / rate;
        double v = 0;
        switch (sound.kind) {
            case SoundKind::Tone: {
                // A voice stand-in: a soft tone gliding a little upwards.
                const double base = 300.0 + static_cast<double>(hash % 400u);
                // The glide multiplies t again below, so the phase has a term in t squared and the
                // pitch heard at the end is about 30% above base, twice the factor written here.
                // The max keeps the divisor above zero.
                const double glide = base * (1.0 + 0.15 * t / std::max(sound.seconds, 0.01));
                v = 0.12 * std::sin(twoPi * glide * t);
                break;
            }
            case SoundKind::Click: {
                // A tick of noise every quarter second, dying away quickly.
                noise = noise * 1664525u + 1013904223u;
                // Dropping the low 8 bits leaves 0 to 16777215, which maps to -1 up to just under
                // 1. The low bits of such a generator repeat in short cycles, so the high ones are
                // used.
                const double white = static_cast<double>(noise >> 8) / 8388608.0 - 1.0;
                // The time restarts at 0 every 0.25 s, which brings the decay back to full level;
                // 50 ms later it is down to exp(-3), about 5%.
                const double sinceTick = std::fmod(t, 0.25);
                v = 0.2 * white * std::exp(-sinceTick * 60.0);
                break;
            }
            case SoundKind::Music: {
                // A quiet major chord with a slow swell; loops cleanly enough.
                const double root = 196.0 + static_cast<double>(hash % 5u) * 22.0;
                // The swell moves between 0.5 and 1 with a period of 4 seconds.
                const double swell = 0.75 + 0.25 * std::sin(twoPi * 0.25 * t);
                // The ratios 1, 1.25 and 1.5 form a major triad, and three sines at 0.05 can add
                // up to 0.15 at most.
                v = swell * 0.05 * (std::sin(twoPi * root * t) + std::sin(twoPi * root * 1.25 * t) +
                                    std::sin(twoPi * root * 1.5 * t));
                break;
            }
        }
        samples[i] = static_cast<float>(v * envelope(i, count));
    }
    return samples;
}

std::optional<std::vector<uint8_t>> encodeOggVorbis(const std::vector<float>& samples, const std::string& name,
                                                    std::string& error) {
    vorbis_info info;
    vorbis_info_init(&info);
    if (vorbis_encode_init_vbr(&info, 1, kSoundRate, 0.1f) != 0) {
        vorbis_info_clear(&info);
        error = "the Vorbis encoder refused its settings";
        return std::nullopt;
    }
    vorbis_comment comment;
    vorbis_comment_init(&comment);
    vorbis_comment_add_tag(&comment, "TITLE", name.c_str());
    vorbis_dsp_state dsp;
    vorbis_block block;
    vorbis_analysis_init(&dsp, &info);
    vorbis_block_init(&dsp, &block);
    ogg_stream_state stream;
    // The mask clears the top bit, so the serial number is not negative when converted to int.
    ogg_stream_init(&stream, static_cast<int>(nameHash(name) & 0x7fffffff));

    std::vector<uint8_t> out;
    ogg_packet header, commentHeader, codeHeader;
    vorbis_analysis_headerout(&dsp, &comment, &header, &commentHeader, &codeHeader);
    ogg_stream_packetin(&stream, &header);
    ogg_stream_packetin(&stream, &commentHeader);
    ogg_stream_packetin(&stream, &codeHeader);
    // Flushing forces the three header packets out now, so the audio starts on a fresh page as the
    // Vorbis mapping for Ogg requires.
    ogg_page page;
    while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);

    const size_t chunk = 1024;
    size_t done = 0;
    bool ended = false;
    while (!ended) {
        // 2500 samples go in as 1024, 1024 and 452; the next round finds n at 0 and marks the end.
        // Empty input goes straight to that step.
        const size_t n = std::min(chunk, samples.size() - done);
        if (n > 0) {
            float** buffer = vorbis_analysis_buffer(&dsp, static_cast<int>(n));
            std::copy(samples.begin() + static_cast<std::ptrdiff_t>(done),
                      samples.begin() + static_cast<std::ptrdiff_t>(done + n), buffer[0]);
            vorbis_analysis_wrote(&dsp, static_cast<int>(n));
            done += n;
        } else {
            vorbis_analysis_wrote(&dsp, 0);  // end of stream
        }
        // One write can complete no block, one or several, so blocks are drained until the encoder
        // wants more input.
        while (vorbis_analysis_blockout(&dsp, &block) == 1) {
            // No packet is taken here because the bitrate manager holds the block and hands the
            // packets out below.
            vorbis_analysis(&block, nullptr);
            vorbis_bitrate_addblock(&block);
            ogg_packet packet;
            while (vorbis_bitrate_flushpacket(&dsp, &packet) == 1) {
                ogg_stream_packetin(&stream, &packet);
                while (ogg_stream_pageout(&stream, &page) != 0) {
                    appendPage(out, page);
                    if (ogg_page_eos(&page)) ended = true;
                }
            }
        }
        // If no end page came out of the last round, the remaining packets are flushed and the
        // loop is ended here.
        if (n == 0 && !ended) {
            while (ogg_stream_flush(&stream, &page) != 0) appendPage(out, page);
            ended = true;
        }
    }

    // Torn down in reverse order of set-up: the block refers to the dsp state, and that state to
    // info, which therefore goes last.
    ogg_stream_clear(&stream);
    vorbis_block_clear(&block);
    vorbis_dsp_clear(&dsp);
    vorbis_comment_clear(&comment);
    vorbis_info_clear(&info);
    return out;
}

}  // namespace assetgen
