#pragma once
// A fresh engine (running scene, 1024 x 768) over a scratch asset root and
// writable directory, with empty picture caches; helpers that write PNG
// files and texture lists in the real formats.

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/engine_fixture.h"

namespace sprites_test {

// RGBA pixels, rows top-down, every pixel `colour`.
std::vector<uint8_t> solidPixels(int width, int height, eng::Color4B colour);
// Writes a PNG; folders are made as needed.
void writePng(const std::filesystem::path& file, int width, int height, const std::vector<uint8_t>& rgba);
void writeSolidPng(const std::filesystem::path& file, int width, int height, eng::Color4B colour);
void writeText(const std::filesystem::path& file, const std::string& text);

// A 64 x 32 texture list (format 2) with an upright frame, a trimmed frame and
// a rotated one, as a texture packer writes them.
//   "plain.png"               frame {{0,0},{16,16}}, untrimmed
//   "Folder/trimmed.jpg"      frame {{16,0},{10,12}}, source 20 x 20, trimmed at {2,2} (y down)
//   "rotated.png"             frame {{32,0},{20,10}}, rotated: 10 x 20 in the texture
std::string samplePackFormat2(const std::string& textureFile);
// The same frames in the format-3 layout.
std::string samplePackFormat3(const std::string& textureFile);
// The sample's texture: each frame's region filled with its own colour.
std::vector<uint8_t> samplePackPixels();
inline constexpr int kSampleWidth = 64;
inline constexpr int kSampleHeight = 32;
inline constexpr eng::Color4B kPlainColour{255, 0, 0, 255};
inline constexpr eng::Color4B kTrimmedColour{0, 255, 0, 255};
inline constexpr eng::Color4B kRotatedColour{0, 0, 255, 255};

}  // namespace sprites_test

class SpriteTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Under the scratch asset root.
    std::filesystem::path asset(const std::string& relative) const { return assetRoot / relative; }
    // Writes "tpack/<name>.plist" and ".png" with the sample frames.
    void writeSamplePack(const std::string& name) const;
    // Warnings logged since SetUp.
    static std::vector<std::string> warnings();

    std::filesystem::path root;
    std::filesystem::path assetRoot;
    std::filesystem::path writable;

private:
    std::string previousAssetRoot_;
    std::string previousWritable_;
};
