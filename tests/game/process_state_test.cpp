// One restart brings back what a new process would find: the engine, its
// facilities and the game's statics, with the store's file kept.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "ads/tarvo_ads.h"
#include "ads/tarvo_internal_ads.h"
#include "core/tarvo_res.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/engine_time.h"
#include "platform/base/random.h"
#include "platform/scene/director.h"
#include "support/game_fixture.h"

namespace {

class ProcessStateTest : public GameTest {};

// Eight draws serve as a fingerprint of the generator. Taking them moves the generator on, so two
// equal lists mean that it was set back to the same state in between.
std::vector<int> firstDraws() {
    std::vector<int> draws;
    for (int i = 0; i < 8; ++i) draws.push_back(eng::Random::intIn(0, 1000));
    return draws;
}

TEST_F(ProcessStateTest, ShutdownLeavesWhatANewProcessWouldFindButKeepsTheStoredData) {
    // The reference draws start from the default seed, the one the shutdown has to bring back.
    eng::Random::seed(eng::Random::kDefaultSeed);
    const std::vector<int> freshDraws = firstDraws();

    ASSERT_TRUE(launch({1920, 1080}));
    // Half a second of frames moves the clock and the frame counter off zero, so the zeros
    // expected after the shutdown prove a reset.
    game.runSeconds(0.5);
    // What a run leaves behind.
    CustomVar::statusTrophy[3] = 1;
    CustomVar::sayurMakan = 4;
    CustomVar::tanggalMain[6] = "03-07-2026";
    CustomVar::posX = 402;
    GlobalVar::language = 1;
    TarvoAds::_isFirstAd = false;
    TarvoAds::_crossInterstitialCounter = 2;
    TarvoRes::mode = 0;
    TarvoInternalAds::shouldShowExitAds = false;
    TarvoInternalAds::isShowingExitAds = true;
    eng::Random::setMode(eng::Random::Mode::Strict);
    // These two values stay unused. Had the script survived, the draws after the shutdown would
    // not match the seeded ones.
    eng::Random::scriptInts({5, 6});
    eng::AudioEngine::playEffect("sfx/touch.ogg", eng::AudioLoop::Forever);
    // The trophy is now set in two places, the static above and the store here. After the shutdown
    // the static has to be 0 again while the store still answers 1.
    eng::KeyValueStore::shared().setInt("statusTrophy3", 1);
    eng::logWarning("test", "left over");

    game.shutdown();

    auto& director = eng::Director::instance();
    EXPECT_EQ(director.getRunningScene(), nullptr);
    EXPECT_EQ(director.getOpenGLView(), nullptr);
    EXPECT_TRUE(director.transitionLog().empty());
    EXPECT_EQ(eng::EngineTime::now(), 0.0);
    EXPECT_EQ(eng::EngineTime::frame(), 0u);
    EXPECT_TRUE(eng::AudioEngine::liveEffects().empty());
    EXPECT_TRUE(eng::AudioEngine::callLog().empty());
    EXPECT_TRUE(eng::capturedLog().empty());
    EXPECT_EQ(CustomVar::statusTrophy[3], 0);
    EXPECT_EQ(CustomVar::sayurMakan, 1);
    EXPECT_EQ(CustomVar::tanggalMain[6], "-") << "never played";
    EXPECT_EQ(CustomVar::posX, 252) << "the firework cycle starts over";
    EXPECT_EQ(CustomVar::jarakX, 0);
    EXPECT_EQ(GlobalVar::winSize, eng::Size{});
    EXPECT_EQ(GlobalVar::language, 0);
    EXPECT_TRUE(TarvoAds::_isFirstAd);
    EXPECT_EQ(TarvoAds::_crossInterstitialCounter, 0);
    EXPECT_EQ(TarvoRes::mode, 1);
    EXPECT_TRUE(TarvoInternalAds::shouldShowExitAds);
    EXPECT_FALSE(TarvoInternalAds::isShowingExitAds);
    // No script left, no strict mode, and the draws of a fresh seed.
    EXPECT_EQ(firstDraws(), freshDraws);
    // Read after the eight draws, so that a strict mode still in force would have had its chance
    // to record a violation.
    EXPECT_TRUE(eng::Random::scriptViolations().empty());
    // The store reads its file again, as the next process would.
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy3", 0), 1);
}

TEST_F(ProcessStateTest, TheFrameSizeAndTheSeedOfALaunchLastUntilTheShutdown) {
    driver::LaunchOptions options;
    options.framePixels = {1000, 600};
    options.seed = 42;
    // Goes to the driver directly, because launch() passes on a frame size but no seed.
    ASSERT_TRUE(game.start(options).ok());
    EXPECT_EQ(eng::Director::instance().getOpenGLView()->getFrameSize(), (eng::Size{1000, 600}));
    EXPECT_EQ(eng::ProcessState::launchValues().seed, 42u);

    // The launch values must fall back to 1366 by 768 and the default seed, or the next launch
    // would inherit 1000 by 600 and 42.
    game.shutdown();
    EXPECT_EQ(eng::ProcessState::launchValues().framePixels, (eng::Size{1366, 768}));
    EXPECT_EQ(eng::ProcessState::launchValues().seed, eng::Random::kDefaultSeed);
}

// Kept at namespace scope because the registered callbacks can outlive the test body, and a
// restart after it would write to a local list that is gone.
std::vector<std::string> g_ran;

TEST(ProcessStateOrder, ResetsRunStageByStageWhateverTheOrderTheyRegistered) {
    // Registration goes records, scenes, game, while the run goes scenes, game, records, so the
    // stage decides and not the order of these calls.
    eng::ProcessState::onRestart("test records", [] { g_ran.push_back("records"); },
                                 eng::ProcessState::Stage::Records);
    eng::ProcessState::onRestart("test scenes", [] { g_ran.push_back("scenes"); },
                                 eng::ProcessState::Stage::Scenes);
    // Without a stage the reset runs between scenes and records, the place the game's own statics
    // need.
    eng::ProcessState::onRestart("test game", [] { g_ran.push_back("game"); });
    g_ran.clear();
    eng::ProcessState::restart();
    EXPECT_EQ(g_ran, (std::vector<std::string>{"scenes", "game", "records"}));

    // The game's threads end first; the scenes go next, so their exits still
    // find the game's statics; records go last.
    const std::vector<std::string> names = eng::ProcessState::resetNames();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "NativeAds");
    EXPECT_EQ(names[1], "Director");
    // Gives a name's position in the run order, or names.size() if it is not registered.
    const auto at = [&](const std::string& name) {
        return std::find(names.begin(), names.end(), name) - names.begin();
    };
    for (const char* game : {"CustomVar", "GlobalVar", "TarvoAds", "TarvoInternalAds", "TarvoRes"}) {
        // The next check depends on this one: an unregistered name gets the position names.size(),
        // which would also pass as later than AudioEngine.
        EXPECT_LT(at(game), static_cast<long>(names.size())) << game << " registers no reset";
        EXPECT_GT(at(game), at("AudioEngine")) << game;
        EXPECT_LT(at(game), at("log")) << game;
    }
}

}  // namespace
