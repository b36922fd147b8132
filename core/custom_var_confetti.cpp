// The result's confetti: one falling, turning, swaying piece per call, and
// the next call queued on the layer, so it never stops while the screen lives.

#include <string>
#include <vector>

#include "core/custom_var.h"
#include "core/effect_parts.h"
#include "core/tarvo_res.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/sprite/sprite.h"

namespace {

constexpr int kPictureCount = 15;
constexpr float kStartY = 800.0f;
constexpr float kEndY = -100.0f;
constexpr double kTurnStep = 0.1;
constexpr float kTurn = 15.0f;
constexpr int kSwayMoves = 4;
constexpr double kSwaySeconds = 2.0;
constexpr int kSwayReach = 100;
constexpr int kConfettiZ = 11;

std::string piecePicture(int number) { return "SceneResult/Partikel" + std::to_string(number) + ".png"; }

}  // namespace

void CustomVar::partikelGenerator(eng::Node* layer) {
    if (!effects::hasLayer(layer, "partikelGenerator")) return;
    eng::Ptr<eng::Sprite> piece = TarvoRes::createSprite(piecePicture(eng::Random::intIn(1, kPictureCount)));
    // Whole seconds only: the draw's tens (0, 1 or 2 s).
    const double startWait = eng::Random::intIn(1, 20) / 10;
    const double fallSeconds = eng::Random::intIn(4, 6);
    const float x = static_cast<float>(eng::Random::intIn(-jarakX, jarakX + 1024));
    piece->setPosition(x, kStartY);

    piece->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnStep, kTurn)));
    piece->runAction(eng::Sequence::create({
        eng::DelayTime::create(startWait),
        eng::MoveTo::create(fallSeconds, {x, kEndY}),
        eng::RemoveSelf::create(),
    }));
    // The removal at the end of the fall cuts the sway short.
    std::vector<eng::Ptr<eng::Action>> sway{eng::DelayTime::create(startWait)};
    for (int i = 0; i < kSwayMoves; ++i) {
        const float reach = static_cast<float>(eng::Random::intIn(-kSwayReach, kSwayReach));
        sway.push_back(eng::MoveBy::create(kSwaySeconds, {reach, 0}));
    }
    piece->runAction(eng::Sequence::create(sway));

    // The next piece after 0 s (draws up to 7) or 1 s (8 to 10).
    const double nextWait = eng::Random::intIn(1, 10) / 8;
    layer->runAction(eng::act::after(nextWait, [layer] { CustomVar::partikelGenerator(layer); }));
    layer->addChild(piece, kConfettiZ);
}
