#include <gtest/gtest.h>

#include "net_fixture.h"
#include "platform/base/log.h"
#include "platform/net/downloader.h"
#include "platform/net/http_client.h"
#include "platform/net/url_masking.h"

namespace nettest {
namespace {

TEST(UrlMasking, QueryValuesFragmentsAndUserInformationAreHidden) {
    struct Case {
        const char* url;
        const char* masked;
    };
    const Case cases[] = {
        {"https://c.example/api/app_open?key=0123456789abcdef0123456789abcdef&platform=android&package=com.x",
         "https://c.example/api/app_open?key=***&platform=***&package=***"},
        {"https://n.example/ad?adspot_id=AbC123_-xyz&ad_type=5", "https://n.example/ad?adspot_id=***&ad_type=***"},
        {"http://h.example/path/unit5.png", "http://h.example/path/unit5.png"},
        {"http://h.example/p?bare-token", "http://h.example/p?***"},
        {"http://h.example/p?empty=&x=1", "http://h.example/p?empty=&x=***"},
        {"http://h.example/p?", "http://h.example/p?"},
        {"http://h.example/p#token=abc", "http://h.example/p#***"},
        {"https://user:pass@h.example:8443/p?a=b", "https://***@h.example:8443/p?a=***"},
        {"http://h.example/a@b", "http://h.example/a@b"},
        {"", ""},
        {"no scheme?k=v", "no scheme?k=***"},
    };
    for (const Case& c : cases) EXPECT_EQ(eng::maskedUrl(c.url), c.masked) << c.url;
}

using SecretsTest = NetTest;

TEST_F(SecretsTest, KeyInTheQueryReachesTheServerButNoLog) {
    const std::string key = "0123456789abcdef0123456789abcdef";
    server.serve("/api/app_open", loopback::Response::json("{\"status\":\"ok\"}"));
    server.script("/api/failing", loopback::Behaviour::answerStatus(500, "down"));
    eng::clearCapturedLog();
    eng::NetLog::clear();
    eng::HttpClient::shared().get(server.url("/api/app_open?key=" + key + "&platform=android"));
    eng::HttpClient::shared().get(server.url("/api/failing?key=" + key), [](const eng::HttpResponse&) {});
    auto downloader = eng::Downloader::create();
    downloader->startDownload({server.url("/api/failing?key=" + key), path("x"), "x"}, nullptr);
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kEndBound));

    ASSERT_EQ(server.requestCount("/api/app_open"), 1u);
    EXPECT_EQ(server.requests()[0].queryValue("key"), key) << "the key itself must travel";
    for (const eng::LogLine& line : eng::capturedLog()) {
        EXPECT_EQ(line.text.find(key), std::string::npos) << line.text;
    }
    const auto entries = eng::NetLog::entries();
    ASSERT_EQ(entries.size(), 3u);
    for (const eng::NetLogEntry& entry : entries) {
        EXPECT_EQ(entry.maskedUrl.find(key), std::string::npos) << entry.maskedUrl;
        EXPECT_NE(entry.maskedUrl.find("key=***"), std::string::npos) << entry.maskedUrl;
    }
}

}  // namespace
}  // namespace nettest
