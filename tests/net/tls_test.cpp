#include <gtest/gtest.h>

#include "net_fixture.h"
#include "platform/net/downloader.h"
#include "platform/net/http_client.h"

namespace nettest {
namespace {

using eng::HttpClient;
using eng::NetError;

loopback::ServerOptions httpsFor(std::vector<std::string> names) {
    loopback::ServerOptions options;
    options.scheme = loopback::Scheme::Https;
    options.certificateNames = std::move(names);
    return options;
}

class SelfSignedHttpsTest : public NetTest {
protected:
    SelfSignedHttpsTest() : NetTest(httpsFor({"127.0.0.1", "localhost"})) {}

    void trustServerCertificate() {
        writeFile(path("trusted.pem"), server.certificatePem());
        eng::NetLimits limits = testLimits();
        limits.trustedCertificatesFile = path("trusted.pem");
        eng::setNetLimits(limits);
    }
};

TEST_F(SelfSignedHttpsTest, UnknownCertificateIsRefusedByClientAndDownloader) {
    server.serve("/secret.json", loopback::Response::json("{}"));
    const eng::HttpResponse response = HttpClient::shared().getAndWait(server.url("/secret.json"));
    EXPECT_EQ(response.error, NetError::TlsRefused) << response.message;
    EXPECT_TRUE(response.body.empty());

    auto downloader = eng::Downloader::create();
    Mailbox<eng::DownloadFailure> failures;
    downloader->startDownload({server.url("/secret.json"), path("ad.json"), "ad.json"}, nullptr,
                              [&](const eng::DownloadTask&, const eng::DownloadFailure& f) { failures.put(f); });
    ASSERT_TRUE(failures.waitForCount(1, kEndBound));
    EXPECT_EQ(failures.items()[0].error, NetError::TlsRefused);
    EXPECT_TRUE(filesIn(folder).empty());
    EXPECT_EQ(server.requestCount("/secret.json"), 0u) << "no request may pass an unverified handshake";
}

// The refusal above comes from verification, not from TLS that does not work at all.
TEST_F(SelfSignedHttpsTest, SameServerIsAcceptedOnceItsCertificateIsTrusted) {
    server.serve("/secret.json", loopback::Response::json("{\"ok\":1}"));
    trustServerCertificate();
    const eng::HttpResponse response = HttpClient::shared().getAndWait(server.url("/secret.json"));
    EXPECT_TRUE(response.succeeded()) << eng::netErrorName(response.error) << ": " << response.message;
    EXPECT_EQ(response.body, "{\"ok\":1}");
}

TEST_F(SelfSignedHttpsTest, RedirectToAnotherSchemeIsRefusedOverHttpsToo) {
    trustServerCertificate();
    server.script("/to-ftp", loopback::Behaviour::redirectTo("ftp://127.0.0.1/file"));
    const eng::HttpResponse response = HttpClient::shared().getAndWait(server.url("/to-ftp"));
    EXPECT_EQ(response.error, NetError::ProtocolRefused) << response.message;
}

class WrongHostHttpsTest : public NetTest {
protected:
    WrongHostHttpsTest() : NetTest(httpsFor({"localhost"})) {}
};

TEST_F(WrongHostHttpsTest, TrustedCertificateForAnotherHostIsRefused) {
    server.serve("/x", loopback::Response::text(200, "x"));
    writeFile(path("trusted.pem"), server.certificatePem());
    eng::NetLimits limits = testLimits();
    limits.trustedCertificatesFile = path("trusted.pem");
    eng::setNetLimits(limits);
    const eng::HttpResponse viaAddress = HttpClient::shared().getAndWait(server.url("/x"));  // 127.0.0.1
    EXPECT_EQ(viaAddress.error, NetError::TlsRefused) << viaAddress.message;
}

}  // namespace
}  // namespace nettest
