// Next and Previous: the outgoing vegetable (on the spare skeleton) shrinks
// away towards one button while the incoming one grows in from the other;
// the spelling under way is dropped, uncounted, and the new name starts 1.25 s
// after the press.

#include "activities/scene_eja_nama.h"
#include "activities/scene_eja_nama_layout.h"
#include "core/tarvo_audio.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;
using namespace spelling_layout;

namespace {

// The curves' control points are the buttons' places; their ends lie 100 points inside them.
struct SwapFlight {
    // Added to the index of the current vegetable: 1 for Next, -1 for Previous.
    int step;
    eng::Vec2 outgoingControl, outgoingEnd;
    eng::Vec2 incomingStart, incomingControl;
};
constexpr SwapFlight kNextFlight{.step = 1,
                                 .outgoingControl = kPreviousAt,
                                 .outgoingEnd = {253, 411},
                                 .incomingStart = {771, 411},
                                 .incomingControl = kNextAt};
constexpr SwapFlight kPreviousFlight{.step = -1,
                                     .outgoingControl = kNextAt,
                                     .outgoingEnd = {771, 411},
                                     .incomingStart = {253, 411},
                                     .incomingControl = kPreviousAt};

const SwapFlight& flightOf(SceneEjaNama::Way way) { return way == SceneEjaNama::Way::Next ? kNextFlight : kPreviousFlight; }

// Both control points are the same, which pulls the curve out past its end and back. For Next, the
// outgoing vegetable goes from (512, 284) to (253, 411) with its control at x 153; halfway through
// it is near (210, 395), already beyond x 253.
Step curveTo(eng::Vec2 control, eng::Vec2 end) {
    return eng::BezierTo::create(kSwapFlight, {.controlPoint1 = control, .controlPoint2 = control, .endPosition = end});
}

}  // namespace

void SceneEjaNama::ButtonNextCallback(eng::MenuItem*) { swap(Way::Next); }
void SceneEjaNama::ButtonPreviousCallback(eng::MenuItem*) { swap(Way::Previous); }

// The freeze set here blocks further presses until flyIn lifts it after 0.75 s. The new spelling
// starts only at 1.25 s, so a press in between cancels that start, and vegetables paged through
// quickly are not spelled.
void SceneEjaNama::swap(Way way) {
    if (freeze || trophyShowing) return;
    freeze = 1;
    TarvoAudio::playEffect("sfx/touch");

    // Read before current changes, since vegetableName follows current.
    const std::string outgoing = vegetableName();
    spare->initWithJsonFile(skeletonJson(outgoing), skeletonAtlas(outgoing), kSkeletonDataScale);
    spare->setAnimation(0, "Idle" + outgoing, true);
    spare->setVisible(true);
    sayur->setVisible(false);

    // Adding kVegetables keeps the remainder from going negative: from 0, Previous gives (0 - 1 +
    // 21) % 21 = 20, and Next from 20 gives 0.
    current = (current + flightOf(way).step + kVegetables) % kVegetables;
    const std::string incoming = vegetableName();
    restartFromSetupPose(*sayur, SetupPose::SlotsOnly);
    sayur->initWithJsonFile(skeletonJson(incoming), skeletonAtlas(incoming), kSkeletonDataScale);
    sayur->setAnimation(0, "Idle" + incoming, true);

    tapSound = eng::Random::intIn(1, 3);
    busy = 0;

    // Pending letter steps and a pending read-out never run.
    stopAllActions();
    // The letters run their own actions, which stopping the layer's does not touch; one still in
    // flight would land and call sEja for the dropped spelling.
    for (const eng::Ptr<eng::LabelLetter>& letter : letters) letter->stopAllActions();
    nameLabel->stopAllActions();
    letterIndex = 0;
    nameLabel->setString("");
    // Must come after stopAllActions, which would otherwise cancel this start as well.
    runAction(after(kSwapSpellingStarts, [this] { mulaiEja(); }));

    flyOut(way);
    flyIn(way);
}

// Once shrunk, the spare goes back to the middle, is hidden and only then returns to full size, so
// it is ready for the next swap without flashing up.
void SceneEjaNama::flyOut(Way way) {
    const SwapFlight& flight = flightOf(way);
    spare->runAction(sequence({together({scaleTo(kSwapFlight, 0), curveTo(flight.outgoingControl, flight.outgoingEnd)}),
                               eng::Place::create(kVegetableAt), eng::Hide::create(),
                               call([this] { spare->setScale(1); })}));
}

void SceneEjaNama::flyIn(Way way) {
    const SwapFlight& flight = flightOf(way);
    sayur->setScale(0);
    sayur->setPosition(flight.incomingStart);
    sayur->runAction(sequence({delay(kIncomingWait), eng::Show::create(),
                               together({scaleTo(kSwapFlight, 1), curveTo(flight.incomingControl, kVegetableAt)}),
                               call([this] { unfreeze(); })}));
}
