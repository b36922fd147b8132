#include "screens/scene_splash.h"

#include <string>

#include "ads/tarvo_ads.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/base/random.h"
#include "platform/scene/director.h"
#include "screens/scene_loading.h"
#include "screens/start_pings.h"

namespace {

constexpr const char* kPack = "SceneSplash";
constexpr const char* kJingle = "sfx/tarvostudio";

// The streaks cross the whole wide window whatever the margin.
constexpr int kStreaks = 7;
constexpr double kFirstStreakWait = 1.5;
constexpr float kStreakStartX = -160.0f;
constexpr float kStreakEndX = 1500.0f;
constexpr double kStreakCrossing = 0.5;

// The logo's pictures (design-frame points, moved by the margin) and how each starts.
enum class Start { Transparent, Hidden };
struct LogoPart {
    const char* picture;
    eng::Vec2 at;
    float scale;
    Start start;
};
constexpr LogoPart kStroke{"SceneSplash/Stroke.png", {512, 386}, 1.0f, Start::Transparent};
constexpr LogoPart kMakerName{"SceneSplash/TextTarvoStudio.png", {517, 318}, 0.9f, Start::Transparent};
constexpr LogoPart kLinkText{"SceneSplash/TextLink.png", {512, 310}, 1.0f, Start::Hidden};
constexpr LogoPart kUpperLogo{"SceneSplash/LogoT.png", {512, 428}, 1.0f, Start::Transparent};
constexpr LogoPart kLowerLogo{"SceneSplash/LogoS.png", {512, 394}, 1.0f, Start::Transparent};

constexpr double kBarAfterStreaks = 1.5;
constexpr double kPackInterval = 0.1;
constexpr float kPercentPerPack = 14.285714f;
constexpr double kFinishAfterLastPack = 0.2;

eng::Ptr<eng::Action> seq(std::initializer_list<eng::Ptr<eng::Action>> steps) { return eng::Sequence::create(steps); }

// A design-frame point moved by the window margin.
eng::Vec2 atMargin(float x, float y) { return {GlobalVar::relativeSize.x + x, GlobalVar::relativeSize.y + y}; }

eng::Ptr<eng::Sprite> makeLogoPart(const LogoPart& part) {
    eng::Ptr<eng::Sprite> sprite = TarvoRes::createSprite(part.picture);
    sprite->setPosition(atMargin(part.at.x, part.at.y));
    sprite->setScale(part.scale);
    if (part.start == Start::Hidden) {
        sprite->setVisible(false);
    } else {
        sprite->setOpacity(0);
    }
    return sprite;
}

}  // namespace

void SceneSplash::beforeListeners() { TarvoAds::hideBanner(); }

bool SceneSplash::init() {
    if (!ScreenFrame::init()) return false;
    sendStartPings();
    TarvoRes::loadTexturePack(kPack);
    TarvoAudio::preloadEffect(kJingle);

    eng::Ptr<eng::Sprite> background = TarvoRes::createSprite("SceneSplash/Splash.jpg");
    background->setPosition(atMargin(512, 384));
    addChild(background);

    const double barWait = addStreaks(kFirstStreakWait) + kBarAfterStreaks;
    addLogo();
    runAction(seq({eng::DelayTime::create(barWait), eng::CallFunc::create([this] { loadAsset(); })}));
    return true;
}

double SceneSplash::addStreaks(double firstWait) {
    double wait = firstWait;
    for (int k = 0; k < kStreaks; ++k) {
        const float y = GlobalVar::relativeSize.y + 100.0f + 550.0f * eng::Random::unit();
        eng::Ptr<eng::Sprite> streak = TarvoRes::createSprite("SceneSplash/Line.png");
        streak->setPosition(kStreakStartX, y);
        addChild(streak);
        streak->runAction(seq({eng::DelayTime::create(wait), eng::MoveTo::create(kStreakCrossing, {kStreakEndX, y})}));
        wait += 0.2 + 0.2 * static_cast<double>(eng::Random::unit());
    }
    return wait;
}

void SceneSplash::addLogo() {
    eng::Ptr<eng::Sprite> stroke = makeLogoPart(kStroke);
    eng::Ptr<eng::Sprite> makerName = makeLogoPart(kMakerName);
    eng::Ptr<eng::Sprite> linkText = makeLogoPart(kLinkText);
    eng::Ptr<eng::Sprite> upperLogo = makeLogoPart(kUpperLogo);
    eng::Ptr<eng::Sprite> lowerLogo = makeLogoPart(kLowerLogo);

    for (eng::Node* node : {stroke.get(), makerName.get(), linkText.get(), lowerLogo.get(), upperLogo.get()}) {
        addChild(node, 0);
    }

    upperLogo->runAction(eng::Spawn::create(
        {seq({eng::MoveBy::create(0.3, {0, 50}), eng::MoveBy::create(0.3, {0, -50})}), eng::FadeIn::create(0.6)}));
    lowerLogo->runAction(eng::Spawn::create(
        {seq({eng::MoveBy::create(0.3, {0, -50}), eng::MoveBy::create(0.3, {0, 50})}), eng::FadeIn::create(0.6)}));
    stroke->runAction(seq({eng::DelayTime::create(0.5), eng::CallFunc::create([this] { playTarvoStudio(); }),
                           eng::FadeIn::create(0.4)}));
    linkText->runAction(seq({eng::DelayTime::create(0.9), eng::Show::create(), eng::MoveBy::create(0.6, {0, -50})}));
    makerName->runAction(seq({eng::DelayTime::create(0.9), eng::FadeIn::create(0.6)}));
}

void SceneSplash::playTarvoStudio() { TarvoAudio::playEffect(kJingle, false); }

void SceneSplash::loadAsset() {
    eng::Ptr<eng::Sprite> panel = TarvoRes::createSprite("SceneSplash/LoadingBarPanel.png");
    panel->setPosition(atMargin(512, 180));
    addChild(panel);

    eng::Ptr<eng::ProgressTimer> bar = eng::ProgressTimer::create(TarvoRes::createSprite("SceneSplash/LoadingBar.png"));
    bar->setType(eng::ProgressTimer::Type::Bar);
    bar->setPercentage(0);
    bar->setMidpoint({0, 0});
    bar->setBarChangeRate({1, 0});
    bar->setPosition(atMargin(512, 180));
    addChild(bar);
    loadingBar = bar.get();

    for (int i = 0; i < kGamePacks; ++i) {
        runAction(
            seq({eng::DelayTime::create(kPackInterval * (i + 1)), eng::CallFunc::create([this, i] { loadPack(i); })}));
    }
}

void SceneSplash::loadPack(int index) {
    TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(index));
    loadingBar->setPercentage(static_cast<float>(index + 1) * kPercentPerPack);
    if (index == kGamePacks - 1) {
        runAction(seq({eng::DelayTime::create(kFinishAfterLastPack), eng::CallFunc::create([this] { finish(); })}));
    }
}

void SceneSplash::finish() {
    TarvoAudio::unloadEffect(kJingle);
    TarvoRes::unloadTexturePack(kPack);
    eng::Director::instance().replaceScene(SceneLoading::scene());
}
