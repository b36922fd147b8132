// Trophy 0: earned by the 15th presentation of a visit, once, and never again
// (not in a later visit, not after the process starts again on the same data).

#include "core/tarvo_res.h"
#include "learn_names_fixture.h"
#include "platform/store/key_value_store.h"

namespace {

constexpr const char* kTrophyPicture = "SceneTropi/TropiMenyelesaikanBelajarSayur.png";

class LearnNamesTrophy : public LearnNamesTest {
protected:
    bool popupShown() const {
        for (const eng::Node* node : screen->getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
            if (sprite && sprite->getPictureName() == kTrophyPicture) return true;
        }
        return false;
    }
    static int jingles() { return played("sfx/trophyBaru1") + played("sfx/trophyBaru2"); }
    static int trophyWrites() {
        int writes = 0;
        for (const eng::StoreWrite& write : eng::KeyValueStore::shared().writeLog()) writes += write.key == "statusTrophy0";
        return writes;
    }
    // Presentations of vegetables in turn, a tap and the whole presentation each.
    void presentations(int times) {
        for (int n = 0; n < times; ++n) present(n % SceneBelajarSayur::kVegetables);
    }
    // The process ends and starts again over the same data folder.
    void startAgain() {
        game.shutdown();
        ASSERT_TRUE(launch(framePixels()));
        for (int pack = 0; pack <= 6; ++pack) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(pack));
    }
};

TEST_F(LearnNamesTrophy, TheFifteenthPresentationEarnsItOnceItsPopupBlocksLeavingAndLaterOnesNever) {
    ASSERT_NE(openAndSettle(), nullptr);
    presentations(14);
    EXPECT_EQ(trophyWrites(), 0);

    // The 15th: awarded as it starts home, the popup a second later.
    tapVegetable(14);
    ASSERT_TRUE(game.runUntil([this] { return screen->count == 15; }));
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy0", 0), 1);
    EXPECT_EQ(CustomVar::statusTrophy[0], 1);
    EXPECT_EQ(screen->trophyShowing, 1);
    game.runSeconds(0.95);
    EXPECT_FALSE(popupShown());
    game.runSeconds(0.1);
    EXPECT_TRUE(popupShown());
    EXPECT_EQ(jingles(), 1);

    // Blocked for 6.75 s from the popup's start: no leave, no touch.
    game.key(eng::kKeyBack);
    game.step();
    tapAt(screen->buttonBack->getPosition());
    game.runSeconds(6.5);  // 7.55 s from the return's start
    EXPECT_EQ(game.screenClassName(), "SceneBelajarSayur");
    EXPECT_EQ(screen->freeze, 1);
    tapVegetable(2);
    EXPECT_EQ(screen->sayur[2]->getLocalZOrder(), 1) << "no presentation while the popup shows";
    game.runSeconds(0.25);
    EXPECT_EQ(screen->trophyShowing, 0);
    EXPECT_EQ(screen->freeze, 0);

    presentations(16);  // the 16th to the 31st
    EXPECT_EQ(screen->count, 31);
    EXPECT_EQ(jingles(), 1);
    EXPECT_EQ(trophyWrites(), 1);
    EXPECT_FALSE(popupShown());
}

TEST_F(LearnNamesTrophy, EachVisitCountsFromNoughtAndAnEarnedTrophyIsNeverShownAgainAfterARestart) {
    ASSERT_NE(openAndSettle(), nullptr);
    presentations(14);
    ASSERT_NE(openAndSettle(), nullptr);  // a new visit
    EXPECT_EQ(screen->count, 0);
    presentations(14);
    EXPECT_EQ(trophyWrites(), 0) << "14 and 14 in two visits earn nothing";
    presentations(1);
    EXPECT_EQ(trophyWrites(), 1);
    ASSERT_TRUE(game.runUntil([this] { return screen->trophyShowing == 0; }));

    startAgain();
    EXPECT_EQ(CustomVar::statusTrophy[0], 0) << "the mirror starts again";
    eng::KeyValueStore::shared().clearWriteLog();
    ASSERT_NE(openAndSettle(), nullptr);
    presentations(15);
    EXPECT_EQ(screen->trophyShowing, 0);
    EXPECT_EQ(trophyWrites(), 0);
    game.runSeconds(1.5);
    EXPECT_FALSE(popupShown());
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy0", 0), 1);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("jumlahPemakaian0", 0), 3);
}

}  // namespace
