#pragma once
// Starts the game headless in a fresh writable folder; the store, audio and
// mirrors start as in a new process.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "driver/headless_driver.h"
#include "platform/audio/audio_engine.h"
#include "platform/base/log.h"
#include "platform/files/file_utils.h"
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
        restartProcessState();
        eng::clearCapturedLog();
    }
    void TearDown() override {
        game.shutdown();
        std::filesystem::remove_all(dataDir);
    }

    // What a new process would see: mirrors at their start values, the store read again.
    static void restartProcessState() {
        CustomVar::resetMirrors();
        GlobalVar::winSize = {};
        GlobalVar::relativeSize = {};
        GlobalVar::language = 0;
        eng::KeyValueStore::shared().reload();
        eng::AudioEngine::resetForTests();
    }

    bool launch(eng::Size frame = {1366, 768}) {
        driver::LaunchOptions options;
        options.framePixels = frame;
        return game.start(options);
    }

    std::filesystem::path dataDir;
    driver::HeadlessDriver game;
};
