// The parents' area: the music switch across a restart, the store link, the
// panels' press rules, and leaving once.

#include "build_settings.h"
#include "core/store_link.h"
#include "core/tarvo_audio.h"
#include "parents_fixture.h"
#include "screens/scene_khusus_orang_tua.h"

namespace {

using ParentsArea = ParentsTest;

TEST_F(ParentsArea, TheMusicSwitchStoresItsStateAcrossARestartAndStartsOrStopsTheTheme) {
    // The theme must be playing before the switch is turned off, or the check that the music stops
    // would prove nothing.
    TarvoAudio::playMainTheme();
    SceneKhususOrangTua* area = open<SceneKhususOrangTua>();
    ASSERT_NE(area, nullptr);
    // Index 1 is the on state and index 0 the off state, which also matches the picture name
    // checked after the restart.
    EXPECT_EQ(area->buttonMusik->getSelectedIndex(), 1u) << "music is on by default";
    tapAt(centreOf(area->buttonMusik));
    game.step();
    EXPECT_EQ(area->buttonMusik->getSelectedIndex(), 0u);
    // The default passed here is the opposite of the expected value, so a key that was not stored
    // would fail the check. The later check for the on state passes false for the same reason.
    EXPECT_FALSE(eng::KeyValueStore::shared().getBool("MUSIC", true));
    EXPECT_FALSE(eng::AudioEngine::isBackgroundMusicPlaying()) << "switched off while the theme played: it stops";
    EXPECT_EQ(played("sfx/touch"), 1);

    // A new process with the same data folder opens with the switch off.
    game.shutdown();
    eng::ProcessState::restart();
    ASSERT_TRUE(launch({1920, 1080}));
    for (int pack = 0; pack <= 6; ++pack) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(pack));
    // The earlier pointer belonged to the game that was shut down, so it is replaced here before
    // its next use.
    area = open<SceneKhususOrangTua>();
    ASSERT_NE(area, nullptr);
    EXPECT_EQ(area->buttonMusik->getSelectedIndex(), 0u);
    EXPECT_EQ(area->buttonMusik->getPictureName(), "SceneKhususOrangTua/Musik0.png");
    tapAt(centreOf(area->buttonMusik));
    game.step();
    EXPECT_TRUE(eng::KeyValueStore::shared().getBool("MUSIC", false));
    EXPECT_TRUE(eng::AudioEngine::isBackgroundMusicPlaying()) << "switched on with no music: the main theme starts";
}

TEST_F(ParentsArea, TheMiddlePanelOpensTheStoreLinkAndTheScreenStays) {
    SceneKhususOrangTua* area = open<SceneKhususOrangTua>();
    ASSERT_NE(area, nullptr);
    const size_t before = transitions();
    // Two taps must give two addresses in the log and two sounds: opening the store neither locks
    // the panel nor starts a transition.
    tapAt(centreOf(area->middlePanel));
    tapAt(centreOf(area->middlePanel));
    game.runSeconds(0.5);
    const std::string link = storeLinkForPackage(GlobalVar::jniGetPackageName());
    EXPECT_EQ(urlsOpened(), (std::vector<std::string>{link, link}));
    // The expected link above comes from the same function that is under test, so the path and the
    // https prefix are checked separately.
    EXPECT_NE(link.find("/v1/redirect/qz/"), std::string::npos);
    EXPECT_EQ(std::string(settings::kPlatformServerUrl).rfind("https://", 0), 0u);
    EXPECT_EQ(played("sfx/touch"), 2);
    EXPECT_EQ(transitions(), before);
    EXPECT_FLOAT_EQ(area->middlePanel->getScale(), 1.0f);
    // The package travels percent-encoded, as the pings send it.
    EXPECT_EQ(storeLinkForPackage("com.tarvostudio.tovikasayur").substr(link.find("/v1/")),
              "/v1/redirect/qz/com.tarvostudio.tovikasayur");
    // A space becomes %20, an ampersand %26 and a slash %2F, so the package name stays a single
    // path segment. The cut position found in the first link also fits this one, because both
    // begin with the same server address.
    EXPECT_EQ(storeLinkForPackage("a b&c/d").substr(link.find("/v1/")), "/v1/redirect/qz/a%20b%26c%2Fd");
}

