// Packs decoded on worker threads ahead of their loads: the loads give the
// same frames, pack log, answers and warnings as loads without, whether the
// workers finished first, are still at it, or never began (then the load
// finishes the pack itself); a texture changed since it was decoded is
// decoded again.

#include <gtest/gtest.h>

#include <sstream>

#include "platform/base/log.h"
#include "platform/sprite/pack_decode_ahead.h"
#include "platform/sprite/sprite_frame_cache.h"
#include "platform/texture/texture_cache.h"
#include "sprite_fixture.h"

using namespace eng;
using namespace sprites_test;

namespace {

using DecodeAheadTest = SpriteTest;

// Everything a run of loads leaves behind, as text to compare.
std::string loadAll(const std::vector<PackFiles>& packs) {
    std::ostringstream out;
    auto& cache = SpriteFrameCache::instance();
    for (const PackFiles& files : packs) {
        const bool loaded = files.texture ? cache.addSpriteFramesWithFile(files.plist, *files.texture)
                                          : cache.addSpriteFramesWithFile(files.plist);
        out << files.plist << (loaded ? " loaded\n" : " refused\n");
    }
    for (const std::string& name : cache.frameNames()) {
        const SpriteFrame* f = cache.getSpriteFrameByName(name);
        const Texture2D* t = f->getTexture();
        const std::vector<uint8_t>& pixels = t->getPixels();
        size_t sum = 0;
        for (uint8_t p : pixels) sum += p;
        out << name << " rect " << f->getRect().minX() << "," << f->getRect().minY() << "," << f->getRect().size.width
            << "," << f->getRect().size.height << " rotated " << f->isRotated() << " source "
            << f->getOriginalSize().width << "x" << f->getOriginalSize().height << " texture " << t->getPath() << " "
            << t->getPixelsWide() << "x" << t->getPixelsHigh() << " sum " << sum << "\n";
    }
    for (const auto& event : cache.packLog()) {
        out << "log " << static_cast<int>(event.kind) << " " << event.plist << " " << event.frames << "\n";
    }
    for (const LogLine& line : capturedLog()) out << logPriorityName(line.priority) << " " << line.text << "\n";
    out << "decodes " << TextureCache::instance().decodeCount() << "\n";
    return out.str();
}

void freshCaches() {
    SpriteFrameCache::instance().reset();
    TextureCache::instance().reset();
    clearCapturedLog();
}

TEST_F(DecodeAheadTest, LoadsGiveTheSameResultWithWorkersDoneUnderWayOrNeverBegun) {
    writeSamplePack("good");
    writePng(asset("tpack/other.png"), kSampleWidth, kSampleHeight, samplePackPixels());
    writeText(asset("tpack/given.plist"), samplePackFormat3("ignored.png"));
    writeText(asset("tpack/broken.plist"), "<plist><dict><key>frames</key>");
    writeText(asset("tpack/no-texture.plist"), samplePackFormat2("missing.png"));
    writeText(asset("tpack/bad-texture.plist"), samplePackFormat2("bad-texture.png"));
    writeText(asset("tpack/bad-texture.png"), "not a picture");
    // One frame lies outside its texture: skipped with a warning.
    std::string outside = samplePackFormat2("other.png");
    outside.replace(outside.find("{{32,0},{20,10}}"), 16, "{{60,0},{20,10}}");
    writeText(asset("tpack/outside.plist"), outside);
    const std::vector<PackFiles> packs{
        {"tpack/good.plist", "tpack/good.png"}, {"tpack/given.plist", "tpack/other.png"},
        {"tpack/missing.plist", "tpack/missing.png"}, {"tpack/broken.plist", std::nullopt},
        {"tpack/no-texture.plist", std::nullopt}, {"tpack/bad-texture.plist", std::nullopt},
        {"tpack/outside.plist", std::nullopt}, {"tpack/good.plist", "tpack/good.png"},  // again: already loaded
    };

    freshCaches();
    const std::string plain = loadAll(packs);
    EXPECT_NE(plain.find("not loaded"), std::string::npos) << "the cases must include refusals:\n" << plain;

    // Workers 0: every pack is finished by its load. The others race the loads.
    for (unsigned workers : {0u, 1u, 3u, 8u}) {
        SCOPED_TRACE(testing::Message() << workers << " workers");
        freshCaches();
        SpriteFrameCache::instance().decodeAhead(packs, workers);
        EXPECT_EQ(SpriteFrameCache::instance().packsDecodedAhead().size(), packs.size() - 1);
        EXPECT_EQ(loadAll(packs), plain);
        EXPECT_TRUE(SpriteFrameCache::instance().packsDecodedAhead().empty());
    }
}

TEST_F(DecodeAheadTest, PacksAlreadyLoadedAreNotDecodedAgainAndARestartDropsThoseUnderWay) {
    writeSamplePack("first");
    writeSamplePack("second");
    auto& cache = SpriteFrameCache::instance();
    ASSERT_TRUE(cache.addSpriteFramesWithFile("tpack/first.plist", "tpack/first.png"));
    cache.decodeAhead({{"tpack/first.plist", "tpack/first.png"}, {"tpack/second.plist", "tpack/second.png"}}, 2);
    EXPECT_EQ(cache.packsDecodedAhead(), (std::vector<std::string>{"tpack/second.plist"}));
    cache.reset();  // waits for the worker, keeps nothing
    EXPECT_TRUE(cache.packsDecodedAhead().empty());
    EXPECT_FALSE(cache.isPackLoaded("tpack/second.plist"));
}

TEST_F(DecodeAheadTest, ATextureChangedSinceItWasDecodedIsDecodedAgain) {
    writeSamplePack("pack");
    PackDecodeAhead ahead;
    const PackFiles files{"tpack/pack.plist", "tpack/pack.png"};
    ahead.start({files}, 1);
    std::optional<DecodedPack> decoded = ahead.take(files);
    ASSERT_TRUE(decoded.has_value());
    ASSERT_TRUE(decoded->picture.ok());
    EXPECT_EQ(decoded->picture.png.width, kSampleWidth);
    EXPECT_FALSE(ahead.take(files).has_value()) << "taken once";

    writeSolidPng(asset("tpack/pack.png"), 2 * kSampleWidth, kSampleHeight, {1, 2, 3, 255});
    const TextureCache::Result texture = TextureCache::instance().load("tpack/pack.png", &decoded->picture);
    ASSERT_NE(texture.texture, nullptr) << texture.error;
    EXPECT_EQ(texture.texture->getPixelsWide(), 2 * kSampleWidth);
    EXPECT_EQ(texture.texture->getPixels()[0], 1);
}

}  // namespace
