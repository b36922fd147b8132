#pragma once
// A main menu over a house-ads feed from a loopback platform server: the
// launch fetches the feed and its pictures, then a menu is built on them.

#include <string>
#include <vector>

#include "../menu/menu_fixture.h"
#include "core/game_servers.h"
#include "harness/menu_test_hooks.h"
#include "house_ads_fixture.h"
#include "platform/input/event_dispatcher.h"
#include "platform/menu/menu.h"
#include "platform/net/server_addresses.h"
#include "platform/scene/layer.h"
#include "platform/system/url_opener.h"

namespace houseads {

struct FeedUnit {
    int id;
    const char* name;
    bool cached = true;  // its picture is served
    int clickable = 1;
};

class PanelTest : public MenuTest {
protected:
    // The feed the launch fetches; set it before SetUp runs.
    virtual std::vector<FeedUnit> feed() const { return {{1, "icon_a"}, {2, "icon_b"}}; }
    virtual int language() const { return 0; }

    void beforeLaunch() override {
        eng::setNetLimits(nettest::testLimits());
        std::string error;
        ASSERT_TRUE(server.start(&error)) << error;
        ASSERT_TRUE(eng::ServerAddresses::setOverride(serverName(GameServer::PlatformServer), server.baseUrl()));
        std::string units;
        for (const FeedUnit& u : feed()) {
            if (!units.empty()) units += ",";
            units += "{\"id_unit\": " + std::to_string(u.id) + ", \"name_unit\": \"" + u.name +
                     "\", \"clickable\": " + std::to_string(u.clickable) + ", \"url_image\": \"" +
                     server.url(picturePath(u.id)) + "\"}";
            if (u.cached) server.serve(picturePath(u.id), loopback::Response::png(picture(96, u.id)));
        }
        server.serve(kFeedPath, loopback::Response::json("{\"ads\": [" + units + "]}"));
        host.setAnswer(HostClass::kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", std::string(kPackage));
    }

    void SetUp() override {
        MenuTest::SetUp();
        ASSERT_TRUE(TarvoInternalAds::waitUntilSettled(15s));
        GlobalVar::setLanguage(language());  // the menu reads it from the store
        server.clearRequests();
        eng::clearUrlOpenLog();
    }

    void TearDown() override {
        MenuTest::TearDown();
        server.stop();
        eng::resetNetLimits();
    }

    static eng::LayerGradient* strip(SceneMenu* menu) {
        return dynamic_cast<eng::LayerGradient*>(menu->getChildByName("LAYER_MORE"));
    }
    static eng::Menu* stripMenu(SceneMenu* menu) {
        for (const auto& child : strip(menu)->getChildren()) {
            if (auto* m = dynamic_cast<eng::Menu*>(child.get())) return m;
        }
        return nullptr;
    }
    // The icon-unit buttons of the panel, in order, with the unit id each carries.
    static std::vector<eng::MenuItemSprite*> iconButtons(SceneMenu* menu) {
        std::vector<eng::MenuItemSprite*> out;
        for (const auto& child : stripMenu(menu)->getChildren()) {
            auto* item = dynamic_cast<eng::MenuItemSprite*>(child.get());
            if (item && item->getPictureName() == "internal/PanelIconAds.png") out.push_back(item);
        }
        return out;
    }
    static eng::MenuItemSprite* stripButton(SceneMenu* menu, const std::string& picture) {
        return dynamic_cast<eng::MenuItemSprite*>(eng::findMenuItem(strip(menu), picture));
    }
    // Pictures on a node's normal look (or the node itself), by file.
    static int picturesNamed(const eng::Node* node, const std::string& picture) {
        int n = 0;
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(node)) n += sprite->getPictureName() == picture;
        for (const auto& child : node->getChildren()) n += picturesNamed(child.get(), picture);
        return n;
    }

    size_t viewPings(int id) const { return server.requestCount(viewPath(id)); }
    bool settle() const { return TarvoInternalAds::waitUntilSettled(15s); }

    void back() {
        game.key(eng::kKeyBack);
        game.step();
    }

    loopback::Server server;
};

}  // namespace houseads
