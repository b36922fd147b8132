/*
 * Gives the sprite tests pictures, texture lists and a scratch directory to keep them in. `fill`
 * and `solidPixels` build RGBA buffers that `writePng` stores, while two text builders describe
 * the same three frames in different plist layouts. Those frame rectangles and the regions painted
 * by `samplePackPixels` repeat the same numbers, so they must change together. `SetUp` saves the
 * engine's paths before pointing them at the scratch directory, and `TearDown` puts them back and
 * deletes it.
 */
#include "sprite_fixture.h"

#include <png.h>
#include <unistd.h>

#include <atomic>
#include <cstring>
#include <fstream>

#include "platform/base/log.h"
#include "platform/files/file_utils.h"
#include "harness/menu_test_hooks.h"
#include "platform/sprite/placeholder_log.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "platform/texture/texture_cache.h"

namespace fs = std::filesystem;

namespace sprites_test {
namespace {

// Colours a w x h block with its top left corner at (x, y). The block must lie inside the buffer,
// and `width` must be the buffer's row length, not the block's.
void fill(std::vector<uint8_t>& rgba, int width, int x, int y, int w, int h, eng::Color4B c) {
    for (int row = y; row < y + h; ++row) {
        for (int col = x; col < x + w; ++col) {
            // Four bytes per pixel, rows without gaps: at width 64, row 1, column 16 starts at
            // byte (64 + 16) * 4 = 320. The casts keep the multiplication in `size_t`.
            uint8_t* p = &rgba[(static_cast<size_t>(row) * static_cast<size_t>(width) + static_cast<size_t>(col)) * 4];
            p[0] = c.r;
            p[1] = c.g;
            p[2] = c.b;
            p[3] = c.a;
        }
    }
}

// Leaves the plist and its outer dict open. The text that follows has to close both, as the two
// sample builders do.
const char* kHeader =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<!DOCTYPE plist PUBLIC \"-//Apple//DTD PLIST 1.0//EN\" \"http://www.apple.com/DTDs/PropertyList-1.0.dtd\">\n"
    "<plist version=\"1.0\">\n<dict>\n";

}  // namespace

std::vector<uint8_t> solidPixels(int width, int height, eng::Color4B colour) {
    std::vector<uint8_t> rgba(static_cast<size_t>(width) * static_cast<size_t>(height) * 4);
    fill(rgba, width, 0, 0, width, height, colour);
    return rgba;
}

void writePng(const fs::path& file, int width, int height, const std::vector<uint8_t>& rgba) {
    fs::create_directories(file.parent_path());
    png_image image;
    // libpng's simplified API wants the structure zeroed and its version set before use.
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGBA;
    // A row stride of 0 tells libpng that the rows are tightly packed. ASSERT leaves only this
    // helper when writing fails, and the calling test carries on with the failure recorded.
    ASSERT_TRUE(png_image_write_to_file(&image, file.c_str(), 0, rgba.data(), 0, nullptr)) << image.message;
}

void writeSolidPng(const fs::path& file, int width, int height, eng::Color4B colour) {
    writePng(file, width, height, solidPixels(width, height, colour));
}

void writeText(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    // Binary mode stores the bytes unchanged, so part of a PNG can be written this way too. The
    // temporary stream closes at the end of the statement, so the file is complete on return.
    std::ofstream(file, std::ios::binary) << text;
}

// The offset runs from the centre of the source picture to the centre of the trimmed region, y up.
// For the trimmed frame the region's centre is (2 + 5, 2 + 6) = (7, 8) and the source's is (10,
// 10), which gives {-3,2}. The rotated frame lists its upright size, 20 x 10.
std::string samplePackFormat2(const std::string& textureFile) {
    return std::string(kHeader) +
           "<key>frames</key>\n<dict>\n"
           "  <key>plain.png</key>\n  <dict>\n"
           "    <key>frame</key><string>{{0,0},{16,16}}</string>\n"
           "    <key>offset</key><string>{0,0}</string>\n"
           "    <key>rotated</key><false/>\n"
           "    <key>sourceColorRect</key><string>{{0,0},{16,16}}</string>\n"
           "    <key>sourceSize</key><string>{16,16}</string>\n"
           "  </dict>\n"
           "  <key>Folder/trimmed.jpg</key>\n  <dict>\n"
           "    <key>frame</key><string>{{16,0},{10,12}}</string>\n"
           "    <key>offset</key><string>{-3,2}</string>\n"
           "    <key>rotated</key><false/>\n"
           "    <key>sourceColorRect</key><string>{{2,2},{10,12}}</string>\n"
           "    <key>sourceSize</key><string>{20,20}</string>\n"
           "  </dict>\n"
           "  <key>rotated.png</key>\n  <dict>\n"
           "    <key>frame</key><string>{{32,0},{20,10}}</string>\n"
           "    <key>offset</key><string>{0,0}</string>\n"
           "    <key>rotated</key><true/>\n"
           "    <key>sourceColorRect</key><string>{{0,0},{20,10}}</string>\n"
           "    <key>sourceSize</key><string>{20,10}</string>\n"
           "  </dict>\n"
           "</dict>\n"
           "<key>metadata</key>\n<dict>\n"
           "  <key>format</key><integer>2</integer>\n"
           "  <key>realTextureFileName</key><string>" + textureFile + "</string>\n"
           "  <key>size</key><string>{64,32}</string>\n"
           "  <key>textureFileName</key><string>" + textureFile + "</string>\n"
           "</dict>\n</dict>\n</plist>\n";
}

// Carries the same numbers under other keys. There is no colour rectangle here, so the trim shows
// only in the offset and the two sizes, and the texture is named once.
std::string samplePackFormat3(const std::string& textureFile) {
    return std::string(kHeader) +
           "<key>frames</key>\n<dict>\n"
           "  <key>plain.png</key>\n  <dict>\n"
           "    <key>aliases</key><array/>\n"
           "    <key>spriteOffset</key><string>{0,0}</string>\n"
           "    <key>spriteSize</key><string>{16,16}</string>\n"
           "    <key>spriteSourceSize</key><string>{16,16}</string>\n"
           "    <key>textureRect</key><string>{{0,0},{16,16}}</string>\n"
           "    <key>textureRotated</key><false/>\n"
           "  </dict>\n"
           "  <key>Folder/trimmed.jpg</key>\n  <dict>\n"
           "    <key>aliases</key><array/>\n"
           "    <key>spriteOffset</key><string>{-3,2}</string>\n"
           "    <key>spriteSize</key><string>{10,12}</string>\n"
           "    <key>spriteSourceSize</key><string>{20,20}</string>\n"
           "    <key>textureRect</key><string>{{16,0},{10,12}}</string>\n"
           "    <key>textureRotated</key><false/>\n"
           "  </dict>\n"
           "  <key>rotated.png</key>\n  <dict>\n"
           "    <key>aliases</key><array/>\n"
           "    <key>spriteOffset</key><string>{0,0}</string>\n"
           "    <key>spriteSize</key><string>{20,10}</string>\n"
           "    <key>spriteSourceSize</key><string>{20,10}</string>\n"
           "    <key>textureRect</key><string>{{32,0},{20,10}}</string>\n"
           "    <key>textureRotated</key><true/>\n"
           "  </dict>\n"
           "</dict>\n"
           "<key>metadata</key>\n<dict>\n"
           "  <key>format</key><integer>3</integer>\n"
           "  <key>size</key><string>{64,32}</string>\n"
           "  <key>textureFileName</key><string>" + textureFile + "</string>\n"
           "</dict>\n</dict>\n</plist>\n";
}

std::vector<uint8_t> samplePackPixels() {
    // Everything outside the three frames stays transparent, so a wrong rectangle picks up empty
    // pixels.
    std::vector<uint8_t> rgba = solidPixels(kSampleWidth, kSampleHeight, {0, 0, 0, 0});
    fill(rgba, kSampleWidth, 0, 0, 16, 16, kPlainColour);
    fill(rgba, kSampleWidth, 16, 0, 10, 12, kTrimmedColour);
    fill(rgba, kSampleWidth, 32, 0, 10, 20, kRotatedColour);  // turned: 10 wide, 20 high
    return rgba;
}

}  // namespace sprites_test

