// The start pings as the loopback content server receives them: the install
// ping only on the first start and before the open ping, "f_st" stored false,
// the package name made safe for the query, and the key never in a record.

#include <algorithm>

#include "core/game_servers.h"
#include "core/game_tables.h"
#include "core/percent_encoding.h"
#include "platform/net/http_client.h"
#include "platform/store/key_value_store.h"
#include "splash_fixture.h"

namespace splash_test {
namespace {

// The query's pairs, raw, in order.
std::vector<std::pair<std::string, std::string>> queryPairs(const std::string& query) {
    std::vector<std::pair<std::string, std::string>> pairs;
    size_t start = 0;
    while (start <= query.size()) {
        size_t end = query.find('&', start);
        if (end == std::string::npos) end = query.size();
        const std::string pair = query.substr(start, end - start);
        const size_t eq = pair.find('=');
        pairs.emplace_back(pair.substr(0, eq), eq == std::string::npos ? "" : pair.substr(eq + 1));
        start = end + 1;
    }
    return pairs;
}

std::string withoutKey(std::string text) {
    const std::string key = settings::kContentServerKey;
    for (size_t at = text.find(key); at != std::string::npos; at = text.find(key)) {
        text.replace(at, key.size(), "<key>");
    }
    return text;
}

std::string percentDecoded(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '%' && i + 2 < text.size()) {
            out += static_cast<char>(std::stoi(text.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

// The HTTP client's requests to the content server, in the order they were sent.
std::vector<eng::NetLogEntry> contentRequests() {
    const std::string base = eng::ServerAddresses::baseUrl(serverName(GameServer::ContentServer));
    std::vector<eng::NetLogEntry> out;
    for (const eng::NetLogEntry& entry : eng::HttpClient::requestLog()) {
        if (entry.maskedUrl.rfind(base + "/", 0) == 0) out.push_back(entry);
    }
    return out;
}

std::vector<std::string> sentPaths() {
    std::vector<std::string> paths;
    for (const eng::NetLogEntry& entry : contentRequests()) {
        const size_t path = entry.maskedUrl.find("/api/");
        paths.push_back(entry.maskedUrl.substr(path, entry.maskedUrl.find('?') - path));
    }
    return paths;
}

class StartPings : public SplashTest {
protected:
    // Every pair of a received ping, with the key compared here so that it never reaches the test output.
    void expectPingQuery(const loopback::Request& ping, const std::string& packageName) {
        const auto pairs = queryPairs(ping.query);
        ASSERT_EQ(pairs.size(), 3u) << "key, platform and package only";
        EXPECT_EQ(pairs[0].first, "key");
        EXPECT_TRUE(pairs[0].second == settings::kContentServerKey) << "the ping carries the build's key";
        EXPECT_EQ(pairs[1], (std::pair<std::string, std::string>{"platform", "android"}));
        EXPECT_EQ(pairs[2].first, "package");
        EXPECT_EQ(percentDecoded(pairs[2].second), packageName);
        EXPECT_EQ(ping.method, "GET");
        EXPECT_EQ(ping.headers.count("content-length"), 0u) << "no body";
    }

    std::vector<loopback::Request> received(const std::string& path) const {
        std::vector<loopback::Request> out;
        for (const loopback::Request& r : content.requests()) {
            if (r.path == path) out.push_back(r);
        }
        return out;
    }
};

TEST_F(StartPings, TheFirstStartSendsInstallThenOpenAndLaterStartsOnlyOpen) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(content.waitForRequests(kInstallPath, 1, kPingWait));
    ASSERT_TRUE(content.waitForRequests(kOpenPath, 1, kPingWait));
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kInstallPath, kOpenPath}));
    expectPingQuery(received(kInstallPath).at(0), kPackageName);
    expectPingQuery(received(kOpenPath).at(0), kPackageName);
    EXPECT_FALSE(eng::KeyValueStore::shared().getBool(game::keys::kFirstStart, true));
    expectKeyNowhere();
    // The screen's name, the banner hidden, then the package name for the pings.
    std::vector<std::string> hostCalls;
    for (const eng::HostCallRecord& call : eng::hostCallLog()) hostCalls.push_back(call.method);
    const std::vector<std::string> firstCalls{"logScreen", "hideBanner", "getPackageName"};
    ASSERT_GE(hostCalls.size(), firstCalls.size());
    auto at = std::find(hostCalls.begin(), hostCalls.end(), "logScreen");
    ASSERT_NE(at, hostCalls.end());
    EXPECT_EQ(std::vector<std::string>(at, at + std::min<std::ptrdiff_t>(3, hostCalls.end() - at)), firstCalls);

