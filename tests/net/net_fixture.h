#pragma once
// Short limits, a loopback server and a scratch folder for each network test.

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "platform/net/net_activity.h"
#include "platform/net/net_limits.h"
#include "tools/loopback/loopback_server.h"

namespace nettest {

using namespace std::chrono_literals;

// What every fault must end within: the total time-out of testLimits() plus slack.
inline constexpr auto kTotalTimeout = 4000ms;
inline constexpr auto kEndBound = kTotalTimeout + 3000ms;
inline constexpr uint64_t kBodyCap = 1024 * 1024;

inline eng::NetLimits testLimits() {
    eng::NetLimits limits = eng::NetLimits::fromBuildSettings();
    limits.connectTimeout = 1500ms;
    limits.totalTimeout = kTotalTimeout;
    limits.lowSpeedBytesPerSecond = 1000;
    limits.lowSpeedTime = std::chrono::seconds(1);
    limits.maxBodyBytes = kBodyCap;
    limits.maxRedirects = eng::NetLimits::kRedirectCeiling;
    return limits;
}

// Values put from handler threads, waited for with a bound.
template <typename T>
class Mailbox {
public:
    void put(T value) {
        std::lock_guard lock(mutex_);
        items_.push_back(std::move(value));
        changed_.notify_all();
    }
    bool waitForCount(size_t count, std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return items_.size() >= count; });
    }
    std::vector<T> items() {
        std::lock_guard lock(mutex_);
        return items_;
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    std::vector<T> items_;
};

// A door a handler waits at (boundedly) until the test opens it.
class Gate {
public:
    void open() {
        std::lock_guard lock(mutex_);
        open_ = true;
        changed_.notify_all();
    }
    bool waitOpen(std::chrono::milliseconds timeout = 10s) {
        std::unique_lock lock(mutex_);
        return changed_.wait_for(lock, timeout, [&] { return open_; });
    }

private:
    std::mutex mutex_;
    std::condition_variable changed_;
    bool open_ = false;
};

class NetTest : public ::testing::Test {
protected:
    explicit NetTest(loopback::ServerOptions options = {}) : server(std::move(options)) {}

    void SetUp() override {
        eng::setNetLimits(testLimits());
        std::string error;
        ASSERT_TRUE(server.start(&error)) << error;
        std::string pattern = (std::filesystem::temp_directory_path() / "tovika-net-XXXXXX").string();
        ASSERT_NE(::mkdtemp(pattern.data()), nullptr);
        folder = pattern;
    }

    void TearDown() override {
        EXPECT_TRUE(eng::waitUntilNetworkIdle(15s)) << "network work still in flight";
        server.stop();
        eng::resetNetLimits();
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }

    std::string path(const std::string& name) const { return folder + "/" + name; }

    loopback::Server server;
    std::string folder;
};

inline std::string readFile(const std::string& path) {
    std::string text;
    if (FILE* f = std::fopen(path.c_str(), "rb")) {
        char buffer[65536];
        size_t n;
        while ((n = std::fread(buffer, 1, sizeof buffer, f)) > 0) text.append(buffer, n);
        std::fclose(f);
    }
    return text;
}

inline void writeFile(const std::string& path, const std::string& text) {
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fwrite(text.data(), 1, text.size(), f);
        std::fclose(f);
    }
}

inline std::vector<std::string> filesIn(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, ec)) {
        if (entry.is_regular_file()) names.push_back(entry.path().filename().string());
    }
    return names;
}

}  // namespace nettest
