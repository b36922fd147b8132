// The main menu's living parts: the title with its subtitles, the mascot
// with its idle timer, the vegetables, and the touches that reach them.

#include <string>

#include "core/game_tables.h"
#include "core/tarvo_audio.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "screens/scene_menu.h"
#include "screens/skeleton_steps.h"

namespace {
// Keeps the title busy after the subtitle starts; with the 2.0 s of clickTitle it ignores taps for
// 6.1 s in all.
constexpr float kSubtitleSeconds = 4.1f;
// Matches sfx/title_sub1 to sfx/title_sub3. It must be at least 2, or subTitle could not draw a
// number unlike the last one.
constexpr int kSubtitleCount = 3;
}  // namespace

using namespace eng::act;

bool SceneMenu::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    // An unclaimed touch brings no onTouchEnded, so a frozen menu blocks the promotion button as
    // well.
    if (freeze) return false;
    timerAuto();

    bool vegetableHit = false;
    if (!busySayur) {
        for (int slot = 0; slot < kSlots && !vegetableHit; ++slot) {
            if (sayur[static_cast<size_t>(slot)]->getBoundingBox().containsPoint(point)) {
                clickSayur(slot);
                vegetableHit = true;
            }
        }
    }
    // A vegetable wins over the mascot, but the title is tested apart, so one touch can start two
    // reactions. While busySayur is set the vegetables are not tested, and the touch can reach the
    // mascot instead.
    if (!vegetableHit && !busyTovika && tovika->getBoundingBox().containsPoint(point)) clickTovika();
    if (!busyTitle && title->getBoundingBox().containsPoint(point)) clickTitle();
    // Claimed, so that the release reaches the promotion button's test.
    return true;
}

void SceneMenu::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    // Where the touch began does not matter; the release point decides.
    if (promo->isVisible() && promo->getBoundingBox().containsPoint(point)) leaveToPromotion();
}

// At most one timer is ever pending: arming stops the one before.
void SceneMenu::timerAuto() {
    armIdleTimer([this] { autoTovika(); });
}

void SceneMenu::autoTovika() {
    busyTovika = 1;
    tovika->clearTracks();
    tovika->setSlotsToSetupPose();
    TarvoAudio::playEffect("sfx/tovika_menu3");
    // Re-arming at the end makes the mascot repeat its act for as long as the menu is left alone.
    playOnceThenIdle(*tovika, "TovikaOtomatis", "TovikaIdle", [this] {
        busyTovika = 0;
        timerAuto();
    });
}

void SceneMenu::clickTovika() {
    busyTovika = 1;
    tovika->clearTracks();
    tovika->setToSetupPose();
    // One number picks both sound and animation, so they match: 2 gives sfx/tovika_menu2 with
    // TovikaKlik2.
    const int k = eng::Random::intIn(1, 2);
    TarvoAudio::playEffect("sfx/tovika_menu" + std::to_string(k));
    playOnceThenIdle(*tovika, "TovikaKlik" + std::to_string(k), "TovikaIdle", [this] { busyTovika = 0; });
}

void SceneMenu::clickSayur(int slot) {
    if (slot < 0 || slot >= kSlots) return;
    eng::SkeletonAnimation* vegetable = sayur[static_cast<size_t>(slot)];
    const int index = vegetable->getTag();
    if (index < 0 || index >= static_cast<int>(game::kVegetables.size())) return;
    const std::string name = game::kVegetables[static_cast<size_t>(index)];

    // Cleared by the callback at the end of the animation; until then taps on the other two
    // vegetables are ignored as well.
    busySayur = 1;
    vegetable->clearTracks();
    vegetable->setToSetupPose();
    // Each slot has its own sound, whatever vegetable stands there.
    TarvoAudio::playEffect("sfx/buah" + std::to_string(slot + 1));
    const int k = eng::Random::intIn(1, 2);
    playOnceThenIdle(*vegetable, "Klik" + std::to_string(k) + name, "Idle" + name, [this] { busySayur = 0; });
}

// busyTitle stays set through subTitle until titleEnd clears it. This method does not test the
// flag; onTouchBegan does that before calling.
void SceneMenu::clickTitle() {
    busyTitle = 1;
    TarvoAudio::playEffect("sfx/title");
    // 2.0 s from the call to the subtitle.
    title->runAction(sequence({
        scaleTo(0.35, 0.5f),
        scaleTo(0.35, 0.8f),
        scaleTo(0.35, 0.65f),
        scaleTo(0.45, 0.75f, Ease::BackOut),
        delay(0.5),
        call([this] { subTitle(); }),
    }));
}

void SceneMenu::subTitle() {
    int n = 0;
    // Redraws until the number differs from the last: after 2 comes 1 or 3.
    do {
        n = eng::Random::intIn(1, kSubtitleCount);
    } while (n == lastSubtitle);
    lastSubtitle = n;
    TarvoAudio::playMainTheme();
    TarvoAudio::playEffect("sfx/title_sub" + std::to_string(n));
    title->runAction(after(kSubtitleSeconds, [this] { titleEnd(); }));
}

void SceneMenu::titleEnd() { busyTitle = 0; }
