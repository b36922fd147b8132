/*
 * Feeds a byte vector to vorbisfile through read, seek and tell callbacks, so no file handle is
 * involved. Both entry points build a VorbisStream on the stack and pass it to openInfo, which
 * turns a failed open or unusable stream details into an error text. Probing ends there, while
 * decoding goes on to pull float blocks and store them as 16-bit stereo. The stream borrows the
 * caller's bytes, which must stay unchanged until the call returns.
 */
#include "platform/audio/ogg_decoder.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#define OV_EXCLUDE_STATIC_CALLBACKS
#include <vorbis/vorbisfile.h>

namespace eng {
namespace {

struct MemoryReader {
    const std::vector<uint8_t>* bytes;
    size_t position = 0;
};

// Works like fread and hands out whole items only: with 10 bytes left, size 4 and count 5, it
// copies 2 items and leaves 2 bytes unread.
size_t readMemory(void* out, size_t size, size_t count, void* source) {
    auto* reader = static_cast<MemoryReader*>(source);
    if (size == 0) return 0;
    // Cannot wrap below zero, because reads and seeks both keep position within the vector's size.
    const size_t left = reader->bytes->size() - reader->position;
    const size_t items = std::min(count, left / size);
    if (items == 0) return 0;
    std::memcpy(out, reader->bytes->data() + reader->position, items * size);
    reader->position += items * size;
    return items;
}

int seekMemory(void* source, ogg_int64_t offset, int whence) {
    auto* reader = static_cast<MemoryReader*>(source);
    const auto size = static_cast<ogg_int64_t>(reader->bytes->size());
    ogg_int64_t base = 0;
    if (whence == SEEK_CUR) base = static_cast<ogg_int64_t>(reader->position);
    else if (whence == SEEK_END) base = size;
    else if (whence != SEEK_SET) return -1;
    const ogg_int64_t target = base + offset;
    // A target equal to size is allowed, since vorbisfile seeks to the end to learn the length. A
    // refused seek leaves position as it was.
    if (target < 0 || target > size) return -1;
    reader->position = static_cast<size_t>(target);
    return 0;
}

long tellMemory(void* source) { return static_cast<long>(static_cast<MemoryReader*>(source)->position); }

const char* openError(int code) {
    switch (code) {
        case OV_EREAD: return "read error";
        case OV_ENOTVORBIS: return "not Ogg Vorbis data";
        case OV_EVERSION: return "unsupported Vorbis version";
        case OV_EBADHEADER: return "bad Vorbis header";
        case OV_EFAULT: return "decoder fault";
        default: return "cannot open stream";
    }
}

// Opens and closes one stream over the bytes.
class VorbisStream {
public:
    explicit VorbisStream(const std::vector<uint8_t>& bytes) : reader_{&bytes} {
        // The null entry is the close callback: the bytes belong to the caller, so there is
        // nothing to close.
        const ov_callbacks callbacks{readMemory, seekMemory, nullptr, tellMemory};
        openCode_ = ov_open_callbacks(&reader_, &file_, nullptr, 0, callbacks);
    }
    ~VorbisStream() {
        // Only a stream that opened is cleared here; vorbisfile releases its own state when
        // opening fails.
        if (openCode_ == 0) ov_clear(&file_);
    }
    // A copy would hold a pointer to the first object's reader_ and clear the same decoder state
    // twice.
    VorbisStream(const VorbisStream&) = delete;
    VorbisStream& operator=(const VorbisStream&) = delete;

    int openCode() const { return openCode_; }
    OggVorbis_File* file() { return &file_; }

private:
    MemoryReader reader_;
    OggVorbis_File file_{};
    int openCode_ = -1;
};

// Vorbis channel order puts the front right third in 3, 5 and 6+ channel streams.
int rightChannel(int channels) {
    // Mono uses channel 0 for both sides.
    if (channels <= 1) return 0;
    if (channels == 2 || channels == 4) return 1;
    return 2;
}

std::optional<OggInfo> openInfo(VorbisStream& stream, std::string& error) {
    if (stream.openCode() != 0) {
        error = openError(stream.openCode());
        return std::nullopt;
    }
    const vorbis_info* info = ov_info(stream.file(), -1);
    if (info == nullptr || info->rate <= 0 || info->channels <= 0) {
        error = "no stream information";
        return std::nullopt;
    }
    const double seconds = ov_time_total(stream.file(), -1);
    // vorbisfile reports a failure here as a negative value, so this test catches errors as well
    // as odd lengths.
    if (!std::isfinite(seconds) || seconds < 0) {
        error = "length unknown";
        return std::nullopt;
    }
    return OggInfo{static_cast<int>(info->rate), info->channels, seconds};
}

}  // namespace

std::optional<OggInfo> probeOgg(const std::vector<uint8_t>& bytes, std::string& error) {
    VorbisStream stream(bytes);
    return openInfo(stream, error);
}

std::optional<OggPcm> decodeOgg(const std::vector<uint8_t>& bytes, std::string& error) {
    VorbisStream stream(bytes);
    const auto info = openInfo(stream, error);
    if (!info) return std::nullopt;

    OggPcm pcm;
    pcm.sampleRate = info->sampleRate;
    const ogg_int64_t total = ov_pcm_total(stream.file(), -1);
    // Two samples per frame whatever the source's channel count. This only saves reallocations;
    // the loop below decides the real length.
    if (total > 0) pcm.stereo.reserve(static_cast<size_t>(total) * 2);
    for (;;) {
        float** channels = nullptr;
        int section = 0;
        const long frames = ov_read_float(stream.file(), &channels, 4096, &section);
        if (frames == 0) break;
        if (frames == OV_HOLE) continue;  // a gap in the data: keep what follows
        // Any other negative code gives up the whole sound, including the blocks already decoded.
        if (frames < 0) {
            error = "corrupt audio data";
            return std::nullopt;
        }
        // A chained file may change its channel count between sections, so the right channel is
        // chosen again for each block.
        const vorbis_info* sectionInfo = ov_info(stream.file(), section);
        const int count = sectionInfo != nullptr ? sectionInfo->channels : info->channels;
        const int right = rightChannel(count);
        for (long i = 0; i < frames; ++i) {
            for (const int channel : {0, right}) {
                // Lossy decoding can overshoot full scale, and without the clamp the 16-bit cast
                // could wrap a loud peak to the opposite sign.
                const float sample = std::clamp(channels[channel][i], -1.0f, 1.0f);
                pcm.stereo.push_back(static_cast<int16_t>(std::lround(sample * 32767.0f)));
            }
        }
    }
    return pcm;
}

}  // namespace eng
