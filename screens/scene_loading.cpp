/*
 * Builds the intro with its nodes parked below their resting places, then plays it as parallel
 * action sequences that share nothing but their starting moment. Constant tables hold positions
 * and times; init turns them into nodes and stores plain pointers, which the play methods use to
 * attach actions. The title's sequence is the longest and ends the screen through playClosing and
 * afterClosing. Changing a duration in one sequence means checking the others by hand.
 */
#include "screens/scene_loading.h"

#include <string>

#include "ads/tarvo_ads.h"
#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "screens/placement.h"
#include "screens/scene_menu.h"

using namespace eng::act;

namespace {

constexpr const char* sJump = "sfx/tuing";
constexpr const char* sRun = "sfx/run";
constexpr const char* sSobek = "sfx/sobek";
constexpr const char* sToeng = "sfx/toeng";
constexpr const char* sTovika = "sfx/tovika";
constexpr const char* sBuah1 = "sfx/buah2";
constexpr const char* sBuah2 = "sfx/buah3";
constexpr const char* kOpeningSound = "sfx/loading_1";

// Everything starts 768 points lower and rises into place.
constexpr float kRise = 768.0f;
constexpr double kRiseSeconds = 1.0;
constexpr int kPictureZ = 2;

constexpr int kToMenu = 0;

// Where each picture rests once risen, in the order they are added.
constexpr Placement kKubisBelakang{.picture = "SceneLoading/KubisBelakang.png", .position = {518, 431}, .z = kPictureZ};
constexpr Placement kKubisBawah{.picture = "SceneLoading/KubisBawah.png", .position = {502, 234}, .z = kPictureZ};
constexpr Placement kTitle{.picture = "TitleGame.png", .position = {512, 284}, .z = kPictureZ, .scale = 0.3f};
constexpr Placement kKubisKanan{.picture = "SceneLoading/KubisKanan.png", .position = {389, 424}, .z = kPictureZ};
constexpr Placement kKubisKiri{.picture = "SceneLoading/KubisKiri.png", .position = {650, 424}, .z = kPictureZ};
constexpr Placement kKubisDepan{.picture = "SceneLoading/KubisDepan.png", .position = {508, 418}, .z = kPictureZ};

// dataScale goes to the skeleton loader and is not set on the node. rest is the place after the
// rise, and flyTarget is an absolute end point outside the 1024 by 768 frame.
struct VegetableSpot {
    const char* name;
    float dataScale;
    eng::Vec2 rest;
    int z;
    eng::Vec2 flyTarget;
};

// "Kentang" and "Wortel" stand behind the cabbage, the title and the others.
constexpr VegetableSpot kVegetableSpots[SceneLoading::kVegetables] = {
    {"Tomat", 0.6f, {306, 119}, 2, {-129.181f, -293.914f}},
    {"Terong", 0.4f, {95, 309}, 2, {-335.422f, 382.448f}},
    {"Kentang", 0.3f, {302, 498}, 1, {-68.486f, 978.456f}},
    {"Wortel", 0.3f, {684, 521}, 1, {1054.550f, 945.345f}},
    {"Brokoli", 0.4f, {891, 323}, 2, {1401.507f, 419.698f}},
    {"Jamur", 0.6f, {694, 98}, 2, {1205.596f, -298.053f}},
};

// The leaves tear off one by one, 0.75 s apart, after the bounce ends at 2.75 s.
constexpr double kBounceEnds = 2.75;
constexpr double kTearSeconds = 1.5;
enum class Turn { Flat, ThreeAxes };
struct TearOff {
    // A pointer to member lets the table be a compile-time constant although the sprites exist
    // only once init has run.
    eng::Sprite* SceneLoading::*member;
    // Seconds from the start of the opening. It must not be below kBounceEnds, as playPictures
    // waits for the difference.
    double at;
    eng::Vec2 by;
    Turn turn;
    eng::Vec3 to;  // Flat turns use z only
};
constexpr TearOff kTearOffs[] = {
    {&SceneLoading::kubisKanan, 3.25, {-650, -550}, Turn::Flat, {0, 0, -50}},
    {&SceneLoading::kubisKiri, 4.0, {650, -550}, Turn::Flat, {0, 0, 50}},
    {&SceneLoading::kubisDepan, 4.75, {0, -650}, Turn::ThreeAxes, {0, -50, -100}},
    {&SceneLoading::kubisBelakang, 5.5, {0, -650}, Turn::ThreeAxes, {0, 50, 100}},
    {&SceneLoading::kubisBawah, 6.25, {0, -650}, Turn::ThreeAxes, {-50, 50, 100}},
};

// The step keeps just the pointer, so name must outlive the sequence; the string constants above
// do.
Step sound(const char* name) {
    return call([name] { TarvoAudio::playEffect(name, false); });
}
// A relative move, so it ends at the resting place only for a node that was first put kRise lower.
Step rise() { return moveBy(kRiseSeconds, {0, kRise}); }

Step turnTo(const TearOff& tear) {
    if (tear.turn == Turn::Flat) return eng::RotateTo::create(kTearSeconds, tear.to.z);
    return eng::RotateTo::create(kTearSeconds, tear.to);
}

}  // namespace

