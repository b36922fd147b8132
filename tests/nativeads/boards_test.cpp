/*
 * Builds ad boards and checks where they stand, when a touch hits them and what they show offline
 * and online. Boards are made in two ways: on a bare layer, where the test hands points to the
 * board itself, or on a real screen, where a tap passes through the screen's touch handling. Time
 * moves only when a test steps the game, so each check is tied to a moment of the board's
 * entrance. Taps are judged by the logs of host calls and opened addresses, which keep growing
 * until they are cleared.
 */
#include <cmath>
#include <string>
#include <vector>

#include "ads/native_ad_board.h"
#include "core/custom_var.h"
#include "native_ads_fixture.h"
#include "platform/label/label.h"
#include "platform/scene/layer.h"
#include "platform/sprite/sprite.h"
#include "activities/scene_belajar_sayur.h"
#include "activities/scene_bermain1_tebak_gambar.h"
#include "activities/scene_bermain2_cepat_tepat.h"
#include "activities/scene_bermain3_belanja_sayur.h"
#include "activities/scene_bermain4_memasak.h"
#include "activities/scene_bermain4_memasak1_makan.h"
#include "activities/scene_bermain5_ayo_berkebun.h"
#include "activities/scene_eja_nama.h"
#include "screens/scene_pilih_belajar.h"
#include "screens/screen_frame.h"

namespace {

using Row = NativeAdBoard::Row;

// The centre of a node's own content, in the layer's frame.
eng::Vec2 centreIn(const eng::Node* layer, const eng::Node* node) {
    // Half the content size, measured from the node's own origin, is its middle wherever its
    // anchor lies. Going through world space lets the node hang at any depth below the layer.
    const eng::Size size = node->getContentSize();
    return layer->convertToNodeSpace(node->convertToWorldSpace({size.width / 2, size.height / 2}));
}

// A width in the layer's frame, turning ignored.
float drawnWidth(const eng::Node* node) {
    // Multiplies the node's scale by that of its ancestors, stopping before the topmost node, so
    // the scene's own scale stays out. A picture 100 wide at 0.5 on a board at 1.2 measures 60.
    float scale = node->getScaleX();
    for (const eng::Node* up = node->getParent(); up && up->getParent(); up = up->getParent()) scale *= up->getScaleX();
    return node->getContentSize().width * scale;
}

// A screen of the frame with nothing but its board, whose own touch handling
// counts the touches that pass its freeze test.
class BoardScreen : public ScreenFrame {
public:
    // makeScene takes no arguments, so the row reaches init() through this static. It keeps its
    // value between tests and has to be set before the scene is made.
    static inline Row row = Row::ScenePilihBelajar;
    const char* className() const override { return "BoardScreen"; }
    bool init() override {
        if (!ScreenFrame::init()) return false;
        addNativeAdBoard(row);
        return true;
    }
    bool onTouchBegan(eng::Touch*, eng::Event*) override {
        if (freeze) return false;
        ++ownTouches;
        return true;
    }
    // Stays unchanged while the screen is frozen even if the board answers the tap, which lets a
    // test tell the two reactions apart.
    int ownTouches = 0;
};

}  // namespace

// Each build() or openScreen() replaces the running scene, and build() also points layer at the
// new one. Tests finish with one board before they make the next, since a NativeAdBoard refers to
// nodes of its own scene.
class NativeAdBoardsTest : public NativeAdsTest {
protected:
    // A bare layer on screen, with the row's board built at t = 0.
    NativeAdBoard build(Row row) {
        eng::Ptr<eng::Scene> scene = eng::Scene::create();
        eng::Ptr<eng::Layer> bare = eng::Layer::create();
        scene->addChild(bare, 0, eng::Director::kScreenLayerTag);
        layer = bare.get();
        eng::Director::instance().replaceScene(scene);
        // Stepping before the board is added keeps this frame out of its entrance, so the times
        // the tests run afterwards count from the board's start.
        game.step();
        return NativeAdBoard::add(layer, row);
    }

