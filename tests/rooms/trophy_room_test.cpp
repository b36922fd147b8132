// The trophy room: what a prepared store shows, the two kinds of popup and
// their build on the simulated clock, touches while it builds, and leaving.

#include "../menu/menu_fixture.h"
#include "core/game_tables.h"
#include "screens/scene_tropi.h"

namespace {

class TrophyRoom : public MenuTest {
protected:
    SceneTropi* openRoom() { return showScreen<SceneTropi>(); }
    // Aims at the shadow, which is visible for earned and unearned trophies alike, while the
    // colour picture stays hidden until its trophy is earned.
    void tapTrophy(SceneTropi* room, int index) { tapAt(centreOf(room->shadow[index])); }
    static std::string frameName(const eng::Sprite* sprite) { return sprite->getPictureName(); }
};

TEST_F(TrophyRoom, ShowsInColourExactlyTheTrophiesStoredAsOneAndWritesNothing) {
    auto& store = eng::KeyValueStore::shared();
    store.setInt("statusTrophy0", 1);
    store.setInt("statusTrophy4", 1);
    store.setInt("statusTrophy12", 1);
    store.setInt("statusTrophy5", 2);  // not a value the game writes: not earned
    store.setInt("statusTrophy7", 0);
    // Taken after the test's own five writes, so a difference at the end can come from the room
    // alone.
    const size_t setsBefore = store.writeLog().size();

    SceneTropi* room = openRoom();
    ASSERT_NE(room, nullptr);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    for (int i = 0; i < SceneTropi::kTrophies; ++i) {
        const bool earned = i == 0 || i == 4 || i == 12;
        EXPECT_EQ(room->colour[i]->isVisible(), earned) << "trophy " << i;
        EXPECT_TRUE(room->shadow[i]->isVisible());
        EXPECT_EQ(room->colour[i]->getPosition(), room->shadow[i]->getPosition());
        // With a picture twice as wide as the shadow, scale 0.5 makes the two equally wide on
        // screen: 2w * 0.5 = w.
        EXPECT_FLOAT_EQ(room->colour[i]->getScale(), 0.5f);
        // The colour picture is drawn at twice its shadow's size.
        EXPECT_EQ(room->colour[i]->getContentSize().width, 2 * room->shadow[i]->getContentSize().width);
    }
    // An earned trophy's whole popup and leaving by the back key belong to the check too: neither
    // may add to the write log.
    tapTrophy(room, 4);
    game.runSeconds(2);
    game.key(eng::kKeyBack);
    game.runSeconds(1);
    EXPECT_EQ(store.writeLog().size(), setsBefore) << "the room only reads the store";
}

TEST_F(TrophyRoom, AnEarnedTrophysPopupBuildsOverOneAndAHalfSecondsAndTheNextTouchHidesIt) {
    eng::KeyValueStore::shared().setInt("statusTrophy3", 1);
    SceneTropi* room = openRoom();
    ASSERT_NE(room, nullptr);
    tapTrophy(room, 3);
    // One frame is enough for the tap to start the popup. From then on freeze stays 1 until the
    // popup has been hidden again.
    game.step();
    EXPECT_EQ(room->freeze, 1);

    // A touch while it builds is not claimed and opens nothing.
    game.runSeconds(0.5);
    tapTrophy(room, 4);  // about 0.58 s from the first tap
    EXPECT_EQ(played("sfx/cringLong"), 0) << "the glow's sound comes at 0.65 s";
    // The waits straddle the cue times, counted from the first tap: 0.58 + 0.1 = 0.68 is past
    // 0.65, 0.78 is past 0.75, 1.43 is still short of 1.5 and 1.53 is past it. Changing one wait
    // moves the later checks as well.
    game.runSeconds(0.1);
    EXPECT_EQ(played("sfx/cringLong"), 1);
    EXPECT_EQ(played("sfx/toeng"), 0) << "the panel's sound at 0.75 s";
    game.runSeconds(0.1);
    EXPECT_EQ(played("sfx/toeng"), 1);
    game.runSeconds(0.65);
    EXPECT_FALSE(room->ready) << "ready at 1.5 s";
    game.runSeconds(0.1);
    EXPECT_TRUE(room->ready);
    EXPECT_TRUE(room->glow->isVisible());
    EXPECT_EQ(room->glow->getOpacity(), 255);
    EXPECT_EQ(frameName(room->popupTrophy), "SceneTropi/" + std::string(game::kTrophies[3].picture));
    EXPECT_FLOAT_EQ(room->popupTrophy->getScale(), 1.0f);
    EXPECT_EQ(room->popupTrophy->getOpacity(), 255);
    EXPECT_FLOAT_EQ(room->panel->getScale(), 1.0f);
    EXPECT_EQ(room->headline->getString(), "Hebat! Kamu berhasil menyelesaikan");
    EXPECT_EQ(room->conditionText->getString(), "Bermain Cepat Tepat dengan nilai sempurna");
    EXPECT_EQ(room->conditionText->getOpacity(), 255);

    // The hiding touch lands on another trophy and still opens nothing.
    tapTrophy(room, 4);
    // The two flags part here: ready drops at the touch itself, while freeze holds until the
    // hiding is over.
    EXPECT_FALSE(room->ready);
    EXPECT_EQ(room->freeze, 1);
    // At 0.45 s the fade is finished but the room is still frozen; by 0.55 s it is released.
    game.runSeconds(0.45);
    EXPECT_EQ(room->popupTrophy->getOpacity(), 0);
    EXPECT_EQ(room->headline->getOpacity(), 0);
    EXPECT_EQ(room->freeze, 1);
    game.runSeconds(0.1);
    EXPECT_EQ(room->freeze, 0);
    EXPECT_EQ(played("sfx/cringLong"), 1) << "no second popup was built";
}

TEST_F(TrophyRoom, AnUnearnedTrophyShowsItsDarkenedEnlargedShadowAndNoGlowThenAnEarnedOneShowsNoCopies) {
    eng::KeyValueStore::shared().setInt("statusTrophy1", 1);
    SceneTropi* room = openRoom();
    ASSERT_NE(room, nullptr);
    // Trophy 9 has no entry in the store, which counts as unearned.
    tapTrophy(room, 9);
    game.runSeconds(1.6);
    ASSERT_TRUE(room->ready);
    EXPECT_FALSE(room->glow->isVisible());
    EXPECT_EQ(frameName(room->popupTrophy),
              "SceneTropi/TropiPetaniWortelBerhasilMenanamWortelSatuLadangPenuhBayangan.png");
    // The shadow picture is half as wide as the colour one, so scale 2 gives it the width an
    // earned trophy has at scale 1.
    EXPECT_FLOAT_EQ(room->popupTrophy->getScale(), 2.0f);
    // The darkening copies are children of the popup picture and show the same frame, so lying on
    // it they deepen the shadow. Their tags are the way to find them.
    for (int tag : SceneTropi::kDarkeningTags) {
        const auto* copy = dynamic_cast<const eng::Sprite*>(room->popupTrophy->getChildByTag(tag));
        ASSERT_NE(copy, nullptr) << tag;
        EXPECT_EQ(copy->getOpacity(), 255);
        EXPECT_EQ(frameName(copy), frameName(room->popupTrophy));
    }
    EXPECT_EQ(room->headline->getString(), "Selesaikanlah");
    EXPECT_EQ(room->conditionText->getString(), "Memumbuhkan Wortel satu ladang penuh");
    EXPECT_EQ(played("sfx/cringLong"), 0);
    EXPECT_EQ(played("sfx/toeng"), 1);

    game.tap({10, 10});  // hides, wherever it lands
    // Both popups use the same popupTrophy sprite, so the copies have to go when the first popup
    // is hidden; left in place they would lie over the coloured trophy too.
    game.runSeconds(0.6);
    for (int tag : SceneTropi::kDarkeningTags) EXPECT_EQ(room->popupTrophy->getChildByTag(tag), nullptr);
    tapTrophy(room, 1);
    game.runSeconds(1.6);
    EXPECT_TRUE(room->glow->isVisible());
    EXPECT_FLOAT_EQ(room->popupTrophy->getScale(), 1.0f);
    EXPECT_TRUE(room->popupTrophy->getChildren().empty());
}

TEST_F(TrophyRoom, ATapBesideEveryTrophyOpensNothing) {
    SceneTropi* room = openRoom();
    ASSERT_NE(room, nullptr);
    tapAt({512, 700});
    // Longer than the 1.5 s a popup needs, so one opened by this tap would have set ready by now.
    game.runSeconds(2);
    EXPECT_EQ(room->freeze, 0);
    EXPECT_FALSE(room->ready);
    EXPECT_TRUE(effects().empty());
}

TEST_F(TrophyRoom, HomeAndBackInOneFrameMidPopupLeaveOnceForTheMenu) {
    SceneTropi* room = openRoom();
    ASSERT_NE(room, nullptr);
    tapTrophy(room, 0);
    game.runSeconds(0.3);
    // Counted just before leaving, so the transition that opened the room is left out.
    const size_t before = transitions();
    tapAt(centreOf(room->buttonHome));
    // A second request to leave, made while the first is under way and the popup is still
    // building. One transition and one touch sound below show that it changes nothing.
    game.key(eng::kKeyBack);
    EXPECT_FALSE(room->buttonHome->isVisible());
    game.runSeconds(1);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(game.screenClassName(), "SceneMenu");
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(hostCallCount("FirebaseWrapper.logScreen"), 2) << "the room, then one menu";
}

}  // namespace