TEST_F(ParentsArea, WhereATouchBeginsAndEndsDecidesWhatHappens) {
    struct Case {
        const char* what;
        enum Where { Middle, Right, Outside } from, to;
        size_t urls;
        const char* screen;
    };
    const Case cases[] = {
        {"right to middle opens the store and stays", Case::Right, Case::Middle, 1, "SceneKhususOrangTua"},
        {"middle to right leaves for the links page", Case::Middle, Case::Right, 0, "SceneSetting"},
        {"outside to a panel does nothing", Case::Outside, Case::Right, 0, "SceneKhususOrangTua"},
    };
    for (const Case& c : cases) {
        SceneKhususOrangTua* area = open<SceneKhususOrangTua>();
        ASSERT_NE(area, nullptr);
        // The panel centres are read from the area opened for this case. The outside point, 512 by
        // 60, stands for a place where no panel takes the press.
        auto point = [&](Case::Where where) {
            return where == Case::Middle ? centreOf(area->middlePanel)
                   : where == Case::Right ? centreOf(area->rightPanel)
                                          : eng::Vec2{512, 60};
        };
        // Press, move and release are separate steps, so the panels' scale can be read while the
        // finger is still down.
        game.press(window(point(c.from)));
        game.step();
        if (c.from == Case::Right) {
            // The two panels have different resting sizes. The right one rests at 0.85 and shrinks
            // to 0.75 under the finger, while the middle one rests at 1.0 and shrinks to 0.85.
            EXPECT_FLOAT_EQ(area->rightPanel->getScale(), 0.75f) << c.what;
        }
        game.move(window(point(c.to)));
        game.step();
        if (c.from != Case::Outside && c.to == Case::Middle) {
            // Both panels read 0.85 here for opposite reasons: the middle one is now pressed, and
            // the right one is back at rest.
            EXPECT_FLOAT_EQ(area->middlePanel->getScale(), 0.85f) << "the look follows the finger: " << c.what;
            EXPECT_FLOAT_EQ(area->rightPanel->getScale(), 0.85f) << c.what;
        }
        game.release(window(point(c.to)));
        game.runSeconds(0.5);
        // The address log is cleared each time a screen is opened, so the count belongs to this
        // case alone.
        EXPECT_EQ(urlsOpened().size(), c.urls) << c.what;
        EXPECT_EQ(game.screenClassName(), c.screen) << c.what;
    }
}

// Panels that overlap (larger pictures, say): a release in both acts for the middle one only.
TEST_F(ParentsArea, AReleaseWhereThePanelsOverlapOpensTheStoreAndStays) {
    SceneKhususOrangTua* area = open<SceneKhususOrangTua>();
    ASSERT_NE(area, nullptr);
    // A running action could move the panel again after it has been placed, so its actions are
    // stopped first.
    area->rightPanel->stopAllActions();
    area->rightPanel->setPosition(area->middlePanel->getPosition() + eng::Vec2{60, 0});
    // The right panel is put 60 points beside the middle one and the tap lands halfway, at 30,
    // where both pictures must cover it. The assertion below confirms that for the right panel.
    const eng::Vec2 both = area->middlePanel->getPosition() + eng::Vec2{30, 0};
    ASSERT_TRUE(area->rightPanel->getBoundingBox().containsPoint(both));
    const size_t before = transitions();
    tapAt(both);
    game.runSeconds(0.5);
    // One address, one sound and no transition together show that the right panel did not act on
    // the same release.
    EXPECT_EQ(urlsOpened().size(), 1u);
    EXPECT_EQ(played("sfx/touch"), 1);
    EXPECT_EQ(transitions(), before);
    EXPECT_EQ(game.screenClassName(), "SceneKhususOrangTua");
}

TEST_F(ParentsArea, ACancelledPressOpensNothingAndTheFirstLeaveWins) {
    SceneKhususOrangTua* area = open<SceneKhususOrangTua>();
    ASSERT_NE(area, nullptr);
    game.press(window(centreOf(area->middlePanel)));
    game.step();
    // The cancel comes at the spot where a release would have opened the store, so the position
    // cannot be what prevents it. The press flag and the scale must both be reset as well.
    game.cancel(window(centreOf(area->middlePanel)));
    game.step();
    EXPECT_TRUE(urlsOpened().empty());
    EXPECT_FALSE(area->pressing);
    EXPECT_FLOAT_EQ(area->middlePanel->getScale(), 1.0f);

    const size_t before = transitions();
    // The report button is tapped first and decides the next screen. The back key, the close
    // button and the music switch follow while the screen is leaving and must change nothing.
    tapAt(centreOf(area->buttonLaporan));
    game.key(eng::kKeyBack);
    tapAt(centreOf(area->buttonClose));
    tapAt(centreOf(area->buttonMusik));
    game.runSeconds(1);
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(game.screenClassName(), "SceneLaporanPenggunaan");
    EXPECT_EQ(played("sfx/touch"), 1) << "the switch does nothing once the screen is leaving";
}

TEST_F(ParentsArea, TheStoreLabelFollowsTheLanguageAndTheVersionSitsInTheCorner) {
    const std::pair<int, const char*> languages[] = {{0, "Belanja Merchandise"}, {1, "Official Store"}, {2, ""}};
    for (const auto& [language, text] : languages) {
        // The language is stored before the screen is opened, and a new screen is opened for each
        // value. Language 2 expects an empty label.
        eng::KeyValueStore::shared().setInt("userLanguage", language);
        SceneKhususOrangTua* area = open<SceneKhususOrangTua>();
        ASSERT_NE(area, nullptr);
        EXPECT_EQ(area->storeLabel->getString(), text) << language;
        EXPECT_EQ(area->versionLabel->getString(), "v" + GlobalVar::jniGetVersion());
        const eng::Rect box = area->versionLabel->getBoundingBox();
        EXPECT_NEAR(box.minY(), 0, 0.01) << "on the window's bottom edge";
        // The window's right edge lies at 1024 plus jarakX in the layer's points. A label 30
        // points high must therefore end 15 points to the left of it.
        EXPECT_NEAR(1024 + CustomVar::jarakX - box.maxX(), box.size.height / 2, 0.01)
            << "half its height inside the window's right edge";
    }
}

}  // namespace
