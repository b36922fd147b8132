// The texture cache: keyed by path, size and modification time; downloaded
// pictures checked before decoding; bad files refused with a reason.

#include <gtest/gtest.h>

#include <fstream>

#include "platform/texture/png_decoder.h"
#include "platform/texture/texture_cache.h"
#include "sprite_fixture.h"

using namespace eng;
using namespace sprites_test;
namespace fs = std::filesystem;

namespace {

using TextureTest = SpriteTest;

// Opened in binary so that no byte is translated. A file that cannot be opened gives an empty
// string, not an error.
std::string bytesOf(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {(std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>()};
}

TEST_F(TextureTest, APictureWrittenAgainUnderTheSamePathIsDecodedAgain) {
    auto& cache = TextureCache::instance();
    const fs::path file = writable / "ads" / "icon.png";
    writeSolidPng(file, 4, 4, {255, 0, 0, 255});
    // Holding the pointer keeps the first texture alive, so a later one cannot reuse its address
    // and look the same.
    const Ptr<Texture2D> first = cache.load(file.string()).texture;
    ASSERT_TRUE(first);
    EXPECT_EQ(cache.load(file.string()).texture, first);
    // Two loads and one decode: the second was answered from the cache.
    EXPECT_EQ(cache.decodeCount(), 1u);

    // Same size, new content and a new time: a fresh download.
    writeSolidPng(file, 4, 4, {0, 0, 255, 255});
    // Two quick writes may get the same time stamp, so the time is moved on by hand instead of
    // waiting.
    fs::last_write_time(file, fs::last_write_time(file) + std::chrono::seconds(5));
    const Ptr<Texture2D> second = cache.load(file.string()).texture;
    ASSERT_TRUE(second);
    EXPECT_NE(second, first);
    // Pixels are stored as red, green, blue, alpha, so index 2 is the blue of the first pixel.
    EXPECT_EQ(second->getPixels()[2], 255);  // blue
    EXPECT_NE(second->getGeneration(), first->getGeneration());

    // Another size at the very same time stamp: still new.
    const auto stamp = fs::last_write_time(file);
    writeSolidPng(file, 8, 2, {0, 255, 0, 255});
    // Puts the old time back after the write, so the changed file size is what has to give the
    // picture away.
    fs::last_write_time(file, stamp);
    const Ptr<Texture2D> third = cache.load(file.string()).texture;
    ASSERT_TRUE(third);
    EXPECT_EQ(third->getContentSize(), (Size{8, 2}));
    EXPECT_EQ(cache.decodeCount(), 3u);
    // Replacing the cache entry does not touch the old texture, which lives as long as someone
    // holds it.
    EXPECT_EQ(first->getContentSize(), (Size{4, 4}));  // holders of the old picture keep it
}

TEST_F(TextureTest, DownloadedPicturesMeetSmallerCapsBeforeAnyDecoding) {
    auto& cache = TextureCache::instance();
    // Sides: over the download cap, within the package cap.
    const int wide = static_cast<int>(kDownloadedPngLimits.maxSide) + 1;
    writeSolidPng(writable / "wide.png", wide, 1, {1, 2, 3, 255});
    // The same picture in both places, so where it comes from is the one difference. At 4097
    // pixels it is one over the download cap.
    writeSolidPng(asset("wide.png"), wide, 1, {1, 2, 3, 255});
    const auto refused = cache.load((writable / "wide.png").string());
    EXPECT_FALSE(refused.texture);
    EXPECT_NE(refused.error.find("outside 1 to 4096"), std::string::npos) << refused.error;
    // A name without a folder is found in the asset tree, where the wider cap applies.
    EXPECT_TRUE(cache.load("wide.png").texture);

    // Bytes: a file over the cap is not even read.
    {
        std::ofstream big(writable / "big.png", std::ios::binary);
        // Jumping to the cap and writing one byte gives a file of cap plus one bytes without
        // filling it by hand. The closing brace then closes the stream, so the size is final
        // before the load.
        big.seekp(static_cast<std::streamoff>(kDownloadedPngLimits.maxFileBytes));
        big.put('\0');
    }
    const uint64_t decodes = cache.decodeCount();
    const auto tooBig = cache.load((writable / "big.png").string());
    EXPECT_FALSE(tooBig.texture);
    EXPECT_NE(tooBig.error.find("over the cap"), std::string::npos) << tooBig.error;
    // An unchanged count shows that the file was turned away before the decoder ran.
    EXPECT_EQ(cache.decodeCount(), decodes);
}

TEST_F(TextureTest, BadFilesAreRefusedWithTheirReason) {
    writeSolidPng(asset("whole.png"), 32, 32, {9, 9, 9, 255});
    const std::string whole = bytesOf(asset("whole.png"));
    struct Case {
        const char* what;
        std::string bytes;
        const char* reason;
    };
    // The signature is 8 bytes and the header chunk 25, so a cut at 40 falls in the chunk after
    // it. The closing chunk takes 12 bytes, so dropping 20 reaches back into the one before.
    const Case cases[] = {
        {"empty", "", "bad signature"},
        {"text", "GIF89a not a png at all", "bad signature"},
        {"signature only", whole.substr(0, 8), "unreadable PNG header"},
        {"cut after the header", whole.substr(0, 40), "PNG"},
        {"cut in the data", whole.substr(0, whole.size() - 20), "undecodable PNG data"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const auto* data = reinterpret_cast<const uint8_t*>(c.bytes.data());
        const DecodedPng png = decodePng(data, c.bytes.size(), kPackagePngLimits);
        EXPECT_FALSE(png.ok());
        EXPECT_NE(png.error.find(c.reason), std::string::npos) << png.error;
        // No half-decoded pixels are handed out along with an error.
        EXPECT_TRUE(png.rgba.empty());
    }
    EXPECT_FALSE(TextureCache::instance().load("missing.png").texture);
    // The uncut bytes decode under the same limits, so the cuts above are what caused those
    // refusals.
    EXPECT_TRUE(decodePng(reinterpret_cast<const uint8_t*>(whole.data()), whole.size(), kPackagePngLimits).ok());
}

}  // namespace