    BoardScreen* openScreen(Row row) {
        // Has to come before makeScene, because init() reads the row while the scene is being
        // made.
        BoardScreen::row = row;
        eng::Director::instance().replaceScene(ScreenFrame::makeScene<BoardScreen>());
        game.step();
        // Null if the running screen is not a BoardScreen, so callers check the result before
        // using it.
        return dynamic_cast<BoardScreen*>(game.screenLayer());
    }

    // A layer point of the screen as a window point (the screen is shifted by the margin).
    static eng::Vec2 window(eng::Vec2 inLayer) { return inLayer + eng::Vec2{static_cast<float>(CustomVar::jarakX), 0}; }

    // Counts opened ads only while offline, when a tap asks the host for its app. With an online
    // ad the tap shows up in eng::urlOpenLog() instead.
    size_t offlineOpens() { return hostCalls("openOtherApp").size(); }

    eng::Layer* layer = nullptr;
};

TEST_F(NativeAdBoardsTest, EachScreensBoardStandsWhereItsRowSaysOnceItHasGrown) {
    // The eight boards take over 12 s to go through, while the first download would come at 4 s.
    // With the timer off, the fallback icon and texts hold for every row.
    NativeAds::setTimerEnabled(false, 0);  // offline all along
    start();
    const float j = static_cast<float>(CustomVar::jarakX);
    // Rows written with "- j" keep their distance from the window's left edge: 170 - 171 is -1 in
    // the layer, which is 170 in the window.
    ASSERT_EQ(j, 171.0f);
    struct Expected {
        Row row;
        const char* picture;
        eng::Vec2 board, icon, badge;
        float iconWidth;
        const char* iconPicture;
        std::vector<eng::Vec2> labels;  // name, then title
    };
    // An empty label list means the board has no texts at all, and its name pointer must then be
    // null. The cooking board is expected off to the left at -415, because nothing here calls
    // afterOpening().
    const Expected rows[] = {
        {Row::ScenePilihBelajar, "native_data/ScenePilihBelajar/NativeButton.png", {170 - j, 715}, {170 - j, 715},
         {170 - j, 680}, 60, "native_data/icon.png", {}},
        {Row::SceneBelajarSayur, "native_data/NativePapanKecil.png", {952, 660}, {948, 670}, {974, 639}, 60,
         "native_data/icon.png", {}},
        {Row::SceneBermain1TebakGambar, "native_data/SceneBermain1/NativePapanPanjang.png", {797, 704}, {694, 715},
         {932, 728}, 40, "native_data/icon.png", {{813, 727}, {824, 708}}},
        {Row::SceneBermain2CepatTepat, "native_data/SceneBermain2/NativeBannerB.png", {357 - j, 714},
         {192 - j, 720}, {471 - j, 749}, 60, "native_data/icon.png", {{367 - j, 737}, {367 - j, 704}}},
        {Row::SceneBermain3BelanjaSayur, "native_data/SceneBermain3/NativePanelBelanja.png", {712, 694}, {601, 684},
         {888, 648}, 60, "native_data/icon.png", {{765, 709}, {764, 677}}},
        {Row::SceneBermain4Memasak, "native_data/SceneBermain4Memasak/NativeWadah.png", {-415, 562}, {-415, 574},
         {-381, 537}, 75, "native_data/icon.png", {}},
        {Row::SceneBermain4Memasak1Makan, "native_data/SceneBermain4Makan/NativeBendera.png", {913, 608},
         {802, 617}, {832, 585}, 70, "native_data/icon.png", {{966, 599}, {918, 601}}},
        {Row::SceneBermain5AyoBerkebun, "native_data/NativePapanKecil.png", {952, 660}, {948, 670}, {974, 639}, 60,
         "native_data/icon.png", {}},
    };
    for (const Expected& e : rows) {
        SCOPED_TRACE(e.picture);
        const NativeAdBoard b = build(e.row);
        game.runSeconds(1.5);  // grown, dropped in, resting before the first wiggle
        auto* boardSprite = dynamic_cast<eng::Sprite*>(b.board);
        ASSERT_NE(boardSprite, nullptr);
        EXPECT_EQ(boardSprite->getPictureName(), e.picture);
        EXPECT_EQ(b.board->getParent(), layer);
        EXPECT_EQ(b.board->getLocalZOrder(), 0);
        EXPECT_FLOAT_EQ(b.board->getScaleX(), 1.0f);
        EXPECT_FLOAT_EQ(b.board->getScaleY(), 1.0f);
        EXPECT_EQ(b.board->getOpacity(), 255);
        // The centres went through world space and back in floats, so they are compared within
        // 0.01 instead of exactly.
        const auto near = [](eng::Vec2 a, eng::Vec2 x) { return std::abs(a.x - x.x) < 0.01f && std::abs(a.y - x.y) < 0.01f; };
        EXPECT_TRUE(near(centreIn(layer, b.board), e.board)) << centreIn(layer, b.board).x << "," << centreIn(layer, b.board).y;
        EXPECT_TRUE(near(centreIn(layer, b.icon), e.icon)) << centreIn(layer, b.icon).x << "," << centreIn(layer, b.icon).y;
        EXPECT_TRUE(near(centreIn(layer, b.badge), e.badge)) << centreIn(layer, b.badge).x << "," << centreIn(layer, b.badge).y;
        EXPECT_NEAR(drawnWidth(b.icon), e.iconWidth, 0.01f);
        EXPECT_EQ(b.icon->getPictureName(), e.iconPicture);
        EXPECT_EQ(b.badge->getPictureName(), "native_data/NativeAd.png");
        EXPECT_EQ(b.badge->getOpacity(), 255);
        EXPECT_EQ(b.icon->getOpacity(), 255);
        // An ASSERT, because a board with an unexpected name label would otherwise read labels[0]
        // from an empty list.
        ASSERT_EQ(b.name != nullptr, !e.labels.empty());
        if (b.name) {
            EXPECT_TRUE(near(centreIn(layer, b.name), e.labels[0]));
            EXPECT_TRUE(near(centreIn(layer, b.title), e.labels[1]));
            EXPECT_EQ(b.name->getString(), kOfflineTitle);
            EXPECT_EQ(b.title->getString(), kOfflineText);
            EXPECT_EQ(b.name->getFontFile(), "fonts/soupofjustice.ttf");
            EXPECT_EQ(b.title->getFontFile(), "fonts/Si Kancil.ttf");
            EXPECT_EQ(b.title->getOpacity(), 255);
        }
    }
}