void SceneLoading::beforeListeners() { TarvoAds::hideBanner(); }

// Pictures and vegetables must exist before playOpening, which uses their pointers without a null
// check.
bool SceneLoading::init() {
    if (!ScreenFrame::init()) return false;
    addBackdrop();
    addPictures();
    addVegetables();
    playOpening();
    return true;
}

void SceneLoading::addBackdrop() {
    eng::Ptr<eng::LayerColor> layer =
        eng::LayerColor::create({255, 255, 255, 255}, GlobalVar::winSize.width, GlobalVar::winSize.height);
    // The layer is shifted by jarakX; this puts the backdrop on the window's left edge.
    layer->setPosition(static_cast<float>(-CustomVar::jarakX), 0);
    addChild(layer, 0);
    backdrop = layer.get();
}

void SceneLoading::addPictures() {
    // The title, for example, rests at y 284 and so starts at 284 - 768 = -484.
    const eng::Vec2 below{0, -kRise};
    kubisBelakang = place(*this, kKubisBelakang, below);
    kubisBawah = place(*this, kKubisBawah, below);
    title = place(*this, kTitle, below);
    kubisKanan = place(*this, kKubisKanan, below);
    kubisKiri = place(*this, kKubisKiri, below);
    kubisDepan = place(*this, kKubisDepan, below);
    rising = {kubisBawah, kubisBelakang, title, kubisKanan, kubisKiri, kubisDepan};
}

void SceneLoading::addVegetables() {
    for (int i = 0; i < kVegetables; ++i) {
        const VegetableSpot& spot = kVegetableSpots[i];
        const std::string name = spot.name;
        eng::Ptr<eng::SkeletonAnimation> skeleton =
            eng::SkeletonAnimation::createWithJsonFile("spine/" + name + ".json", "spine/" + name + ".atlas",
                                                       spot.dataScale);
        skeleton->setPosition(spot.rest.x, spot.rest.y - kRise);
        skeleton->setAnimation(0, "Idle" + name, true);
        addChild(skeleton, kPictureZ);
        if (spot.z != kPictureZ) skeleton->setLocalZOrder(spot.z);
        sayur[static_cast<size_t>(i)] = skeleton.get();
        flyTargets[static_cast<size_t>(i)] = spot.flyTarget;
    }
}

void SceneLoading::playOpening() {
    playSounds();
    playPictures();
    playVegetables();
}

void SceneLoading::playSounds() {
    TarvoAudio::playEffect(kOpeningSound, false);
    // Four hops in 1.5 s take 0.375 s each, so the jump sounds at 1.25, 1.625 and 2.0 s fall on
    // the start of the first three.
    runAction(sequence({delay(1.25), sound(sJump), delay(0.375), sound(sRun), sound(sJump), delay(0.375), sound(sJump),
                        delay(0.375)}));
    // 1.75 s is when playVegetables starts the reactions (1.0 rise + 0.75 wait); the second sound
    // follows at 2.1 s.
    runAction(sequence({delay(1.75), sound(sBuah1), delay(0.35), sound(sBuah2)}));
}