namespace {
// Together with the process id this gives each test its own directory, both within one run and
// between test programs running side by side.
std::atomic<int> g_scratchCounter{0};
}

void SpriteTest::SetUp() {
    EngineTest::SetUp();
    root = fs::temp_directory_path() /
           ("tovika-sprites-" + std::to_string(getpid()) + "-" + std::to_string(++g_scratchCounter));
    // Clears whatever an earlier process with the same id may have left behind.
    fs::remove_all(root);
    assetRoot = root / "assets";
    writable = root / "writable";
    // Only the asset root is created here. The writable directory appears when a helper writes
    // into it, since the helpers create parent folders.
    fs::create_directories(assetRoot);
    // Must be read before the setters below, or `TearDown` would restore the scratch paths.
    previousAssetRoot_ = eng::FileUtils::assetRoot();
    previousWritable_ = eng::FileUtils::writablePath();
    eng::FileUtils::setAssetRoot(assetRoot.string());
    eng::FileUtils::setWritablePath(writable.string());
    // Many tests provoke warnings on purpose. They stay off the terminal, and `warnings` reads
    // them from the captured log instead.
    eng::setLogEcho(eng::LogEcho::Silent);
}

void SpriteTest::TearDown() {
    // The base class shuts down first, while the paths still point at the scratch directory.
    EngineTest::TearDown();
    eng::FileUtils::setAssetRoot(previousAssetRoot_);
    eng::FileUtils::setWritablePath(previousWritable_);
    // Sets a fixed value; the echo mode from before `SetUp` is not saved.
    eng::setLogEcho(eng::LogEcho::ToStderr);
    std::error_code ec;
    // The overload with an error code doesn't throw, so a file that can't be deleted won't fail
    // the test.
    fs::remove_all(root, ec);
}

void SpriteTest::writeSamplePack(const std::string& name) const {
    // The list names its texture without a folder, and both files go into tpack side by side.
    sprites_test::writeText(asset("tpack/" + name + ".plist"), sprites_test::samplePackFormat2(name + ".png"));
    sprites_test::writePng(asset("tpack/" + name + ".png"), sprites_test::kSampleWidth, sprites_test::kSampleHeight,
                           sprites_test::samplePackPixels());
}

std::vector<std::string> SpriteTest::warnings() {
    std::vector<std::string> out;
    // Keeps the order of logging, so a test can match the warnings with its own steps by index.
    for (const eng::LogLine& line : eng::capturedLog())
        if (line.priority == eng::LogPriority::Warning) out.push_back(line.text);
    return out;
}
