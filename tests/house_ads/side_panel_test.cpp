// The side panel on the main menu, built from the cached feed.

#include "panels_fixture.h"

namespace houseads {
namespace {

// Opens the main menu over a feed chosen by the fixture, then checks the nodes, timings, pings and
// screen changes that result. Each fixture overrides feed(), and openMenu() has to come first,
// because strip(), stripButton() and iconButtons() look inside the menu it returns. Time passes
// through game.runSeconds() and stepFrames(), so the checks on delays are tied to the seconds run
// before them. The complete feed here puts an exit unit between two icons, the parameterised
// fixture swaps in complete and incomplete feeds, and the last one keeps the complete feed but
// changes the language.
class CompletePanel : public PanelTest {
protected:
    std::vector<FeedUnit> feed() const override { return {{1, "icon_a"}, {5, "exit_id"}, {7, "icon_c"}}; }
};

TEST_F(CompletePanel, StripIconButtonsInTheirPlacesAndOneViewPingPerIconUnitAtEachBuild) {
    SceneMenu* menu = openMenu();
    eng::LayerGradient* panel = strip(menu);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(panel->getOpacity(), 155);
    EXPECT_EQ(panel->getLocalZOrder(), 99);
    EXPECT_FLOAT_EQ(panel->getPositionX(), -static_cast<float>(CustomVar::jarakX));
    EXPECT_EQ(panel->getContentSize(), eng::Size(130, GlobalVar::winSize.height));
    EXPECT_EQ(panel->getStartColor(), (eng::Color4B{0, 0, 0, 255}));
    EXPECT_EQ(panel->getEndColor(), (eng::Color4B{102, 51, 51, 255}));

    eng::MenuItemSprite* more = stripButton(menu, "internal/PanelMoreGames.png");
    ASSERT_NE(more, nullptr);
    const eng::Size m = more->getContentSize();
    // Half the button's own size from the left and top edges: with the anchor in its middle, the
    // button sits flush in the upper left corner.
    EXPECT_EQ(more->getPosition(), eng::Vec2(m.width / 2, GlobalVar::winSize.height - m.height / 2));
    eng::MenuItemSprite* shop = stripButton(menu, "internal/store/menu/PanelToko.png");
    ASSERT_NE(shop, nullptr);
    // The x moves by twice jarakX: a jarakX of 10 would put the button at 984.
    EXPECT_EQ(shop->getPosition(), eng::Vec2(964 + 2.0f * CustomVar::jarakX, 605));

    // Units 1 and 7 are icons at n = 0 and n = 2: the exit unit between them leaves a place empty.
    const std::vector<eng::MenuItemSprite*> icons = iconButtons(menu);
    ASSERT_EQ(icons.size(), 2u);
    const float bh = icons[0]->getContentSize().height;
    // The lower edge of the more-games button, from which the icon column is measured downwards.
    const float top = more->getPositionY() - m.height / 2;
    EXPECT_EQ(icons[0]->getUserObject(), 1);
    EXPECT_EQ(icons[1]->getUserObject(), 7);
    EXPECT_EQ(icons[0]->getPosition(), eng::Vec2(65, top - bh / 2 - 32));
    // A place is one button height plus a gap of 32. With bh = 100 and top = 600, n = 0 stands at
    // 600 - 50 - 32 = 518 and n = 2 at 518 - 2 * 132 = 254, which leaves 386 empty for the exit
    // unit. The x of 65 is half the strip's width of 130.
    EXPECT_EQ(icons[1]->getPosition(), eng::Vec2(65, top - bh / 2 - 32 - 2 * (bh + 32)));
    EXPECT_EQ(picturesNamed(icons[1], TarvoInternalAds::getAdImagePath(7)), 2) << "normal and pressed";
    EXPECT_EQ(picturesNamed(panel, "internal/data/PanelGameAd.png"), 1);

    // They pop in at 0.18 + 0.1 n s and stand at full size 0.5 s later.
    game.runSeconds(0.35);
    // At 0.35 s the first icon, started at 0.18 s, is growing, while the one at n = 2 waits until
    // 0.38 s. The next check comes at 0.95 s, after its end at 0.88 s.
    EXPECT_GT(icons[0]->getScale(), 0.0f);
    EXPECT_FLOAT_EQ(icons[1]->getScale(), 0.0f);
    game.runSeconds(0.6);
    EXPECT_FLOAT_EQ(icons[1]->getScale(), 1.0f);

    ASSERT_TRUE(settle());
    EXPECT_EQ(viewPings(1), 1u);
    EXPECT_EQ(viewPings(7), 1u);
    EXPECT_EQ(viewPings(5), 0u) << "the side panel does not ask for exit units";
    // A second build in the same test: the ping counts add up, so one more ping per icon unit
    // makes 2.
    openMenu();
    ASSERT_TRUE(settle());
    EXPECT_EQ(viewPings(1), 2u);
    EXPECT_EQ(viewPings(7), 2u);

    // An icon button opens its own unit's click-through.
    menu = dynamic_cast<SceneMenu*>(game.screenLayer());
    game.runSeconds(1.0);
    iconButtons(menu)[1]->activate();
    // Index 1 is unit 7, not unit 1, so a button that took its unit from its place among the icons
    // would open the wrong address. The ASSERT keeps the next line from reading an empty log.
    ASSERT_EQ(eng::urlOpenLog().size(), 1u);
    EXPECT_EQ(eng::urlOpenLog()[0].url, server.url(clickPath(7)));
}

TEST_F(CompletePanel, MoreGamesAndShopFadeToTheirScreensWithoutASound) {
    const struct {
        const char* button;
        const char* screen;
    } cases[] = {{"internal/PanelMoreGames.png", "SceneMore"}, {"internal/store/menu/PanelToko.png", "SceneTokoTarvo"}};
    for (const auto& c : cases) {
        SceneMenu* menu = openMenu();
        game.runSeconds(1.0);
        // Counted after the menu is open, so that a transition made by opening it is not taken for
        // the button's.
        const size_t before = transitions();
        ASSERT_TRUE(eng::tapMenuItem(strip(menu), c.button)) << c.button;
        game.stepFrames(2);
        ASSERT_EQ(transitions(), before + 1) << c.button;
        const auto& fade = eng::Director::instance().transitionLog().back();
        EXPECT_EQ(fade.incomingLayerClass, c.screen);
        EXPECT_FLOAT_EQ(fade.duration, 0.25f);
        EXPECT_EQ(played("sfx/touch"), 0) << c.button;
        // Longer than the 0.25 s fade, so the first case's transition is over before the loop
        // opens the menu again.
        game.runSeconds(0.5);
    }
}

TEST_F(CompletePanel, TheShopItemsTakeTurnsWithTheirPictures) {
    SceneMenu* menu = openMenu();
    eng::MenuItemSprite* shop = stripButton(menu, "internal/store/menu/PanelToko.png");
    const eng::Node* normal = shop->getNormalImage();
    std::vector<eng::Sprite*> items;
    for (const auto& child : normal->getChildren()) {
        auto* sprite = dynamic_cast<eng::Sprite*>(child.get());
        // The picture name tells the items from the rest of the stall:
        // internal/store/menu/PanelTokoDepan.png has no "/Item" in it.
        if (sprite && sprite->getPictureName().find("/Item") != std::string::npos) items.push_back(sprite);
    }
    ASSERT_EQ(items.size(), 2u);
    EXPECT_NEAR(items[0]->getRotation(), -15, 1e-3);
    EXPECT_NEAR(items[1]->getRotation(), 15, 1e-3);
    // Anchored at the middle of the lower edge, an item tilts about its foot.
    EXPECT_EQ(items[0]->getAnchorPoint(), eng::Vec2(0.5f, 0));
    // Reads the names afresh at each call. The sprites collected above stay in place and change
    // their picture, so the two pointers serve for all three checks.
    const auto pictures = [&] {
        return std::vector<std::string>{items[0]->getPictureName(), items[1]->getPictureName()};
    };
    const std::string base = "internal/store/menu/";
    EXPECT_EQ(pictures(), (std::vector<std::string>{base + "ItemBajuB.png", base + "ItemBajuA.png"}));
    game.runSeconds(4.6);
    EXPECT_EQ(pictures(), (std::vector<std::string>{base + "ItemBukuA.png", base + "ItemBukuB.png"}));
    // Now 9.1 s after the first check: the clothes are back, but with A and B on the other sides
    // than at the start.
    game.runSeconds(4.5);
    EXPECT_EQ(pictures(), (std::vector<std::string>{base + "ItemBajuA.png", base + "ItemBajuB.png"}));
    EXPECT_NEAR(items[0]->getRotation(), -15, 1e-3) << "each wiggle comes back";
    EXPECT_EQ(picturesNamed(shop, base + "PanelTokoDepan.png"), 2);
}

// What makes the panel complete, and what an incomplete one shows.
struct Completeness {
    const char* what;
    std::vector<FeedUnit> units;
    bool complete;
    size_t icons;
};

class PanelCompleteness : public PanelTest, public ::testing::WithParamInterface<Completeness> {
protected:
    // The case's own units become the feed, so the body of the test is the same for all of them.
    std::vector<FeedUnit> feed() const override { return GetParam().units; }
};

TEST_P(PanelCompleteness, StripOpacityIconsPanelPictureAndTheSecondAdMark) {
    SceneMenu* menu = openMenu();
    const Completeness& c = GetParam();
    EXPECT_EQ(strip(menu)->getOpacity(), c.complete ? 155 : 0);
    EXPECT_EQ(iconButtons(menu).size(), c.icons);
    EXPECT_EQ(picturesNamed(strip(menu), "internal/data/PanelGameAd.png"), c.complete ? 1 : 0);
    // The small mark on both looks, and the corner mark while not complete.
    EXPECT_EQ(picturesNamed(stripButton(menu, "internal/PanelMoreGames.png"), "internal/AdColor.png"),
              c.complete ? 2 : 3);
    // Holds for incomplete panels too, where the strip's own opacity is 0.
    EXPECT_TRUE(stripButton(menu, "internal/store/menu/PanelToko.png")->isVisible());
}

// Taken together, the cases say that one icon without its picture hides the cached icon as well,
// that an empty feed is not complete, and that an exit unit without its picture does not count
// against the panel.
INSTANTIATE_TEST_SUITE_P(
    Feeds, PanelCompleteness,
    ::testing::Values(Completeness{"all icons cached", {{1, "icon_a"}, {2, "icon_b"}}, true, 2},
                      Completeness{"one icon missing", {{1, "icon_a"}, {2, "icon_b", false}}, false, 0},
                      Completeness{"no units", {}, false, 0},
                      Completeness{"only an exit unit, not cached", {{5, "exit_id", false}}, true, 0}),
    [](const auto& test) {
        std::string name = test.param.what;
        // GoogleTest refuses spaces and commas in a test name: "no units" becomes "no_units". The
        // cast is needed because isalnum is undefined for a negative char.
        for (char& ch : name) ch = std::isalnum(static_cast<unsigned char>(ch)) ? ch : '_';
        return name;
    });

class EnglishPanel : public CompletePanel {
protected:
    int language() const override { return GlobalVar::kLanguageEnglish; }
};

TEST_F(EnglishPanel, TheShopFrontIsTheEnglishOne) {
    SceneMenu* menu = openMenu();
    eng::MenuItemSprite* shop = stripButton(menu, "internal/store/menu/PanelToko.png");
    EXPECT_EQ(picturesNamed(shop, "internal/store/menu/EN_PanelTokoDepan.png"), 2);
    // The full path is compared, so the EN_ picture does not count here; both looks must have
    // changed.
    EXPECT_EQ(picturesNamed(shop, "internal/store/menu/PanelTokoDepan.png"), 0);
}

}  // namespace
}  // namespace houseads
