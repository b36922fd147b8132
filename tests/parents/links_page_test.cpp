// The links page: each link button's call, the panels' random turning, and
// nothing after leaving.

#include "build_settings.h"
#include "parents_fixture.h"
#include "platform/menu/menu.h"
#include "screens/scene_setting.h"

namespace {

using LinksPage = ParentsTest;

// The menu's items in their order: close, site, e-mail, Facebook, Google+, Twitter.
std::vector<eng::MenuItem*> buttons(SceneSetting* page) {
    // The first child that is a Menu supplies the items, and its child order gives the indices
    // used in the tests. A child of another type leaves a null pointer at its index, so the items
    // after it keep theirs.
    for (const auto& child : page->getChildren()) {
        if (auto* menu = dynamic_cast<eng::Menu*>(child.get())) {
            std::vector<eng::MenuItem*> out;
            for (const auto& item : menu->getChildren()) out.push_back(dynamic_cast<eng::MenuItem*>(item.get()));
            return out;
        }
    }
    return {};
}

TEST_F(LinksPage, EachLinkButtonOpensItsPageEveryTimeAndThePageStays) {
    struct Case {
        size_t item;
        const char* url;        // opened in the browser, or
        const char* hostCall;   // handed to the host
    };
    const Case cases[] = {
        {1, settings::kMakerSiteUrl, nullptr},
        {2, nullptr, "CreativeWrapper.showMail"},
        {3, settings::kFacebookUrl, nullptr},
        {4, settings::kGooglePlusUrl, nullptr},
        {5, settings::kTwitterUrl, nullptr},
    };
    for (const Case& c : cases) {
        SceneSetting* page = open<SceneSetting>();
        ASSERT_NE(page, nullptr);
        const auto items = buttons(page);
        ASSERT_EQ(items.size(), 6u);
        // Pressing twice shows that a link does not lock the page as leaving does: both presses
        // must play the touch sound and open the address or reach the host, hence the counts of 2
        // below.
        for (int press = 0; press < 2; ++press) tapAt(centreOf(items[c.item]));
        game.step();
        EXPECT_EQ(played("sfx/touch"), 2) << c.item;
        if (c.url) {
            EXPECT_EQ(urlsOpened(), (std::vector<std::string>{c.url, c.url})) << c.item;
        } else {
            EXPECT_EQ(hostCallCount(c.hostCall), 2) << c.item;
        }
        EXPECT_EQ(game.screenClassName(), "SceneSetting");
    }
    EXPECT_EQ(std::string(settings::kMakerSiteUrl).rfind("http://", 0), 0u) << "the maker's site is a plain http address";
}

TEST_F(LinksPage, PanelsStartAtRandomAnglesAndTurnAtTheirOwnRandomSpeedWithTheirOrnaments) {
    SceneSetting* page = open<SceneSetting>();
    ASSERT_NE(page, nullptr);
    std::array<float, 3> start{};
    for (size_t i = 0; i < 3; ++i) start[i] = page->panels[i]->getRotation();
    game.runSeconds(1);
    for (size_t i = 0; i < 3; ++i) {
        // The difference relies on an angle that is not wrapped at 360: a start of 350 and a turn
        // of 45 must read 395, not 35. Ten ticks of 3 to 6 degrees give 30 to 60, and the extra 6
        // on either side allows for one tick more or less in the second.
        const float turned = page->panels[i]->getRotation() - start[i];
        EXPECT_GE(turned, 30 - 6) << i;  // 3 to 6 degrees every tenth of a second
        EXPECT_LE(turned, 60 + 6) << i;
        EXPECT_GE(start[i], 0);
        EXPECT_LE(start[i], 359);
        const eng::Node* ornament = page->panels[i]->getChildren().front().get();
        const eng::Size size = page->panels[i]->getContentSize();
        // The position is in the panel's own space, 70 points above its centre, so the ornament is
        // carried round as the panel turns.
        EXPECT_EQ(ornament->getPosition(), (eng::Vec2{size.width / 2, size.height / 2 + 70}));
    }
}

TEST_F(LinksPage, AfterCloseOrBackTheLinksDoNothingAndItGoesBackOnce) {
    SceneSetting* page = open<SceneSetting>();
    ASSERT_NE(page, nullptr);
    const auto items = buttons(page);
    const size_t before = transitions();
    // The back key comes first, so it takes the leave. The close item and the Facebook item tapped
    // after it must add no sound, address or transition.
    game.key(eng::kKeyBack);
    tapAt(centreOf(items[0]));
    tapAt(centreOf(items[3]));
    game.runSeconds(1);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_TRUE(urlsOpened().empty());
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(game.screenClassName(), "SceneKhususOrangTua");
}

}  // namespace
