// Only addresses of the allowed schemes are opened; every request is recorded.

#include <gtest/gtest.h>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/system/url_opener.h"

class UrlOpenerTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::setLogEcho(eng::LogEcho::Silent);
        // Saved before a test body can change the list, because the setting is shared by the whole
        // process; TearDown puts it back.
        defaults_ = eng::allowedUrlSchemes();
        // With the launch off, an allowed address still has to return true and be logged as
        // Opened.
        eng::setBrowserLaunch(eng::BrowserLaunch::Off);
        eng::ProcessState::restart();
    }
    void TearDown() override { eng::setAllowedUrlSchemes(defaults_); }

    static size_t warnings() {
        size_t n = 0;
        for (const auto& line : eng::capturedLog()) n += line.priority == eng::LogPriority::Warning;
        return n;
    }

private:
    std::vector<std::string> defaults_;
};

TEST_F(UrlOpenerTest, OnlyHttpAndHttpsOpenByDefault) {
    EXPECT_EQ(eng::allowedUrlSchemes(), (std::vector<std::string>{"http", "https"}));
    struct Case {
        const char* url;
        bool opens;
    };
    // The three that open include one with its scheme in capitals. The refused ones cover other
    // schemes, a missing, empty or digit-first scheme, and an allowed scheme followed by a line
    // break.
    const std::vector<Case> cases = {
        {"https://www.facebook.com/tarvostudio", true},
        {"http://tarvostudio.example/", true},
        {"HTTPS://EXAMPLE.COM/", true},
        {"market://details?id=com.x", false},
        {"intent://scan/#Intent;scheme=zxing;end", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
        {"tarvostudio.example/no-scheme", false},
        {"", false},
        {"://missing", false},
        {"1http://digit-first", false},
        {"https://example.com/\nsecond line", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.url);
        // Cleared for each address so that the warning count belongs to this one alone. The log of
        // requests is not cleared and grows to all 12.
        eng::clearCapturedLog();
        EXPECT_EQ(eng::openUrl(c.url), c.opens);
        EXPECT_EQ(warnings(), c.opens ? 0u : 1u);
    }
    const auto log = eng::urlOpenLog();
    ASSERT_EQ(log.size(), cases.size());
    for (size_t i = 0; i < cases.size(); ++i) {
        EXPECT_EQ(log[i].url, cases[i].url);
        EXPECT_EQ(log[i].result, cases[i].opens ? eng::UrlOpening::Opened : eng::UrlOpening::Refused);
    }
}

TEST_F(UrlOpenerTest, TheAllowedSchemesAreASetting) {
    // The new list replaces the old one, so plain http is refused afterwards. An entry in capitals
    // still matches a lower-case address.
    eng::setAllowedUrlSchemes({"HTTPS", "mailto"});
    EXPECT_TRUE(eng::openUrl("mailto:info@tarvostudio.example"));
    EXPECT_TRUE(eng::openUrl("https://example.com/"));
    EXPECT_FALSE(eng::openUrl("http://example.com/"));
}

TEST_F(UrlOpenerTest, TheWarningSaysWhyAnAddressWasRefused) {
    const auto lastWarning = [] {
        std::string text;
        for (const auto& line : eng::capturedLog()) {
            // Each warning overwrites the one before, so the last remains; without any, the text
            // is empty and the searches below fail.
            if (line.priority == eng::LogPriority::Warning) text = line.text;
        }
        return text;
    };
    EXPECT_FALSE(eng::openUrl("market://details?id=com.x"));
    EXPECT_NE(lastWarning().find("scheme not allowed"), std::string::npos) << lastWarning();
    // The scheme is an allowed one here, which leaves the tab as the reason for the refusal.
    EXPECT_FALSE(eng::openUrl("https://example.com/\tx"));
    EXPECT_NE(lastWarning().find("control characters"), std::string::npos) << lastWarning();
}
