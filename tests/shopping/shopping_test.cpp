// The shopping screen on the simulated clock: the opening, the orders, a
// game of ten deliveries to the result, drops that fly back, Pudo, leaving.

#include <set>

#include "core/tarvo_audio.h"
#include "platform/store/key_value_store.h"
#include "shopping_fixture.h"

namespace {

TEST_F(ShoppingTest, OpensFrozenCountsTheUseAndPopsTheFirstOrderWithTheHintAbove) {
    ASSERT_NE(open(), nullptr);
    auto& store = eng::KeyValueStore::shared();
    EXPECT_EQ(store.getInt("jumlahPemakaian4", 0), 1);
    EXPECT_FALSE(store.getString("dates4", "").empty());
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(71.0f - CustomVar::jarakX, 707));
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_FALSE(screen->balloon->isVisible());
    for (const eng::Sprite* panel : screen->panels) EXPECT_EQ(panel->getOpacity(), 0);

    // Frozen: a press on a panel takes nothing.
    pressAt(Screen::panelAt(0));
    releaseAt(Screen::panelAt(0));
    EXPECT_EQ(screen->dragging, 0);

    game.runSeconds(1.4);
    EXPECT_FALSE(screen->hint->isVisible());
    EXPECT_EQ(played("sfx/quest_ayo_belanja_sayur"), 0);
    game.runSeconds(0.15);
    EXPECT_TRUE(screen->hint->isVisible());
    EXPECT_EQ(screen->hint->getOpacity(), 210);
    EXPECT_EQ(played("sfx/quest_ayo_belanja_sayur"), 1);
    game.runSeconds(0.35);  // 1.9 s: the order has popped
    EXPECT_TRUE(screen->balloon->isVisible());
    EXPECT_EQ(screen->balloonItem->getPictureName(), Screen::pictureOf(screen->order));
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.55);  // 2.45 s
    EXPECT_EQ(screen->freeze, 1);
    game.runSeconds(0.15);
    EXPECT_EQ(screen->freeze, 0) << "free 0.7 s after the order";
    EXPECT_FLOAT_EQ(screen->balloonItem->getScale(), 1);
}