// The title waits until 6.75 s, and its two growth steps of 0.5 s end at 7.75 s, just as the last
// leaf (6.25 + 1.5) finishes its flight. Meanwhile it climbs from y 284 to 384, the middle of the
// 768-point frame.
void SceneLoading::playPictures() {
    // Rise by 1.0 s, bounce four times from 1.25 s to 2.75 s.
    auto riseAndBounce = [] {
        return sequence({rise(), delay(0.25), eng::JumpBy::create(1.5, {0, 0}, 75, 4)});
    };
    for (const TearOff& tear : kTearOffs) {
        eng::Sprite* piece = this->*tear.member;
        // For kubisKanan the wait is 3.25 - 2.75 = 0.5 s. It then moves and turns until 4.75 s,
        // overlapping the next leaf, which starts at 4.0 s.
        piece->runAction(sequence({riseAndBounce(), delay(tear.at - kBounceEnds), sound(sSobek),
                                   together({moveBy(kTearSeconds, tear.by), turnTo(tear)})}));
    }
    // The title grows in two steps and ends the intro at 11.75 s.
    title->runAction(sequence({riseAndBounce(), delay(4.0), together({scaleTo(0.5, 0.6f), moveBy(0.5, {0, 100})}),
                               sound(sToeng), scaleTo(0.5, 1.0f, Ease::BackOut), sound(sTovika), delay(4.0),
                               call([this] { playClosing(); })}));
}

void SceneLoading::playVegetables() {
    for (int i = 0; i < kVegetables; ++i) {
        eng::SkeletonAnimation* skeleton = sayur[static_cast<size_t>(i)];
        // Reaction at 1.75 s, hop until 2.25 s, flight until 3.25 s, when the first leaf tears
        // off. i is captured by value because the step runs after the loop has ended.
        skeleton->runAction(sequence({rise(), delay(0.75), call([this, i] { actionSayur(i); }),
                                      eng::JumpBy::create(0.5, {0, 0}, 60, 1),
                                      moveTo(1.0, flyTargets[static_cast<size_t>(i)], Ease::BackIn)}));
    }
}

// Public, so the index is checked before it reaches the arrays; one out of range does nothing.
void SceneLoading::actionSayur(int i) {
    if (i < 0 || i >= kVegetables) return;
    eng::SkeletonAnimation* skeleton = sayur[static_cast<size_t>(i)];
    const std::string name = kVegetableSpots[i].name;
    // Clearing the tracks leaves the skeleton in its last pose, so the slots are reset before the
    // new animation starts.
    skeleton->clearTracks();
    skeleton->setSlotsToSetupPose();
    skeleton->setAnimation(0, "Klik1" + name, false);
    // addAnimation queues behind the one-shot on track 0; setAnimation here would cut it off at
    // once.
    skeleton->addAnimation(0, "Idle" + name, true);
}

void SceneLoading::afterOpening() { freeze = 0; }
void SceneLoading::unfreeze() { freeze = 0; }

void SceneLoading::playClosing() {
    if (!beginLeave(kToMenu)) return;
    afterClosing();
}

// Reads closeCode, so it belongs after a successful beginLeave; a code without a case starts no
// new scene.
void SceneLoading::afterClosing() {
    stopForClosing();
    switch (closeCode) {
        case kToMenu: replaceWithFade(SceneMenu::scene()); break;
        default: break;
    }
}

bool SceneLoading::onTouchBegan(eng::Touch*, eng::Event*) { return true; }
void SceneLoading::onTouchMoved(eng::Touch*, eng::Event*) {}
void SceneLoading::onTouchEnded(eng::Touch*, eng::Event*) {}
void SceneLoading::onKeyPressed(int, eng::Event*) {}
void SceneLoading::onKeyReleased(int, eng::Event*) {}
