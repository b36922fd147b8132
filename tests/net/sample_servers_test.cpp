#include <gtest/gtest.h>
#include <rapidjson/document.h>

#include "net_fixture.h"
#include "platform/net/downloader.h"
#include "platform/net/http_client.h"
#include "core/game_servers.h"
#include "platform/net/server_addresses.h"
#include "tools/loopback/sample_servers.h"

namespace nettest {
namespace {

using eng::HttpClient;
using eng::ServerAddresses;
using loopback::SampleServers;

class SampleServersTest : public NetTest {
protected:
    void SetUp() override {
        NetTest::SetUp();
        std::string error;
        ASSERT_TRUE(samples.start(&error)) << error;
        for (const auto& [name, url] : samples.baseUrls()) {
            ASSERT_TRUE(ServerAddresses::applyArgument(name + "=" + url, &error)) << error;
        }
    }
    void TearDown() override {
        NetTest::TearDown();
        samples.stop();
        ServerAddresses::clearOverrides();
    }

    static rapidjson::Document parsed(const std::string& text) {
        rapidjson::Document document;
        document.Parse(text.c_str());
        return document;
    }

    SampleServers samples;
};

bool isPng(const std::string& bytes) { return bytes.rfind("\x89PNG\r\n\x1a\n", 0) == 0; }

TEST_F(SampleServersTest, EveryServiceNameIsOneTheGameKnows) {
    for (const auto& [name, url] : samples.baseUrls()) {
        EXPECT_TRUE(ServerAddresses::isKnown(name)) << name;
        EXPECT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
    }
}

TEST_F(SampleServersTest, HouseAdsFeedListsUnitsWhosePicturesDownload) {
    const auto feed = HttpClient::shared().getAndWait(
        serverUrl(GameServer::PlatformServer, "/cross/v1/ads_request/com.tarvostudio.tovikasayur/android"));
    ASSERT_TRUE(feed.succeeded()) << feed.message;
    const rapidjson::Document document = parsed(feed.body);
    ASSERT_TRUE(document.IsObject());
    for (const char* key : {"title_id", "title_en", "desc_id", "desc_en"}) EXPECT_TRUE(document[key].IsString()) << key;
    ASSERT_TRUE(document["ads"].IsArray());
    ASSERT_EQ(document["ads"].Size(), static_cast<unsigned>(loopback::kSampleUnitCount));

    auto downloader = eng::Downloader::create();
    Mailbox<bool> pictures;
    for (const auto& unit : document["ads"].GetArray()) {
        ASSERT_TRUE(unit["id_unit"].IsInt());
        ASSERT_TRUE(unit["name_unit"].IsString());
        ASSERT_TRUE(unit["clickable"].IsInt());
        const std::string id = std::to_string(unit["id_unit"].GetInt());
        const std::string target = path("internal/unit" + id + "_ads.png");
        downloader->startDownload({unit["url_image"].GetString(), target, "unit" + id + "_ads.png"},
                                  [&pictures, target](const eng::DownloadTask&) { pictures.put(isPng(readFile(target))); },
                                  [&pictures](const eng::DownloadTask&, const eng::DownloadFailure&) { pictures.put(false); });
    }
    ASSERT_TRUE(pictures.waitForCount(loopback::kSampleUnitCount, kEndBound));
    for (bool ok : pictures.items()) EXPECT_TRUE(ok);

    HttpClient::shared().get(serverUrl(GameServer::PlatformServer, "/cross/v1/ads_view/5/com.x/android"));
    EXPECT_TRUE(samples.server(loopback::Service::PlatformServer).waitForRequests("/cross/v1/ads_view/5/com.x/android", 1, 5s));
}

TEST_F(SampleServersTest, NativeAdResponseHasEveryFieldAndItsIconDownloads) {
    const auto ad = HttpClient::shared().getAndWait(serverUrl(GameServer::NativeAdNetwork, "/ad?adspot_id=PLACEHOLDR0&ad_type=5&audience_id_type=3&os=android&number=1"));
    ASSERT_TRUE(ad.succeeded()) << ad.message;
    const rapidjson::Document document = parsed(ad.body);
    ASSERT_TRUE(document.IsObject() && document["items"].IsArray() && document["items"].Size() == 1);
    const auto& item = document["items"][0];
    for (const char* key : {"creative_url", "imp_url", "click_url", "title", "displayed_advertiser"}) {
        EXPECT_TRUE(item.HasMember(key) && item[key].IsString()) << key;
    }
    const auto icon = HttpClient::shared().getAndWait(item["creative_url"].GetString());
    EXPECT_TRUE(icon.succeeded() && isPng(icon.body));
    EXPECT_TRUE(HttpClient::shared().getAndWait(item["imp_url"].GetString()).succeeded());
}

TEST_F(SampleServersTest, GeolocationPingsAndPagesAnswer) {
    const auto location = HttpClient::shared().getAndWait(serverUrl(GameServer::GeolocationService, "/json/"));
    ASSERT_TRUE(location.succeeded());
    const rapidjson::Document document = parsed(location.body);
    ASSERT_TRUE(document.IsObject() && document["country"].IsString());

    const std::string key = "0123456789abcdef0123456789abcdef";
    EXPECT_TRUE(HttpClient::shared()
                    .getAndWait(serverUrl(GameServer::ContentServer,
                                                     "/api/app_install?key=" + key + "&platform=android&package=p"))
                    .succeeded());
    EXPECT_EQ(HttpClient::shared()
                  .getAndWait(serverUrl(GameServer::ContentServer, "/api/app_open?key=NOT-A-KEY"))
                  .status,
              401);
    EXPECT_TRUE(HttpClient::shared()
                    .getAndWait(serverUrl(GameServer::StorePage, "/com.tarvostudio.tovikasayur/android"))
                    .succeeded());
    const auto apps = HttpClient::shared().getAndWait(serverUrl(GameServer::AppsPage, "/brand/tovika"));
    ASSERT_TRUE(apps.succeeded());
    EXPECT_NE(apps.body.find("gameview:exit"), std::string::npos);
}

}  // namespace
}  // namespace nettest
