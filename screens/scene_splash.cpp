/*
 * Plays the logo animation, then loads the game's texture packs behind a progress bar and moves on
 * to the loading scene. Everything is timed by delayed actions on this layer: addStreaks returns
 * the time its random gaps add up to, init starts loadAsset a little after that, and loadAsset
 * schedules one loadPack for each pack. The last pack's step schedules finish, which releases the
 * splash's own sound and pack before it replaces the scene.
 */
#include "screens/scene_splash.h"

#include <string>

#include "ads/tarvo_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/scene/director.h"
#include "screens/placement.h"
#include "screens/scene_loading.h"
#include "screens/start_pings.h"

using namespace eng::act;

namespace {

constexpr const char* kPack = "SceneSplash";
constexpr const char* kJingle = "sfx/tarvostudio";

// The streaks cross the whole wide window whatever the margin.
constexpr int kStreaks = 7;
constexpr double kFirstStreakWait = 1.5;
// Start and end lie beyond the sides of the 1024 wide design frame, so a streak enters and leaves
// instead of appearing in the picture.
constexpr float kStreakStartX = -160.0f;
constexpr float kStreakEndX = 1500.0f;
constexpr double kStreakCrossing = 0.5;

// Design-frame points, moved by the margin. The link text starts hidden, the
// other parts of the logo transparent.
constexpr Placement kBackground{.picture = "SceneSplash/Splash.jpg", .position = {512, 384}};
constexpr Placement kStroke{.picture = "SceneSplash/Stroke.png", .position = {512, 386}};
constexpr Placement kMakerName{.picture = "SceneSplash/TextTarvoStudio.png", .position = {517, 318}, .scale = 0.9f};
constexpr Placement kLinkText{.picture = "SceneSplash/TextLink.png", .position = {512, 310}};
constexpr Placement kUpperLogo{.picture = "SceneSplash/LogoT.png", .position = {512, 428}};
constexpr Placement kLowerLogo{.picture = "SceneSplash/LogoS.png", .position = {512, 394}};
constexpr Placement kBarPanel{.picture = "SceneSplash/LoadingBarPanel.png", .position = {512, 180}};

constexpr double kBarAfterStreaks = 1.5;
constexpr double kPackInterval = 0.1;
// A seventh of 100: the third pack brings the bar to about 42.9, the seventh to about 100. It
// doesn't follow kGamePacks by itself, so a new pack count needs a new value here.
constexpr float kPercentPerPack = 14.285714f;
constexpr double kFinishAfterLastPack = 0.2;

// Design-frame points move by the window margin.
eng::Sprite* placeAtMargin(eng::Node& parent, const Placement& placement) {
    return place(parent, placement, GlobalVar::relativeSize);
}

// For parts that a FadeIn in addLogo brings up later.
eng::Sprite* placeTransparent(eng::Node& parent, const Placement& placement) {
    eng::Sprite* sprite = placeAtMargin(parent, placement);
    sprite->setOpacity(0);
    return sprite;
}

}  // namespace

void SceneSplash::beforeListeners() { TarvoAds::hideBanner(); }

bool SceneSplash::init() {
    if (!ScreenFrame::init()) return false;
    sendStartPings();
    // Has to come before the first sprite, since the pictures placed below are named after this
    // pack.
    TarvoRes::loadTexturePack(kPack);
    // The game's packs decode on worker threads while the logo plays, so the
    // loading bar's steps only register them.
    TarvoRes::decodeTexturePacksAhead(gamePacks());
    TarvoAudio::preloadEffect(kJingle);

    placeAtMargin(*this, kBackground);

    // The gaps add 1.4 to 2.8 seconds to the first wait of 1.5, so the bar appears between about
    // 4.4 and 5.8 seconds after the start.
    const double barWait = addStreaks(kFirstStreakWait) + kBarAfterStreaks;
    addLogo();
    runAction(after(barWait, [this] { loadAsset(); }));
    return true;
}

