// The promotion screen: its pictures, buttons and price by language, where
// everything stands on a wide window, the floating title and the pulsing
// shop button, the shop's store link, and the two ways back.

#include <functional>
#include <string>

#include "build_settings.h"
#include "core/global_var.h"
#include "platform/label/label.h"
#include "platform/menu/menu.h"
#include "platform/sprite/sprite.h"
#include "screens/scene_promo.h"
#include "screens/scene_toko_tarvo.h"
#include "web_pages_fixture.h"

namespace {

// Without the extension, because records::played adds it before comparing.
constexpr const char* kTouch = "sfx/touch";

std::string promoFile(const std::string& name) { return std::string(ScenePromo::kFolder) + name; }

// The layer's sprites of promotion pictures, in the order they were added.
std::vector<const eng::Sprite*> pictures(const ScenePromo* promo) {
    std::vector<const eng::Sprite*> found;
    for (const eng::Ptr<eng::Node>& child : promo->getChildren()) {
        // Looks at direct children only, so the badge inside the shop button is not among the
        // pictures.
        if (const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get())) found.push_back(sprite);
    }
    return found;
}

class Promo : public WebPagesTest {
protected:
    ScenePromo* openWithLanguage(int language) {
        // Stored before the screen opens, because the pictures and the price are expected to
        // follow it from the start.
        eng::KeyValueStore::shared().setInt("userLanguage", language);
        return open<ScenePromo>();
    }
};

TEST_F(Promo, PicturesButtonsAndPriceFollowTheStoredLanguage) {
    // Language 2 shares the unprefixed pictures and the price format of language 0; only 1
    // differs.
    const struct {
        int language;
        const char* prefix;  // of the four pictures and two buttons with variants
        const char* price;
    } cases[] = {{0, "", "Rp 90.000"}, {1, "EN_", "IDR 90,000"}, {2, "", "Rp 90.000"}};
    for (const auto& c : cases) {
        ScenePromo* promo = openWithLanguage(c.language);
        ASSERT_NE(promo, nullptr);
        const std::string p = c.prefix;
        // The order counts, since it is the order of adding. The tests below pick pictures by
        // their place in this list: 0 is the coloured foreground, 6 the web text and 7 the game
        // title.
        const std::vector<std::string> expected = {
            promoFile("FGPromoSetColor.png"), promoFile("OrnamenPromo.png"),     promoFile("PanelGarisHarga.png"),
            promoFile("PanelKode.png"),       promoFile(p + "TextPromoA.png"),   promoFile(p + "TextPromoB.png"),
            promoFile("TextPromoWeb.png"),    promoFile(p + "TitleGame.png"),    promoFile(p + "TitlePromo.png"),
        };
        std::vector<std::string> shown;
        for (const eng::Sprite* sprite : pictures(promo)) shown.push_back(sprite->getPictureName());
        EXPECT_EQ(shown, expected) << c.language;
        EXPECT_EQ(promo->buttonShop->getPictureName(), promoFile(p + "ButtonBelanja.png")) << c.language;
        EXPECT_EQ(promo->buttonBack->getPictureName(), promoFile(p + "ButtonKembali.png")) << c.language;
        EXPECT_EQ(promo->priceLabel->getString(), c.price) << c.language;
        EXPECT_EQ(promo->codeLabel->getString(), settings::kDiscountCode);
        // On an empty list `at` throws, which fails the test instead of reading past the end.
        EXPECT_EQ(records::hostCallsOf("logScreen").at(0).arguments.at(0), eng::HostValue(std::string("ScenePromo")));
    }
}

