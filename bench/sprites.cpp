// Start-up cost of the pictures: loading the eight texture packs (list and
// texture decoding) and creating 1,000 sprites from their frames, in ms.
// Uses the generated asset tree of the build when there is one; otherwise it
// writes eight packs of its own of the same order of size.

#include <benchmark/benchmark.h>
#include <png.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "driver/headless_driver.h"
#include "platform/base/log.h"
#include "platform/files/file_utils.h"
#include "platform/sprite/sprite.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "platform/texture/texture_cache.h"

namespace {

namespace fs = std::filesystem;

// The same names serve to write the packs and to load them, so both sides stay in step.
const char* const kPacks[] = {"SceneSplash",    "TovikaSayur-0", "TovikaSayur-1", "TovikaSayur-2",
                              "TovikaSayur-3", "TovikaSayur-4", "TovikaSayur-5", "TovikaSayur-6"};

// A 2048 x 2048 sheet of 16 x 16 frames of 128 points, each a different grey.
void writeOwnPack(const fs::path& root, const std::string& name) {
    constexpr int kSide = 2048, kCell = 128;
    // One sheet is 2048 * 2048 * 4 = 16,777,216 bytes before compression.
    std::vector<uint8_t> rgba(static_cast<size_t>(kSide) * kSide * 4);
    for (size_t i = 0; i < rgba.size(); i += 4) {
        const size_t pixel = i / 4;
        // Column plus 16 times row. The pixel at (300, 500) is in column 2 and row 3, which gives
        // 2 + 48 = 50. The last cell gives 15 + 240 = 255, the most a byte holds, so a finer grid
        // would repeat greys.
        const auto cell = static_cast<uint8_t>((pixel % kSide) / kCell + (pixel / kSide) / kCell * 16);
        rgba[i] = rgba[i + 1] = rgba[i + 2] = cell;
        rgba[i + 3] = 255;
    }
    fs::create_directories(root / "tpack");
    png_image image;
    // libpng's simplified interface needs the struct zeroed and its version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = image.height = kSide;
    image.format = PNG_FORMAT_RGBA;
    // The first 0 keeps the samples as they are, the row stride of 0 means rows without padding,
    // and the null pointer means there is no colour map.
    png_image_write_to_file(&image, (root / "tpack" / (name + ".png")).c_str(), 0, rgba.data(), 0, nullptr);

    std::string list = "<?xml version=\"1.0\"?>\n<plist version=\"1.0\"><dict><key>frames</key><dict>\n";
    for (int y = 0; y < kSide / kCell; ++y) {
        for (int x = 0; x < kSide / kCell; ++x) {
            const std::string at = "{" + std::to_string(x * kCell) + "," + std::to_string(y * kCell) + "}";
            // The number matches the grey of the cell: column 2, row 3 is frame50 at {256,384}.
            // The pack name in front keeps the frames of different packs from sharing a key.
            list += "<key>" + name + "/frame" + std::to_string(y * 16 + x) + ".png</key><dict><key>frame</key><string>{" +
                    at + ",{128,128}}</string><key>offset</key><string>{0,0}</string><key>rotated</key><false/>"
                    "<key>sourceColorRect</key><string>{{0,0},{128,128}}</string><key>sourceSize</key>"
                    "<string>{128,128}</string></dict>\n";
        }
    }
    list += "</dict><key>metadata</key><dict><key>format</key><integer>2</integer><key>textureFileName</key><string>" +
            name + ".png</string></dict></dict></plist>\n";
    std::ofstream(root / "tpack" / (name + ".plist")) << list;
}

// The asset root with the eight packs; the scratch folder to remove, if one was made.
struct PackTree {
    // The list of the last pack stands for the whole built tree. When it exists, scratch stays
    // empty, and that tells the destructor there is nothing to delete.
    PackTree() {
        eng::setLogEcho(eng::LogEcho::Silent);
        const std::string built = driver::builtAssetRoot();
        if (fs::exists(fs::path(built) / "tpack" / "TovikaSayur-6.plist")) {
            root = built;
            return;
        }
        scratch = fs::temp_directory_path() / ("tovika-bench-sprites-" + std::to_string(getpid()));
        for (const char* pack : kPacks) writeOwnPack(scratch, pack);
        root = scratch.string();
    }
    ~PackTree() {
        // With an error code, remove_all reports a failed delete through it instead of throwing a
        // filesystem error out of a destructor.
        std::error_code ec;
        if (!scratch.empty()) fs::remove_all(scratch, ec);
    }
    std::string root;
    fs::path scratch;
};

PackTree& tree() {
    // Made on first use by whichever benchmark runs first, then shared. Both call tree() ahead of
    // their timed loop, so writing the packs is not measured.
    static PackTree t;
    return t;
}

void loadAllPacks() {
    for (const char* pack : kPacks) {
        const std::string base = std::string("tpack/") + pack;
        eng::SpriteFrameCache::instance().addSpriteFramesWithFile(base + ".plist", base + ".png");
    }
}

// Both caches have to go: with the textures still cached, a reload could skip the decoding that is
// to be measured.
void resetCaches() {
    eng::SpriteFrameCache::instance().reset();
    eng::TextureCache::instance().reset();
}

void BM_LoadEightPacks(benchmark::State& state) {
    eng::FileUtils::setAssetRoot(tree().root);
    for (auto _ : state) {
        // Emptying the caches is left out of the time, so only the load counts.
        state.PauseTiming();
        resetCaches();
        state.ResumeTiming();
        loadAllPacks();
    }
    // Read before the caches are emptied. The generated packs hold 8 * 256 = 2,048 frames.
    state.counters["frames"] = static_cast<double>(eng::SpriteFrameCache::instance().frameCount());
    resetCaches();
}
BENCHMARK(BM_LoadEightPacks)->Unit(benchmark::kMillisecond);

void BM_Create1000SpritesFromFrames(benchmark::State& state) {
    eng::FileUtils::setAssetRoot(tree().root);
    resetCaches();
    loadAllPacks();
    const std::vector<std::string> names = eng::SpriteFrameCache::instance().frameNames();
    // An empty list would also make the remainder in the loop below divide by zero.
    if (names.empty()) {
        state.SkipWithError("no frames loaded");
        return;
    }
    std::vector<eng::Ptr<eng::Sprite>> sprites;
    // The room is taken once and clear() keeps it, so no timed push_back has to grow the vector.
    sprites.reserve(1000);
    for (auto _ : state) {
        // The index wraps round when there are fewer than 1,000 frames: with 300 names, sprite 300
        // takes name 0 again.
        for (size_t i = 0; i < 1000; ++i) sprites.push_back(eng::Sprite::createWithSpriteFrameName(names[i % names.size()]));
        benchmark::DoNotOptimize(sprites.data());
        // Destroying the sprites is not part of the cost of creating them.
        state.PauseTiming();
        sprites.clear();
        state.ResumeTiming();
    }
    resetCaches();
}
BENCHMARK(BM_Create1000SpritesFromFrames)->Unit(benchmark::kMillisecond);

}  // namespace