double SceneSplash::addStreaks(double firstWait) {
    double wait = firstWait;
    for (int k = 0; k < kStreaks; ++k) {
        // A random height from 100 to 650 above the lower margin; start and end share it, so the
        // streak flies level.
        const float y = GlobalVar::relativeSize.y + 100.0f + 550.0f * eng::Random::unit();
        eng::Ptr<eng::Sprite> streak = TarvoRes::createSprite("SceneSplash/Line.png");
        streak->setPosition(kStreakStartX, y);
        addChild(streak);
        streak->runAction(sequence({delay(wait), moveTo(kStreakCrossing, {kStreakEndX, y})}));
        // Each streak starts 0.2 to 0.4 seconds after the one before. A crossing takes 0.5, so
        // neighbouring streaks overlap in time.
        wait += 0.2 + 0.2 * static_cast<double>(eng::Random::unit());
    }
    // Includes the gap after the last streak, so this is later than that streak's start.
    return wait;
}

void SceneSplash::addLogo() {
    // Added in draw order: the lower logo under the upper one.
    eng::Sprite* stroke = placeTransparent(*this, kStroke);
    eng::Sprite* makerName = placeTransparent(*this, kMakerName);
    eng::Sprite* linkText = placeAtMargin(*this, kLinkText);
    linkText->setVisible(false);
    eng::Sprite* lowerLogo = placeTransparent(*this, kLowerLogo);
    eng::Sprite* upperLogo = placeTransparent(*this, kUpperLogo);

    // The two logo halves move apart by 50 points and come back within 0.6 seconds, fading in
    // meanwhile. Each pair of moves cancels out, so both end at their placed points.
    upperLogo->runAction(together({sequence({moveBy(0.3, {0, 50}), moveBy(0.3, {0, -50})}), eng::FadeIn::create(0.6)}));
    lowerLogo->runAction(together({sequence({moveBy(0.3, {0, -50}), moveBy(0.3, {0, 50})}), eng::FadeIn::create(0.6)}));
    // The jingle starts at 0.5 seconds and the stroke is fully visible at 0.9, just when the link
    // text and the maker's name begin. Those two finish at 1.5, the moment of the first streak.
    stroke->runAction(sequence({delay(0.5), call([this] { playTarvoStudio(); }), eng::FadeIn::create(0.4)}));
    linkText->runAction(sequence({delay(0.9), eng::Show::create(), moveBy(0.6, {0, -50})}));
    makerName->runAction(sequence({delay(0.9), eng::FadeIn::create(0.6)}));
}

void SceneSplash::playTarvoStudio() { TarvoAudio::playEffect(kJingle, false); }

void SceneSplash::loadAsset() {
    placeAtMargin(*this, kBarPanel);

    eng::Ptr<eng::ProgressTimer> bar = eng::ProgressTimer::create(TarvoRes::createSprite("SceneSplash/LoadingBar.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setPercentage(0);
    // With the midpoint at the left and change along x alone, the bar grows from left to right at
    // full height.
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(kBarPanel.position + GlobalVar::relativeSize);
    addChild(bar);
    // loadPack uses this pointer, so it must be set before the steps below run; the layer keeps
    // the bar alive.
    loadingBar = bar.get();

    for (int i = 0; i < kGamePacks; ++i) {
        // Pack 0 loads after 0.1 seconds, pack 1 after 0.2 and so on. Spreading the steps lets the
        // bar be drawn between them, and i is captured by value so each step keeps its own index.
        runAction(after(kPackInterval * (i + 1), [this, i] { loadPack(i); }));
    }
}

std::vector<std::string> SceneSplash::gamePacks() {
    std::vector<std::string> packs;
    for (int i = 0; i < kGamePacks; ++i) packs.push_back(gamePack(i));
    return packs;
}

// Both the early decoding and loadPack take their names from here, so the two can't drift apart.
std::string SceneSplash::gamePack(int index) { return "TovikaSayur-" + std::to_string(index); }

void SceneSplash::loadPack(int index) {
    TarvoRes::loadTexturePack(gamePack(index));
    loadingBar->setPercentage(static_cast<float>(index + 1) * kPercentPerPack);
    // Tests the index, not how many packs are done, and so relies on the steps running in order.
    // The short wait leaves the full bar visible for a moment.
    if (index == kGamePacks - 1) {
        runAction(after(kFinishAfterLastPack, [this] { finish(); }));
    }
}

void SceneSplash::finish() {
    TarvoAudio::unloadEffect(kJingle);
    TarvoRes::unloadTexturePack(kPack);
    eng::Director::instance().replaceScene(SceneLoading::scene());
}
