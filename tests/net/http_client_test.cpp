#include <gtest/gtest.h>

#include <atomic>

#include "fault_cases.h"
#include "net_fixture.h"
#include "platform/base/game_names.h"
#include "platform/net/downloader.h"
#include "platform/net/http_client.h"

namespace nettest {
namespace {

using eng::HttpClient;
using eng::HttpResponse;
using eng::NetError;

struct Delivery {
    std::string name;
    HttpResponse response;
    std::thread::id thread;
    std::chrono::steady_clock::duration elapsed;
};

using HttpClientTest = NetTest;

TEST_F(HttpClientTest, RequestsAndDownloadsCarryTheGamesUserAgent) {
    server.serve("/page", loopback::Response::text(200, "ok"));
    server.serve("/file", loopback::Response::text(200, "bytes"));
    HttpClient::shared().get(server.url("/page"));
    auto downloader = eng::Downloader::create();
    downloader->startDownload({server.url("/file"), path("file"), "file"}, nullptr);
    ASSERT_TRUE(eng::waitUntilNetworkIdle(kEndBound));
    const auto requests = server.requests();
    ASSERT_EQ(requests.size(), 2u);
    for (const loopback::Request& request : requests) {
        EXPECT_EQ(request.headers.at("user-agent"), eng::gameNames().userAgent) << request.path;
    }
    EXPECT_EQ(eng::gameNames().userAgent.rfind("TovikaSayur/", 0), 0u);
}

TEST_F(HttpClientTest, EveryFaultEndsOnceWithItsOwnErrorWithinTheTimeouts) {
    const std::vector<FaultCase> cases = faultCases();
    prepareFaults(server, cases);
    Mailbox<Delivery> deliveries;
    const auto started = std::chrono::steady_clock::now();
    for (const FaultCase& fault : cases) {
        HttpClient::shared().get(faultUrl(server, fault), [&deliveries, name = fault.name, started](const HttpResponse& r) {
            deliveries.put({name, r, std::this_thread::get_id(), std::chrono::steady_clock::now() - started});
        });
    }
    ASSERT_TRUE(HttpClient::shared().waitUntilIdle(kEndBound));
    ASSERT_EQ(deliveries.items().size(), cases.size());
    for (const FaultCase& fault : cases) {
        SCOPED_TRACE(fault.name);
        int calls = 0;
        for (const Delivery& d : deliveries.items()) {
            if (d.name != fault.name) continue;
            ++calls;
            EXPECT_EQ(d.response.error, fault.expected)
                << eng::netErrorName(d.response.error) << ": " << d.response.message;
            EXPECT_FALSE(d.response.succeeded());
            EXPECT_FALSE(d.response.message.empty());
            if (fault.expectedStatus >= 0) {
                EXPECT_EQ(d.response.status, fault.expectedStatus);
            }
            // Nothing partial reaches the handler.
            if (fault.expected != NetError::BadStatus) {
                EXPECT_TRUE(d.response.body.empty());
            }
            EXPECT_NE(d.thread, std::this_thread::get_id());
            EXPECT_LE(d.elapsed, kEndBound);
        }
        EXPECT_EQ(calls, 1);
    }
    EXPECT_EQ(HttpClient::shared().inFlight(), 0);
}

TEST_F(HttpClientTest, CompleteAnswersSucceedWithTheWholeBody) {
    struct Case {
        std::string name;
        loopback::Behaviour behaviour;
        std::string body;
    };
    const std::string pattern = loopback::patternBytes(30000);
    const std::vector<Case> cases = {
        {"plain", {}, pattern},
        {"shortDelay", loopback::Behaviour::delayed(200ms), pattern},
        {"fastDrip", loopback::Behaviour::slowDrip(4096, 5ms), pattern},
        {"fiveRedirects", loopback::Behaviour::redirectChain(5, "/bytes/777"), loopback::patternBytes(777)},
        {"noContent", loopback::Behaviour::answerStatus(204, ""), ""},
    };
    Mailbox<std::pair<std::string, HttpResponse>> answers;
    for (const Case& c : cases) {
        server.serve("/ok/" + c.name, loopback::Response::text(200, pattern));
        server.script("/ok/" + c.name, c.behaviour);
        HttpClient::shared().get(server.url("/ok/" + c.name), [&answers, name = c.name](const HttpResponse& r) {
            answers.put({name, r});
        });
    }
    ASSERT_TRUE(answers.waitForCount(cases.size(), kEndBound));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (const auto& [name, response] : answers.items()) {
            if (name != c.name) continue;
            EXPECT_TRUE(response.succeeded()) << eng::netErrorName(response.error) << ": " << response.message;
            EXPECT_EQ(response.body, c.body);
            EXPECT_TRUE(response.message.empty());
        }
    }
}

TEST_F(HttpClientTest, RequestWithoutHandlerIsSentAndForgotten) {
    server.serve("/ping", loopback::Response::json("{\"status\":\"ok\"}"));
    eng::NetLog::clear();
    HttpClient::shared().get(server.url("/ping?n=1"));
    EXPECT_TRUE(server.waitForRequests("/ping", 1, 5s));
    ASSERT_TRUE(HttpClient::shared().waitUntilIdle(kEndBound));
    const auto log = HttpClient::requestLog();
    ASSERT_EQ(log.size(), 1u);
    EXPECT_TRUE(log[0].ended);
    EXPECT_EQ(log[0].outcome, NetError::Success);
    EXPECT_EQ(log[0].status, 200);
    EXPECT_EQ(log[0].method, "GET");
}

TEST_F(HttpClientTest, SendingNeverWaitsForTheHandlerAndCountsUntilItReturns) {
    server.serve("/slow-handler", loopback::Response::text(200, "body"));
    Gate gate;
    std::atomic<bool> sendReturned{false};
    Mailbox<bool> sawSendReturned;
    HttpClient::shared().get(server.url("/slow-handler"), [&](const HttpResponse&) {
        gate.waitOpen();
        sawSendReturned.put(sendReturned.load());
    });
    sendReturned = true;
    EXPECT_EQ(HttpClient::shared().inFlight(), 1);
    EXPECT_FALSE(HttpClient::shared().waitUntilIdle(300ms)) << "idle while a handler was still to return";
    gate.open();
    ASSERT_TRUE(sawSendReturned.waitForCount(1));
    EXPECT_TRUE(sawSendReturned.items()[0]);
    EXPECT_TRUE(HttpClient::shared().waitUntilIdle(kEndBound));
    EXPECT_EQ(HttpClient::shared().inFlight(), 0);
}

TEST_F(HttpClientTest, BlockingFetchGivesTheBodyOrTheFailure) {
    server.serve("/answer", loopback::Response::json("{\"items\":[]}"));
    server.script("/missing", loopback::Behaviour::answerStatus(404, "no"));
    const HttpResponse ok = HttpClient::shared().getAndWait(server.url("/answer"));
    EXPECT_TRUE(ok.succeeded());
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.body, "{\"items\":[]}");
    const HttpResponse missing = HttpClient::shared().getAndWait(server.url("/missing"));
    EXPECT_EQ(missing.error, NetError::BadStatus);
    EXPECT_EQ(missing.status, 404);
    const HttpResponse refused = HttpClient::shared().getAndWait("gopher://127.0.0.1/x");
    EXPECT_EQ(refused.error, NetError::ProtocolRefused);
}

TEST_F(HttpClientTest, ConnectTimeoutEndsAnUnansweredConnection) {
    UnansweredListener listener;
    Mailbox<HttpResponse> answers;
    const auto started = std::chrono::steady_clock::now();
    HttpClient::shared().get("http://127.0.0.1:" + std::to_string(listener.port()) + "/",
                             [&](const HttpResponse& r) { answers.put(r); });
    ASSERT_TRUE(answers.waitForCount(1, kEndBound));
    EXPECT_EQ(answers.items()[0].error, NetError::TimedOut) << answers.items()[0].message;
    EXPECT_LE(std::chrono::steady_clock::now() - started, testLimits().connectTimeout + 2s);
}

}  // namespace
}  // namespace nettest
