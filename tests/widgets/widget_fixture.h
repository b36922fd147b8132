#pragma once
// A running engine scene plus a scratch asset root the test writes its
// fixture files into, and a look at the warnings logged meanwhile.

#include <gtest/gtest.h>

#include <string>

#include "engine/engine_fixture.h"

class WidgetTest : public EngineTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Writes a file under the scratch asset root (folders made as needed).
    void writeAsset(const std::string& path, const std::string& content) const;
    void copyAsset(const std::string& from, const std::string& path) const;

    // Warnings logged since the test began that mention every given text.
    int warningsMentioning(const std::string& a, const std::string& b = {}) const;

    std::string assetRoot;

private:
    std::string previousRoot_;
};

inline constexpr const char* kDejaVuSans = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