TEST_F(Promo, EverythingButTheBackButtonMovesWithTheMargins) {
    ScenePromo* promo = openWithLanguage(0);
    ASSERT_NE(promo, nullptr);
    // The margins added to the design positions. The back button's expected position leaves them
    // out.
    const eng::Vec2 r = GlobalVar::relativeSize;
    // With margins of zero, a position that ignored them would pass as well.
    ASSERT_GT(r.x, 100) << "a wide window";
    EXPECT_EQ(promo->getPositionX(), 0) << "the layer is not shifted";
    const std::vector<const eng::Sprite*> shown = pictures(promo);
    // Must hold before the loop, which reads `at` by the same index.
    ASSERT_EQ(shown.size(), 9u);
    const eng::Vec2 at[] = {{760, 384}, {211, 251}, {321, 383}, {759, 235}, {759, 295},
                            {759, 117}, {759, 134}, {775, 548}, {284, 571}};
    for (size_t i = 0; i < shown.size(); ++i) {
        // The game title has begun to float in the first frame.
        EXPECT_NEAR(shown[i]->getPositionX(), at[i].x + r.x, 0.01f) << shown[i]->getPictureName();
        // The height gets a tolerance of 1 because the title is already moving; sideways nothing
        // moves, so 0.01 is enough.
        EXPECT_NEAR(shown[i]->getPositionY(), at[i].y + r.y, 1) << shown[i]->getPictureName();
        EXPECT_EQ(shown[i]->getLocalZOrder(), 0);
    }
    EXPECT_EQ(shown[0]->getColor(), eng::Color3B(0, 173, 249));
    EXPECT_EQ(shown[6]->getColor(), eng::Color3B(255, 232, 0));
    // The title's drawn width is its own width times its scale, so this holds whatever size the
    // picture file has.
    EXPECT_FLOAT_EQ(shown[7]->getContentSize().width * shown[7]->getScale(), 400);

    EXPECT_EQ(promo->codeLabel->getPosition(), eng::Vec2(758, 234) + r);
    EXPECT_EQ(promo->codeLabel->getColor(), eng::Color3B(63, 33, 33));
    EXPECT_FLOAT_EQ(promo->codeLabel->getFontSize(), 40);
    EXPECT_EQ(promo->priceLabel->getPosition(), eng::Vec2(330, 420) + r);
    EXPECT_EQ(promo->priceLabel->getColor(), eng::Color3B(0, 173, 249));
    EXPECT_FLOAT_EQ(promo->priceLabel->getFontSize(), 50);
    EXPECT_EQ(promo->priceLabel->getFontFile(), promoFile("DEBUSSY.TTF"));

    EXPECT_EQ(promo->buttonShop->getPosition(), eng::Vec2(236, 66) + r);
    EXPECT_EQ(promo->buttonBack->getPosition(), eng::Vec2(80, 727));
    // The shop button's parent stands at 1 and the pictures at 0, so the button is drawn over
    // them.
    EXPECT_EQ(promo->buttonShop->getParent()->getLocalZOrder(), 1);
    // The badge's scaled top-right corner on the shop button's.
    const eng::Node* badge = nullptr;
    for (const eng::Ptr<eng::Node>& child : promo->buttonShop->getChildren()) {
        // Found by picture name, so other children of the button do not disturb the search.
        if (const auto* s = dynamic_cast<const eng::Sprite*>(child.get()); s && s->getPictureName() == "internal/AdColor.png") {
            badge = s;
        }
    }
    ASSERT_NE(badge, nullptr);
    // The box already includes the badge's scale and is compared with the button's own size, so
    // both are in the button's coordinates.
    const eng::Rect box = badge->getBoundingBox();
    EXPECT_FLOAT_EQ(box.maxX(), promo->buttonShop->getContentSize().width);
    EXPECT_FLOAT_EQ(box.maxY(), promo->buttonShop->getContentSize().height);
    EXPECT_FLOAT_EQ(badge->getScale(), 0.75f);
}

TEST_F(Promo, TheTitleFloatsAndTheShopButtonPulses) {
    ScenePromo* promo = openWithLanguage(0);
    ASSERT_NE(promo, nullptr);
    const eng::Sprite* title = pictures(promo)[7];
    // The title's resting height: 548 in the design, plus the margin.
    const float top = GlobalVar::relativeSize.y + 548;
    // The pulse began one frame after the screen was made.
    const double frame = 1.0 / 60;
    // The button shrinks to 0.9 in 0.75 seconds and is back at full size after another 0.75. The
    // extra frame makes up for the later start.
    game.runSeconds(0.75 + frame);
    EXPECT_NEAR(promo->buttonShop->getScale(), 0.9f, 0.005f);
    game.runSeconds(0.75);
    EXPECT_NEAR(promo->buttonShop->getScale(), 1.0f, 0.005f);
    game.runSeconds(0.25);
    // By now 0.75 + 0.75 + 0.25 = 1.75 seconds have passed and the title is at its lowest, 40
    // below the start. Another 1.75 seconds bring it back up.
    EXPECT_NEAR(title->getPositionY(), top - 40, 1);  // a frame moves it 0.76
    game.runSeconds(1.75);
    EXPECT_NEAR(title->getPositionY(), top, 1);
}