TEST_F(NativeAdBoardsTest, ATapOnTheBoardOpensTheAdOnceWhileTheFrozenScreenStillRefusesTheTouch) {
    start();
    BoardScreen* screen = openScreen(Row::SceneBelajarSayur);
    ASSERT_NE(screen, nullptr);
    screen->freeze = 1;
    const eng::Vec2 onBoard{952, 680};
    ASSERT_NE(screen->nativeAdBoard().board, nullptr);

    game.runSeconds(0.4);  // still at scale 0: nothing to hit
    // From here on the log is not cleared again, so the later counts add up: 1 after the frozen
    // tap, 2 after the unfrozen one, and still 2 after the tap beside the board.
    eng::clearHostCallLog();
    game.tap(window(onBoard));
    EXPECT_EQ(offlineOpens(), 0u);

    // Now 1.4 s after the screen opened, so the board has a size and the same point hits it.
    game.runSeconds(1.0);
    game.tap(window(onBoard));
    EXPECT_EQ(offlineOpens(), 1u);
    EXPECT_EQ(screen->ownTouches, 0);  // frozen: the screen's own handling refused it

    // Unfrozen, one tap must do both things: open the ad and reach the screen's own handling.
    screen->freeze = 0;
    game.tap(window(onBoard));
    EXPECT_EQ(offlineOpens(), 2u);
    EXPECT_EQ(screen->ownTouches, 1);  // the board did not consume it
    game.tap(window({100, 100}));
    EXPECT_EQ(offlineOpens(), 2u);
    EXPECT_EQ(screen->ownTouches, 2);
}