    for (int start = 2; start <= 3; ++start) {
        SCOPED_TRACE(testing::Message() << "start " << start);
        ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
        freshProcess();
        content.clearRequests();
        ASSERT_TRUE(launch());
        ASSERT_TRUE(content.waitForRequests(kOpenPath, 1, kPingWait));
        ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
        EXPECT_EQ(content.requestCount(kInstallPath), 0u);
        EXPECT_EQ(sentPaths(), (std::vector<std::string>{kOpenPath}));
        EXPECT_FALSE(eng::KeyValueStore::shared().getBool(game::keys::kFirstStart, true));
    }
}

TEST_F(StartPings, AFailedInstallPingIsNotRepeatedAndTheSplashGoesOn) {
    content.script(kInstallPath, loopback::Behaviour::answerStatus(503));
    content.script(kOpenPath, loopback::Behaviour::answerStatus(503));
    ASSERT_TRUE(launch());
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
    const auto requests = contentRequests();
    ASSERT_EQ(requests.size(), 2u);
    for (const eng::NetLogEntry& entry : requests) {
        EXPECT_TRUE(entry.ended);
        EXPECT_NE(entry.outcome, eng::NetError::Success);
    }
    EXPECT_FALSE(eng::KeyValueStore::shared().getBool(game::keys::kFirstStart, true));
    EXPECT_TRUE(runUntilScreen("SceneLoading"));
    expectKeyNowhere();

    freshProcess();
    ASSERT_TRUE(launch());
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
    EXPECT_EQ(sentPaths(), (std::vector<std::string>{kOpenPath}));
}

TEST_F(StartPings, ThePackageNameIsPercentEncodedSoItCannotAddPairs) {
    struct Case {
        std::string packageName;
        std::string sent;
    };
    const Case cases[] = {
        {kPackageName, kPackageName},  // a legal name is unchanged
        {"com.Tarvo_Studio.app2", "com.Tarvo_Studio.app2"},
        {"com.x&key=other", "com.x%26key%3Dother"},
        {"a b#c?d/e%f+g", "a%20b%23c%3Fd%2Fe%25f%2Bg"},
        {"pak\xc3\xa9\r\n", "pak%C3%A9%0D%0A"},
        {"", ""},  // a host without the method answers the empty text
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "package name '" << c.packageName << "'");
        EXPECT_EQ(percentEncoded(c.packageName), c.sent);
        freshProcess();
        content.clearRequests();
        host.setAnswer(HostClass::kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", c.packageName);
        ASSERT_TRUE(launch());
        ASSERT_TRUE(content.waitForRequests(kOpenPath, 1, kPingWait));
        const loopback::Request ping = received(kOpenPath).at(0);
        EXPECT_EQ(ping.queryValue("package"), c.sent);
        expectPingQuery(ping, c.packageName);
        ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
    }
}

TEST_F(StartPings, AnAddressThatIsNotHttpsGetsNoPingSoTheKeyNeverTravelsInClear) {
    loopback::Server plain;
    ASSERT_TRUE(plain.start());
    ASSERT_TRUE(eng::ServerAddresses::setOverride(serverName(GameServer::ContentServer), plain.baseUrl()));
    ASSERT_TRUE(launch());
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
    EXPECT_TRUE(contentRequests().empty());
    EXPECT_TRUE(plain.requests().empty());
    EXPECT_FALSE(eng::KeyValueStore::shared().getBool(game::keys::kFirstStart, true));
    size_t refusals = 0;
    for (const eng::LogLine& line : eng::capturedLog()) {
        if (line.priority == eng::LogPriority::Warning && line.text.find("start ping not sent") != std::string::npos) {
            ++refusals;
        }
    }
    EXPECT_EQ(refusals, 2u);
    expectKeyNowhere();
    EXPECT_TRUE(runUntilScreen("SceneLoading")) << "the splash goes on";
    plain.stop();
}

TEST_F(StartPings, ARedirectToPlainHttpIsNotFollowedSoTheKeyNeverTravelsInClear) {
    loopback::Server plain;
    ASSERT_TRUE(plain.start());
    plain.serve(kInstallPath, loopback::Response::text(200, "ok"));
    plain.serve(kOpenPath, loopback::Response::text(200, "ok"));
    // The same request, key and all, sent on to plain http.
    const std::string query = "?key=" + std::string(settings::kContentServerKey) + "&platform=android&package=" + kPackageName;
    content.script(kInstallPath, loopback::Behaviour::redirectTo(plain.baseUrl() + kInstallPath + query));
    content.script(kOpenPath, loopback::Behaviour::redirectTo(plain.baseUrl() + kOpenPath + query));
    ASSERT_TRUE(launch());
    ASSERT_TRUE(content.waitForRequests(kOpenPath, 1, kPingWait));
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
    EXPECT_TRUE(plain.requests().empty()) << "the plain-http server got the key";
    const auto requests = contentRequests();
    ASSERT_EQ(requests.size(), 2u);
    for (const eng::NetLogEntry& entry : requests) EXPECT_EQ(entry.outcome, eng::NetError::ProtocolRefused);
    expectKeyNowhere();
    plain.stop();
}

TEST_F(StartPings, TheRequestLogShowsThePingsWithTheirQueryValuesMasked) {
    ASSERT_TRUE(launch());
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kPingWait));
    const auto requests = contentRequests();
    ASSERT_EQ(requests.size(), 2u);
    // Compared with the key blanked, so that a failure cannot print it.
    const std::string masked = "?key=***&platform=***&package=***";
    EXPECT_EQ(withoutKey(requests[0].maskedUrl), content.baseUrl() + "/api/app_install" + masked);
    EXPECT_EQ(withoutKey(requests[1].maskedUrl), content.baseUrl() + "/api/app_open" + masked);
    expectKeyNowhere();
}

}  // namespace
}  // namespace splash_test
