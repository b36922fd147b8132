// The end-of-game star result: dimmer, cheering mascot with glow and rays,
// the star panel with its stars one by one, then endless fireworks and
// confetti and one praise voice. Everything runs until the screen is left.

#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/custom_var.h"
#include "core/effect_parts.h"
#include "core/global_var.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"

namespace {

struct StarSlot {
    eng::Vec2 position;
    float rotation;  // degrees
};

// From left to right along an arc, with the middle slot highest and upright and the outer ones
// leaning away. shownSlots refers to these entries by index, so their order must not change.
constexpr std::array<StarSlot, 5> kStarSlots = {{
    {{332, 284}, -20},
    {{420, 307}, -10},
    {{512, 316}, 0},
    {{604, 307}, 10},
    {{692, 284}, 20},
}};

// Which slots a star count 1 to 5 fills; the others stay at scale 0.
const std::vector<size_t>& shownSlots(int stars) {
    // The order within a list is also the order in which the stars appear. Two stars take slots 1
    // and 3 and leave the middle empty, which keeps the row symmetrical. The table is static, so
    // the returned reference stays valid.
    static const std::array<std::vector<size_t>, 5> kShown = {{
        {2},
        {1, 3},
        {1, 2, 3},
        {0, 1, 3, 4},
        {0, 1, 2, 3, 4},
    }};
    // The count must be 1 to 5, which showResult checks first; a 0 would wrap round to a huge
    // index.
    return kShown[static_cast<size_t>(stars - 1)];
}

constexpr const char* kStarPicture = "SceneResult/Bintang.png";
constexpr const char* kGlowPicture = "SceneResult/glow.png";
constexpr const char* kRaysPicture = "SceneResult/putar.png";
constexpr const char* kPanelPicture = "SceneResult/PanelBintang.png";
constexpr const char* kMascotAnimation = "TovikaResultFinal";
constexpr const char* kEndChime = "sfx/cringEnd";

constexpr eng::Vec2 kMascotPosition{512, 254};
constexpr eng::Vec2 kPanelPosition{512, 270};
constexpr float kHaloRaise = 125.0f;

// Stars lie over the panel, mascot and bursts at 11, and the dimmer at 10 is beneath them all.
constexpr int kStarZ = 12;
constexpr int kDimmerZ = 10;
constexpr int kMascotZ = 11;
constexpr int kPanelZ = 11;
constexpr int kBehindMascotZ = -1;

constexpr double kTurnStep = 0.1;
// 7 degrees per 0.1 s is a full turn in about 5.1 s; the rays at 5 degrees need 7.2 s, so the two
// drift against each other.
constexpr float kGlowTurn = 7.0f;
constexpr float kRaysTurn = 5.0f;
constexpr double kPulseSeconds = 1.0;

constexpr double kDimmerFadeIn = 0.5;
constexpr double kMascotDelay = 0.5;
constexpr double kPanelDelay = 1.0;
constexpr double kPopSeconds = 0.5;

constexpr double kFirstStarAt = 2.0;
// Longer than the swell and settle together (0.35 + 0.15 = 0.5 s), so one star is at rest before
// the next begins.
constexpr double kStarSpacing = 0.85;
constexpr double kStarSwellSeconds = 0.35;
constexpr float kStarSwellScale = 1.25f;
constexpr double kStarSettleSeconds = 0.15;

constexpr double kBurstSpacing = 0.15;
constexpr unsigned kBurstsAfterFirst = 4;

struct PraiseVoice {
    int n;
    const char* sound;
};
constexpr std::array<PraiseVoice, 4> kPraise = {{
    {1, "sfx/kamu_juara"},
    {2, "sfx/wow_kamu_hebat"},
    {3, "sfx/hebat_kamu_istimewa"},
    {4, "sfx/kamu_memang_pintar"},
}};

// RotateBy is relative, so each repeat goes on from the angle reached and the turning has no jump.
eng::Ptr<eng::Action> turnForever(float degrees) {
    return eng::RepeatForever::create(eng::RotateBy::create(kTurnStep, degrees));
}

// The node has to be at scale 0 beforehand, or it would be visible during the wait.
eng::Ptr<eng::Action> popIn(double wait) {
    return eng::act::sequence({eng::act::delay(wait), eng::act::scaleTo(kPopSeconds, 1.0f, eng::act::Ease::BackOut)});
}

// The glow and the rays turn behind the mascot, raised to its chest.
void addHalo(eng::SkeletonAnimation& mascot) {
    eng::Ptr<eng::Sprite> glow = TarvoRes::createSprite(kGlowPicture);
    glow->runAction(turnForever(kGlowTurn));
    // A pulse of 2 s, running beside the turning as a separate action. The first leg starts from
    // the sprite's own scale, the later ones from 0.9.
    glow->runAction(eng::RepeatForever::create(eng::Sequence::create({
        eng::ScaleTo::create(kPulseSeconds, 1.1f),
        eng::ScaleTo::create(kPulseSeconds, 0.9f),
    })));
    eng::Ptr<eng::Sprite> rays = TarvoRes::createSprite(kRaysPicture);
    rays->runAction(turnForever(kRaysTurn));

    for (eng::Sprite* halo : {glow.get(), rays.get()}) {
        // A negative z draws a child behind its parent. As children of the mascot, the glow and
        // rays also grow with it from scale 0.
        GlobalVar::addChildFromParent(halo, &mascot, kBehindMascotZ);
        // The raise is added to the height the sprite has after the call above, so it must follow
        // that call.
        halo->setPositionY(halo->getPositionY() + kHaloRaise);
    }
}

// Five bursts 0.15 s apart after every wait of `pause`, for ever.
eng::Ptr<eng::Action> fireworksForever(eng::Node* layer, double pause) {
    // The layer is held as a plain pointer. The action runs on that same layer, so it must not be
    // moved to a node that can outlive it.
    auto burst = [layer] { CustomVar::explode(layer); };
    // One burst comes right after the pause and the repeat adds four more, so a round lasts the
    // pause plus 4 * 0.15 = 0.6 s. With a pause of 4.55 s, rounds start 5.15 s apart.
    return eng::RepeatForever::create(eng::Sequence::create({
        eng::DelayTime::create(pause),
        eng::CallFunc::create(burst),
        eng::Repeat::create(eng::Sequence::create({
                                eng::DelayTime::create(kBurstSpacing),
                                eng::CallFunc::create(burst),
                            }),
                            kBurstsAfterFirst),
    }));
}

}  // namespace