// Each entry builds a new board, lets it run for "after" seconds and touches one point. Together
// they cover boards that can be hit from their first moment, boards still too small, and touches
// that land on a second area outside the board's own box.
TEST_F(NativeAdBoardsTest, BoardsThatStartLargeAreHitAtOnceAndTheSecondAreasCount) {
    start();
    struct Tap {
        Row row;
        double after;
        eng::Vec2 point;
        bool opens;
    };
    const float j = static_cast<float>(CustomVar::jarakX);
    // The points follow from the resting places: the quiz icon is centred at y 720, so 690 lies 30
    // below it and still hits, while 620 lies 100 below and misses. The eating icon is centred at
    // x 802 and 70 wide, reaching from 767 to 837, so 790 is on it.
    const Tap taps[] = {
        {Row::ScenePilihBelajar, 0.0, {170 - j + 50, 715}, true},   // scale 1.3, still transparent
        {Row::SceneBermain4Memasak, 0.0, {-415 + 65, 562}, true},
        {Row::SceneBermain1TebakGambar, 0.2, {797, 720}, false},    // scale (1, 0)
        {Row::SceneBermain2CepatTepat, 1.5, {192 - j, 690}, true},   // the panel, below the banner's box
        {Row::SceneBermain2CepatTepat, 1.5, {192 - j, 620}, false},
        {Row::SceneBermain4Memasak1Makan, 1.5, {790, 640}, true},   // the icon, beside the flag
        {Row::SceneBermain4Memasak1Makan, 0.1, {790, 640}, false},  // the icon has not popped in yet
    };
    for (const Tap& t : taps) {
        SCOPED_TRACE(static_cast<int>(t.row));
        const NativeAdBoard b = build(t.row);
        game.runSeconds(t.after);
        // For a point that must miss, this also demands that it lies outside the board's box at
        // that moment. For a point that must hit it demands nothing, as the hit may come from the
        // second area.
        EXPECT_FALSE(b.board->getBoundingBox().containsPoint(t.point) && !t.opens);
        // Cleared for each entry, so the count below is 0 or 1 for this touch alone.
        eng::clearHostCallLog();
        EXPECT_EQ(b.handleTouch(t.point), t.opens);
        EXPECT_EQ(offlineOpens(), t.opens ? 1u : 0u);
    }
}

TEST_F(NativeAdBoardsTest, TheCookingBoardSlidesInWhenTheOpeningEnds) {
    start();
    const NativeAdBoard b = build(Row::SceneBermain4Memasak);
    game.runSeconds(1.0);
    // Time alone does not bring this board in: after a full second it still waits at -415.
    EXPECT_FLOAT_EQ(b.board->getPositionX(), -415);
    // Starts the slide, which covers 500 units, from -415 to 85, within the next second.
    b.afterOpening();
    game.runSeconds(1.0);
    EXPECT_NEAR(b.board->getPositionX(), 85, 0.01f);
    const NativeAdBoard other = build(Row::SceneBelajarSayur);
    // For another row the call must add nothing. The count is taken right after the build, with no
    // time run, so the entrance action is still there.
    other.afterOpening();
    EXPECT_EQ(other.board->getNumberOfRunningActions(), 1u);  // only its entrance
}