TEST_F(ShoppingTest, TenRightDeliveriesPileUpInTheBasketAndEndWithFiveStarsTheTrophyAndTheButtonsAtTheirTimes) {
    ASSERT_NE(openAndSettle(), nullptr);
    TarvoAudio::playGameTheme(3);
    for (int n = 1; n <= Screen::kDeliveriesPerGame; ++n) {
        eng::AudioEngine::clearCallLog();
        const int item = screen->order;
        pressAt(Screen::panelAt(item));
        EXPECT_EQ(played("sfx/cekluk"), 1);
        EXPECT_EQ(screen->dragPicture->getPictureName(), Screen::pictureOf(item));
        EXPECT_EQ(screen->dragPicture->getChildrenCount(), 1u) << "the trail";
        moveTo(kOnBasketFront);
        EXPECT_EQ(screen->dragPicture->getPosition(), kOnBasketFront);
        releaseAt(kOnBasketFront);
        EXPECT_EQ(screen->freeze, 1);
        EXPECT_EQ(played("sfx/drag"), 1);
        EXPECT_FALSE(screen->hint->isVisible()) << "gone for good with the first delivery";
        game.runSeconds(0.85);
        EXPECT_EQ(played("sfx/drop"), 1);
        const eng::Vec2 landed = screen->dragPicture->getPosition();
        EXPECT_TRUE(landed.x >= 115 && landed.x <= 163 && landed.y >= 222 && landed.y <= 230)
            << landed.x << ", " << landed.y;
        EXPECT_EQ(screen->dragPicture->getLocalZOrder(), 1) << "sunk behind the basket front";
        game.runSeconds(0.2);  // benar
        EXPECT_EQ(screen->deliveries, n);
        EXPECT_EQ(played("sfx/cringMed"), 1);
        EXPECT_EQ(screen->dragPicture->getLocalZOrder(), 3);
        game.runSeconds(0.65);  // Pudo is happy 0.6 s after benar, the name was said at 0.2 s
        EXPECT_EQ(played("sfx/" + screen->sounds[item]), 1);
        EXPECT_EQ(animationOf(screen->pudo), "PudoBelanjaSayurBenar");
        ASSERT_TRUE(game.runUntil([this] { return screen->dragging == 0; }, 60 * 4));
        if (n < Screen::kDeliveriesPerGame) {
            EXPECT_NE(screen->order, item);
            ASSERT_TRUE(untilFree());
        }
    }
    // Ten items lie in the basket, each its own sprite at z 0.
    int delivered = 0;
    for (const eng::Node* node : screen->getChildren()) {
        const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
        delivered += sprite != nullptr && sprite != screen->dragPicture && node->getLocalZOrder() == 0 &&
                     sprite->getPictureName().rfind("SceneBermain3BelanjaSayur/Buah", 0) == 0;
    }
    EXPECT_EQ(delivered, Screen::kDeliveriesPerGame);

    // The end: five stars at once, the game counted, trophy 7, the music stopped.
    EXPECT_EQ(screen->ended, 1);
    EXPECT_EQ(played("sfx/cringEnd"), 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("syarat1", -1), 1);
    EXPECT_EQ(CustomVar::syaratTrophy[1], 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy7", 0), 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy8", 0), 0);
    EXPECT_EQ(screen->trophyShowing, 1);
    EXPECT_FALSE(musicPlays());
    EXPECT_FALSE(screen->buttonBack->isVisible());
    EXPECT_EQ(screen->buttonBack->getOpacity(), 0);

    game.runSeconds(6.45);
    EXPECT_FALSE(screen->buttonBack->isVisible());
    game.runSeconds(0.1);  // 6.55 s
    EXPECT_TRUE(screen->buttonBack->isVisible());
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_EQ(picturesShown("SceneTropi/TropiMenyelesaikanPermainan3BelanjaSayurDenganNilaiSempurna.png"), 0);
    game.runSeconds(0.5);  // 7.05 s
    EXPECT_TRUE(screen->buttonLagi->isVisible());
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
    EXPECT_EQ(picturesShown("SceneTropi/TropiMenyelesaikanPermainan3BelanjaSayurDenganNilaiSempurna.png"), 1);
    game.runSeconds(1);
    EXPECT_EQ(screen->buttonBack->getOpacity(), 255);
    EXPECT_EQ(screen->buttonLagi->getOpacity(), 255);

    // Blocked while the popup shows (until 13.75 s), then play again builds a fresh game.
    const size_t transitionsBefore = transitions();
    game.key(eng::kKeyBack);
    game.step();
    tapAt(screen->buttonLagi->getPosition());
    game.runSeconds(5.5);  // 13.6 s
    EXPECT_EQ(game.screenClassName(), "SceneBermain3BelanjaSayur");
    EXPECT_EQ(transitions(), transitionsBefore);
    EXPECT_EQ(screen->trophyShowing, 1);
    game.runSeconds(0.2);
    EXPECT_EQ(screen->trophyShowing, 0);
    eng::AudioEngine::clearCallLog();
    eng::clearHostCallLog();
    tapAt(screen->buttonLagi->getPosition());
    game.step();
    EXPECT_FALSE(screen->buttonLagi->isVisible());
    EXPECT_EQ(played("sfx/title_bermain_menebak_buah"), 1);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(interstitialRequests(), 1u);
    EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg") << "the music goes on";
    game.runSeconds(0.3);
    auto* again = dynamic_cast<Screen*>(game.screenLayer());
    ASSERT_NE(again, nullptr);
    EXPECT_NE(again, screen);
    EXPECT_EQ(again->deliveries, 0);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("jumlahPemakaian4", 0), 2);
}

}  // namespace
