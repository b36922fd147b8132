/*
 * Encodes a sine tone with libvorbis and writes it as an Ogg file. writeOggTone sets up the
 * encoder, writes the three header packets, then feeds the samples in chunks, calling drain after
 * each one so that finished pages reach the file as they appear. A failed setup, open or page
 * write ends the work early with false, and the Encoder's destructor releases the library's state
 * on each of those paths.
 */
#include "ogg_writer.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <numbers>

#include <vorbis/vorbisenc.h>

namespace audio_test {
namespace {

struct Encoder {
    vorbis_info info{};
    vorbis_comment comment{};
    vorbis_dsp_state dsp{};
    vorbis_block block{};
    ogg_stream_state stream{};
    // True once dsp, block and stream are initialised; when the settings are refused, the
    // destructor must leave those three alone.
    bool analysing = false;

    Encoder() {
        vorbis_info_init(&info);
        vorbis_comment_init(&comment);
    }
    // Takes things down in the reverse of their setup: the block belongs to dsp, and dsp refers to
    // info, which therefore goes last.
    ~Encoder() {
        if (analysing) {
            ogg_stream_clear(&stream);
            vorbis_block_clear(&block);
            vorbis_dsp_clear(&dsp);
        }
        vorbis_comment_clear(&comment);
        vorbis_info_clear(&info);
    }
    // A copy would make two destructors free the same library memory.
    Encoder(const Encoder&) = delete;
    Encoder& operator=(const Encoder&) = delete;
};

bool writePage(std::FILE* out, const ogg_page& page) {
    return std::fwrite(page.header, 1, static_cast<size_t>(page.header_len), out) == static_cast<size_t>(page.header_len) &&
           std::fwrite(page.body, 1, static_cast<size_t>(page.body_len), out) == static_cast<size_t>(page.body_len);
}

bool drain(Encoder& enc, std::FILE* out) {
    ogg_packet packet;
    ogg_page page;
    while (vorbis_analysis_blockout(&enc.dsp, &enc.block) == 1) {
        // No packet is taken here: the block goes to the bitrate manager, which hands the packets
        // out below.
        vorbis_analysis(&enc.block, nullptr);
        vorbis_bitrate_addblock(&enc.block);
        while (vorbis_bitrate_flushpacket(&enc.dsp, &packet) == 1) {
            ogg_stream_packetin(&enc.stream, &packet);
            while (ogg_stream_pageout(&enc.stream, &page) != 0) {
                if (!writePage(out, page)) return false;
            }
        }
    }
    return true;
}

}  // namespace

bool writeOggTone(const std::string& file, const Tone& tone) {
    Encoder enc;
    if (vorbis_encode_init_vbr(&enc.info, tone.channels, tone.sampleRate, 0.3f) != 0) return false;
    vorbis_analysis_init(&enc.dsp, &enc.info);
    vorbis_block_init(&enc.dsp, &enc.block);
    ogg_stream_init(&enc.stream, 1);
    enc.analysing = true;

    std::unique_ptr<std::FILE, int (*)(std::FILE*)> out(std::fopen(file.c_str(), "wb"), std::fclose);
    if (!out) return false;

    ogg_packet header, commentPacket, codebook;
    vorbis_analysis_headerout(&enc.dsp, &enc.comment, &header, &commentPacket, &codebook);
    ogg_stream_packetin(&enc.stream, &header);
    ogg_stream_packetin(&enc.stream, &commentPacket);
    ogg_stream_packetin(&enc.stream, &codebook);
    ogg_page page;
    // Flush, unlike pageout, gives out pages that are not full, so the audio starts on a page of
    // its own as the format demands.
    while (ogg_stream_flush(&enc.stream, &page) != 0) {
        if (!writePage(out.get(), page)) return false;
    }

    constexpr long kChunk = 1024;
    for (long done = 0; done < tone.frames; done += kChunk) {
        // 44100 frames make 43 full chunks and a last one of 68.
        const long count = std::min(kChunk, tone.frames - done);
        float** buffer = vorbis_analysis_buffer(&enc.dsp, static_cast<int>(count));
        for (long i = 0; i < count; ++i) {
            // Counted from the start of the tone, so the wave runs on smoothly across chunks.
            const double t = static_cast<double>(done + i) / tone.sampleRate;
            const auto value = static_cast<float>(tone.amplitude * std::sin(2 * std::numbers::pi * 440.0 * t));
            for (int c = 0; c < tone.channels; ++c) buffer[c][i] = value;
        }
        vorbis_analysis_wrote(&enc.dsp, static_cast<int>(count));
        if (!drain(enc, out.get())) return false;
    }
    // Zero samples mark the end of the stream; the final drain then gets the remaining blocks and
    // the last page.
    vorbis_analysis_wrote(&enc.dsp, 0);
    return drain(enc, out.get());
}

}  // namespace audio_test
