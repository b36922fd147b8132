/*
 * Base fixture that gives a test its own data folder, store file and reset process state, but
 * leaves the launch to the test, which can prepare stored data first.
 */
#pragma once
// Starts the game headless in a fresh writable folder, every test as a new
// process would; the tear-down shuts the game down the same way.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "core/custom_var.h"
#include "core/global_var.h"
#include "driver/headless_driver.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/files/file_utils.h"
#include "platform/store/key_value_store.h"

class GameTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        // The process id and the test name keep test runs side by side out of each other's folder.
        dataDir = std::filesystem::temp_directory_path() /
                  ("tovika-game-" + std::to_string(::getpid()) + "-" +
                   ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(dataDir);
        eng::FileUtils::setWritablePath(dataDir.string());
        eng::FileUtils::setAssetRoot(driver::builtAssetRoot());
        // Built from the writable path, so that path has to be set first.
        eng::KeyValueStore::shared().setFilePath(eng::FileUtils::writablePath() + "UserDefault.store");
        eng::ProcessState::restart();
    }
    void TearDown() override {
        // The shutdown comes before the delete, because the store's file lies in this folder.
        game.shutdown();
        std::filesystem::remove_all(dataDir);
    }

    bool launch(eng::Size frame = {1366, 768}) {
        driver::LaunchOptions options;
        options.framePixels = frame;
        return game.start(options).ok();
    }

    std::filesystem::path dataDir;
    driver::HeadlessDriver game;
};
