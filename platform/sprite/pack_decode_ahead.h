#pragma once
// Texture packs read and decoded on worker threads ahead of their load: each
// pack's list read and parsed, its texture read and decoded, the workers
// bounded by the machine's cores. The load takes a pack's result when its
// turn comes: waiting for a worker that has begun it, finishing it itself
// when none has. Results are exactly what the load would have made itself.

#include <condition_variable>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/sprite/texture_pack.h"
#include "platform/texture/picture_file.h"

namespace eng {

struct PackFiles {
    std::string plist;
    std::optional<std::string> texture;  // none: the one the list's metadata names (beside the list)
};

// What loading a pack reads and decodes, before anything is registered.
struct DecodedPack {
    std::optional<std::string> text;  // the list; none when unreadable
    TexturePackParse parsed;          // when there is a text
    std::string texturePath;          // when parsed
    DecodedPicture picture;           // when parsed
};

// The texture a pack's list names: the given path, or the metadata's file
// beside the list, or else the list's path with ".png".
std::string packTexturePath(const PackFiles& files, const TexturePackList& list);
// On the calling thread.
DecodedPack decodePack(const PackFiles& files);

class PackDecodeAhead {
public:
    PackDecodeAhead() = default;
    ~PackDecodeAhead() { cancel(); }
    PackDecodeAhead(const PackDecodeAhead&) = delete;
    PackDecodeAhead& operator=(const PackDecodeAhead&) = delete;

    // Workers: at most `workers` threads, and never more than the packs.
    static unsigned defaultWorkers();
    // Packs already asked for are not asked again.
    void start(const std::vector<PackFiles>& packs, unsigned workers = defaultWorkers());
    // The result of that list with those files; nullopt when it was not asked for.
    std::optional<DecodedPack> take(const PackFiles& files);
    // Lists asked for and not yet taken, in the order asked.
    std::vector<std::string> pending() const;
    // Waits for the workers' packs under way and drops every result.
    void cancel();

private:
    enum class State { Queued, Decoding, Done };
    struct Job {
        PackFiles files;
        State state = State::Queued;
        DecodedPack result;
    };
    void work();

    mutable std::mutex mutex_;
    std::condition_variable done_;
    std::vector<Job> jobs_;  // in the order asked
    std::vector<std::jthread> workers_;
};

}  // namespace eng