TEST_F(Promo, TheShopButtonOpensTheStoreLinkEachTimeAndTheScreenStays) {
    ScenePromo* promo = openWithLanguage(0);
    ASSERT_NE(promo, nullptr);
    // Tapped twice to show that the button still works after its first use.
    tapButton(promo->buttonShop);
    tapButton(promo->buttonShop);
    const std::string link = eng::ServerAddresses::baseUrl("platform-server") + "/v1/redirect/qz/" + kPackage;
    EXPECT_EQ(openedUrls(), (std::vector<std::string>{link, link}));
    EXPECT_EQ(played(kTouch), 2);
    // Gives a change of screen time to show itself, had the taps started one.
    game.runSeconds(1);
    EXPECT_EQ(game.screenClassName(), "ScenePromo");
}

TEST_F(Promo, ThePackageNameCannotChangeTheStoreLinksPath) {
    // Set before either screen opens, so the answer is in place whenever the name is asked for.
    host.setAnswer(HostClass::kCreativeWrapper, "getPackageName", "()Ljava/lang/String;", std::string("a/../b?c#d"));
    ScenePromo* promo = openWithLanguage(0);
    ASSERT_NE(promo, nullptr);
    tapButton(promo->buttonShop);
    // The slashes, the question mark and the hash are escaped, so the name stays one path segment:
    // "a/../b?c#d" becomes "a%2F..%2Fb%3Fc%23d". Unescaped, the question mark would begin a query
    // and the slashes would add path steps.
    EXPECT_EQ(openedUrls(), std::vector<std::string>{eng::ServerAddresses::baseUrl("platform-server") +
                                                     "/v1/redirect/qz/a%2F..%2Fb%3Fc%23d"});
    SceneTokoTarvo* toko = open<SceneTokoTarvo>();
    ASSERT_NE(toko, nullptr);
    // The shop screen builds its address separately and must escape the name in the same way.
    EXPECT_EQ(toko->storeAddress, servers.baseUrl(loopback::Service::StorePage) + "/a%2F..%2Fb%3Fc%23d/android");
}

TEST_F(Promo, TheBackButtonLeavesWithTheTouchSoundAndTheBackKeySilently) {
    const struct {
        const char* name;
        std::function<void(ScenePromo*)> leave;
        int touches;
    } cases[] = {
        {"back button", [this](ScenePromo* p) { tapButton(p->buttonBack); }, 1},
        {"back key", [this](ScenePromo*) {
             game.key(eng::kKeyBack);
             game.step();
         }, 0},
        {"both in one frame", [this](ScenePromo* p) { buttonAndBackKeyTogether(p->buttonBack); }, 1},
    };
    for (const auto& c : cases) {
        // The case before ended on the menu, so the screen is opened again each time.
        ScenePromo* promo = openWithLanguage(0);
        ASSERT_NE(promo, nullptr);
        const size_t before = transitions();
        c.leave(promo);
        // Pressing both in one frame must also start just one transition, with one touch sound
        // from the button.
        ASSERT_EQ(transitions(), before + 1) << c.name;
        EXPECT_EQ(lastTransition().incomingLayerClass, "SceneMenu") << c.name;
        EXPECT_FLOAT_EQ(lastTransition().duration, 0.25f) << c.name;
        EXPECT_EQ(played(kTouch), c.touches) << c.name;
        // Twice the 0.25 seconds of the transition, so the menu is on show by itself afterwards.
        game.runSeconds(0.5);
        EXPECT_EQ(game.screenClassName(), "SceneMenu") << c.name;
        // One record is the promotion screen's and one the menu's; a second menu would add a
        // third.
        EXPECT_EQ(records::hostCallsOf("logScreen").size(), 2u) << c.name << ": one menu";
    }
}

}  // namespace