TEST_F(NativeAdBoardsTest, OnlineBoardsShowTheAdAndTheFixedIconBoardsKeepTheirIconButNotTheirTexts) {
    startOnline();
    const NativeAdBoard quiz = build(Row::SceneBermain2CepatTepat);
    game.runSeconds(1.5);
    EXPECT_EQ(quiz.icon->getPictureName(), writable("adicon3.png"));
    // The downloaded icon is drawn 60 wide, the same as the fallback picture on this row, so the
    // layout does not depend on which one is shown.
    EXPECT_NEAR(drawnWidth(quiz.icon), 60, 0.01f);
    EXPECT_EQ(quiz.name->getString(), "Kancil Kids");
    EXPECT_EQ(quiz.title->getString(), "Read along with friendly animals");
    const NativeAdBoard eating = build(Row::SceneBermain4Memasak1Makan);
    EXPECT_EQ(eating.icon->getPictureName(), "native_data/icon.png");
    EXPECT_EQ(eating.name->getString(), "Kancil Kids");
    // Waiting first makes the count final; a second impression still on its way would otherwise go
    // unnoticed.
    ASSERT_TRUE(impressionsSettle());
    EXPECT_EQ(network().requestCount("/native/impression"), 1u);  // two boards, one impression
    // The eating board was built without any time run, so it needs to grow before the touch can
    // land on it.
    game.runSeconds(1.5);
    eating.handleTouch({913, 640});
    ASSERT_EQ(eng::urlOpenLog().size(), 1u);
    EXPECT_EQ(eng::urlOpenLog()[0].url, network().url("/native/click?ad=1"));
}

// Opens the real screens through their own scene functions, so a screen that forgets its board or
// asks for another row fails here.
TEST_F(NativeAdBoardsTest, TheLearnSelectorAndEveryActivityButSpellingCarryTheirBoard) {
    start();
    struct Screen {
        eng::Ptr<eng::Scene> (*scene)();
        const char* board;  // null: none
    };
    const Screen screens[] = {
        {&ScenePilihBelajar::scene, "native_data/ScenePilihBelajar/NativeButton.png"},
        {&SceneBelajarSayur::scene, "native_data/NativePapanKecil.png"},
        {&SceneEjaNama::scene, nullptr},
        {&SceneBermain1TebakGambar::scene, "native_data/SceneBermain1/NativePapanPanjang.png"},
        {&SceneBermain2CepatTepat::scene, "native_data/SceneBermain2/NativeBannerB.png"},
        {&SceneBermain3BelanjaSayur::scene, "native_data/SceneBermain3/NativePanelBelanja.png"},
        {&SceneBermain4Memasak::scene, "native_data/SceneBermain4Memasak/NativeWadah.png"},
        {&SceneBermain4Memasak1Makan::scene, "native_data/SceneBermain4Makan/NativeBendera.png"},
        {&SceneBermain5AyoBerkebun::scene, "native_data/NativePapanKecil.png"},
    };
    for (const Screen& s : screens) {
        eng::Director::instance().replaceScene(s.scene());
        game.step();
        auto* screen = dynamic_cast<ScreenFrame*>(game.screenLayer());
        ASSERT_NE(screen, nullptr);
        SCOPED_TRACE(screen->className());
        const auto* board = dynamic_cast<const eng::Sprite*>(screen->nativeAdBoard().board);
        // The cast of a null board stays null, so this one comparison covers both the screens with
        // a board and the spelling screen without one.
        ASSERT_EQ(board != nullptr, s.board != nullptr);
        if (board) {
            EXPECT_EQ(board->getPictureName(), s.board);
        }
    }
    // The learn selector's board is hit at once (it starts large), through the screen's own listener.
    eng::Director::instance().replaceScene(ScenePilihBelajar::scene());
    // A new scene with a single step, so the tap below meets the board at the very start of its
    // entrance.
    game.step();
    eng::clearHostCallLog();
    game.tap(window({170 - static_cast<float>(CustomVar::jarakX), 715}));
    EXPECT_EQ(offlineOpens(), 1u);
}
