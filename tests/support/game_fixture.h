#pragma once
// The game fixture every area's fixture builds on: each test starts as a new
// process would (eng::ProcessState::restart) in a fresh writable folder over
// the built assets, launches the game headless when it asks (`launch`), and
// the tear-down shuts it down the same way. A test that changes something the
// process was started with (a fixed date, network limits, a server address)
// puts it back in its own TearDown. No test reaches outside the machine: every
// server of the game points at a loopback port that refuses at once (the
// launch's ad requests and the start pings fail fast instead of waiting on
// name look-ups); a test that wants a server points it at its stand-in.
// Queries over the records: records.h.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/custom_var.h"
#include "core/game_servers.h"
#include "core/global_var.h"
#include "driver/headless_driver.h"
#include "platform/base/log.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/jni/host_call_log.h"
#include "platform/net/server_addresses.h"
#include "platform/scene/director.h"
#include "platform/store/key_value_store.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        dataDir = std::filesystem::temp_directory_path() /
                  ("tovika-game-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        eng::FileUtils::setWritablePath(dataDir.string());
        eng::FileUtils::setAssetRoot(driver::builtAssetRoot());
        eng::KeyValueStore::shared().setFilePath(eng::FileUtils::writablePath() + "UserDefault.store");
        eng::ProcessState::restart();
        for (const eng::ServerEntry& server : gameServerTable()) {
            eng::ServerAddresses::setOverride(server.name, kRefusingServer);
        }
    }
    void TearDown() override {
        game.shutdown();
        eng::ServerAddresses::clearOverrides();
        std::filesystem::remove_all(dataDir);
    }

    // Nothing listens on the discard port of loopback.
    static constexpr const char* kRefusingServer = "http://127.0.0.1:9";

    bool launch(eng::Size frame = {1366, 768}) {
        driver::LaunchOptions options;
        options.framePixels = frame;
        return game.start(options).ok();
    }

    // A fresh screen on show without a fade, its first frame stepped, with the
    // host-call and audio records cleared at its t = 0; null (and a failure)
    // when the screen on show is not one.
    template <typename Screen>
    Screen* showScreen() {
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        eng::Director::instance().replaceScene(Screen::scene());
        game.step();
        auto* screen = dynamic_cast<Screen*>(game.screenLayer());
        EXPECT_NE(screen, nullptr);
        return screen;
    }

    std::filesystem::path dataDir;
    driver::HeadlessDriver game;
};
