/*
 * Builds one temporary asset folder per process and gives each audio test a restarted engine over
 * it. The suite setup writes playable tones, whose length is sample count over rate, beside files
 * that cannot be decoded. Tests move the clock by whole frames and observe the engine through its
 * live effects and captured log. Copies made during a test are remembered and deleted afterwards,
 * while the generated files stay for the tests that follow.
 */
#include "audio_fixture.h"

#include <filesystem>
#include <cstdlib>
#include <fstream>
#include <random>
#include <vector>

#include "ogg_writer.h"
#include "platform/base/engine_time.h"
#include "platform/base/log.h"
#include "platform/files/file_utils.h"

namespace audio_test {
namespace fs = std::filesystem;
namespace {

std::string g_root;
std::vector<std::string> g_copies;  // removed after each test, so a repeated run starts clean

void writeBytes(const std::string& file, const std::string& bytes) {
    std::ofstream out(file, std::ios::binary);
    out << bytes;
}

}  // namespace

void AudioTest::SetUpTestSuite() {
    // A repeated suite keeps the folder it already has.
    if (!g_root.empty()) return;
    // mkdtemp writes the final name over the X's, so it needs a modifiable string.
    std::string pattern = (fs::temp_directory_path() / "tovika-audio-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    g_root = pattern;
    fs::create_directories(g_root + "/sfx");
    eng::FileUtils::setAssetRoot(g_root);

    ASSERT_TRUE(writeOggTone(assetFile(kHalfSecond), {44100, 1, 22050, 0.5f}));
    ASSERT_TRUE(writeOggTone(assetFile(kOddLength), {22050, 2, 11246, 0.5f}));  // 0.51 s, to the nearest sample
    ASSERT_TRUE(writeOggTone(assetFile(kTwoSeconds), {48000, 2, 96000, 0.5f}));
    ASSERT_TRUE(writeOggTone(assetFile(kOneSample), {8000, 1, 1, 0.5f}));
    writeBytes(assetFile(kEmptyFile), "");
    // The fixed seed gives the same bytes in every run.
    std::mt19937 generator(7);
    std::string noise(4096, '\0');
    for (char& c : noise) c = static_cast<char>(generator() & 0xff);
    writeBytes(assetFile(kGarbage), noise);
    std::ifstream real(assetFile(kHalfSecond), std::ios::binary);
    std::string head(60, '\0');
    real.read(head.data(), 60);
    writeBytes(assetFile(kTruncated), head);
    writeBytes(assetFile(kText), "this is not a sound\n");
}

void AudioTest::SetUp() {
    eng::ProcessState::restart();
    // Set after the restart, so it holds whatever the restart resets.
    eng::FileUtils::setAssetRoot(g_root);
    eng::setLogEcho(eng::LogEcho::Silent);
}

void AudioTest::TearDown() {
    eng::ProcessState::restart();
    // With an error code the removal does not throw, and a test may have deleted its copy already.
    std::error_code ignored;
    for (const auto& copy : g_copies) fs::remove(assetFile(copy), ignored);
    g_copies.clear();
}

void AudioTest::stepFrames(int frames) {
    for (int i = 0; i < frames; ++i) eng::EngineTime::advance(1.0 / 60.0);
}

bool AudioTest::isLive(eng::AudioId id) {
    for (const auto& effect : eng::AudioEngine::liveEffects()) {
        if (effect.id == id) return true;
    }
    return false;
}

std::string AudioTest::assetFile(const std::string& path) { return g_root + "/" + path; }

std::string AudioTest::copyAsset(const std::string& from, const std::string& to) {
    fs::copy_file(assetFile(from), assetFile(to), fs::copy_options::overwrite_existing);
    g_copies.push_back(to);
    return to;
}

bool AudioTest::warnedAbout(const std::string& path) {
    for (const auto& line : eng::capturedLog()) {
        if (line.priority == eng::LogPriority::Warning && line.tag == "audio" &&
            line.text.find(path) != std::string::npos) {
            return true;
        }
    }
    return false;
}

}  // namespace audio_test