void CustomVar::showResult(eng::Node* layer, int stars) {
    if (!effects::hasLayer(layer, "showResult")) return;
    if (stars < 1 || stars > 5) {
        eng::logWarning(effects::kLogTag, "showResult: star count " + std::to_string(stars) + " is not 1 to 5");
        return;
    }
    TarvoAudio::playEffect(kEndChime);

    eng::Ptr<eng::Sprite> dimmer = effects::makeDimmer();
    std::array<eng::Ptr<eng::Sprite>, kStarSlots.size()> starSprites;
    // All five stars are made whatever the count; those that get no action below just stay at
    // scale 0.
    for (eng::Ptr<eng::Sprite>& star : starSprites) {
        star = TarvoRes::createSprite(kStarPicture);
        star->setScale(0.0f);
        layer->addChild(star, kStarZ);
    }

    eng::Ptr<eng::SkeletonAnimation> mascot = effects::makeMascot(1.0f);
    mascot->setAnimation(0, kMascotAnimation, true);
    mascot->setPosition(kMascotPosition);
    addHalo(*mascot);

    eng::Ptr<eng::Sprite> panel = TarvoRes::createSprite(kPanelPicture);
    panel->setPosition(kPanelPosition);
    for (size_t slot = 0; slot < kStarSlots.size(); ++slot) {
        starSprites[slot]->setPosition(kStarSlots[slot].position);
        starSprites[slot]->setRotation(kStarSlots[slot].rotation);
    }

    layer->addChild(dimmer, kDimmerZ);
    layer->addChild(mascot, kMascotZ);
    layer->addChild(panel, kPanelZ);
    // The dimmer, mascot and panel are hidden in the same call that adds them, so none shows at
    // full strength before its action begins.
    dimmer->setOpacity(0);
    mascot->setScale(0.0f);
    panel->setScale(0.0f);

    dimmer->runAction(eng::FadeIn::create(kDimmerFadeIn));
    // The applause and the mascot's voice start at 0.5 s, at the moment it begins to grow.
    mascot->runAction(eng::Sequence::create({
        eng::DelayTime::create(kMascotDelay),
        eng::CallFunc::create([layer] { CustomVar::sTovika(layer); }),
        eng::EaseBackOut::create(eng::ScaleTo::create(kPopSeconds, 1.0f)),
    }));
    panel->runAction(popIn(kPanelDelay));

    // Start time of the next star. With three stars it runs through 2.0, 2.85 and 3.7 and ends at
    // 4.55, one spacing after the last star, which is when the fireworks, praise and confetti
    // begin.
    double t = kFirstStarAt;
    for (size_t slot : shownSlots(stars)) {
        const eng::Vec2 at = kStarSlots[slot].position;
        // Each star waits out its own delay, so all sequences start now and run side by side. The
        // burst goes off just before the star swells to 1.25 and settles at 1.
        starSprites[slot]->runAction(eng::Sequence::create({
            eng::DelayTime::create(t),
            eng::CallFunc::create([layer, at] { CustomVar::sBintang(layer, at); }),
            eng::EaseBackOut::create(eng::ScaleTo::create(kStarSwellSeconds, kStarSwellScale)),
            eng::ScaleTo::create(kStarSettleSeconds, 1.0f),
        }));
        t += kStarSpacing;
    }

    layer->runAction(fireworksForever(layer, t));
    // The praise is drawn now and captured by value; only its sound waits until t.
    const int praise = eng::Random::intIn(1, 4);
    layer->runAction(eng::act::after(t, [praise] { CustomVar::sPujian(praise); }));
    // One call is enough, since each piece queues the next one on the layer.
    layer->runAction(eng::act::after(t, [layer] { CustomVar::partikelGenerator(layer); }));
}

// A number that is not in the table plays nothing and gives no warning, so the draw in showResult
// has to match the entries.
void CustomVar::sPujian(int n) {
    for (const PraiseVoice& voice : kPraise)
        if (voice.n == n) TarvoAudio::playEffect(voice.sound);
}

// Only sounds are started here, so the layer is not needed and may be null.
void CustomVar::sTovika(eng::Node* /*layer*/) {
    TarvoAudio::playEffect("sfx/applause");
    TarvoAudio::playEffect("sfx/tovika_hore");
}
