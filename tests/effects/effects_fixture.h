#pragma once
// The game started headless with the in-process host and the texture packs,
// and a bare screen of the frame on show whose layer takes the overlays.
// Times are simulated seconds since the overlay was started.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/tarvo_res.h"
#include "harness/fake_host.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/engine_time.h"
#include "platform/base/random.h"
#include "platform/scene/director.h"
#include "screens/screen_frame.h"
#include "support/game_fixture.h"
#include "support/records.h"

class EffectsProbeScreen : public ScreenFrame {
public:
    const char* className() const override { return "EffectsProbeScreen"; }

protected:
    Listeners listeners() const override { return Listeners::None; }
};

class EffectsTest : public GameTest {
protected:
    // One frame of the loop: an event due at t happens in the first frame at or after t.
    static constexpr double kFrame = 1.0 / 60.0;

    void SetUp() override {
        GameTest::SetUp();
        ASSERT_TRUE(launch({1366, 768}));
        for (int pack = 0; pack <= 6; ++pack) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(pack));
        eng::Director::instance().replaceScene(ScreenFrame::makeScene<EffectsProbeScreen>());
        game.step();
        layer = game.screenLayer();
        ASSERT_NE(layer, nullptr);
        ASSERT_EQ(game.screenClassName(), "EffectsProbeScreen");
        eng::AudioEngine::clearCallLog();
        eng::Random::clearDrawLog();
        eng::clearCapturedLog();
    }

    void TearDown() override {
        EXPECT_TRUE(eng::Random::scriptViolations().empty());
        GameTest::TearDown();
    }

    // Marks the start of an overlay: times below count from here.
    void startClock() { start = eng::EngineTime::now(); }
    double elapsed() const { return eng::EngineTime::now() - start; }
    // Steps until `seconds` after the start have passed.
    void runTo(double seconds) {
        while (elapsed() < seconds - 1e-9) game.step();
    }

    // The sounds played, timed from the start.
    std::vector<records::Played> effectsPlayed() const { return records::effectsPlayed(start); }
    std::vector<double> timesOf(const std::string& sound) const { return records::timesOf(sound, start); }

    template <typename T>
    std::vector<T*> childrenOf() const {
        std::vector<T*> out;
        for (const eng::Ptr<eng::Node>& child : layer->getChildren())
            if (auto* node = dynamic_cast<T*>(child.get())) out.push_back(node);
        return out;
    }

    static bool hasWarning(const std::string& fragment) {
        for (const eng::LogLine& line : eng::capturedLog())
            if (line.priority == eng::LogPriority::Warning && line.text.find(fragment) != std::string::npos)
                return true;
        return false;
    }

    eng::FakeHost host;
    eng::ScopedHostBackend useFakeHost{host};
    eng::Node* layer = nullptr;
    double start = 0.0;
};
