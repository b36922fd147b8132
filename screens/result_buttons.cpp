/*
 * Brings a result screen's buttons and music back in steps, and carries out the exit from a play
 * activity. The three returns start together on the layer, so each wait counts from the result and
 * not from the step before it. The exit picks or builds the next scene first, then replaces the
 * running one.
 */
#include "screens/result_buttons.h"

#include "ads/tarvo_ads.h"
#include "core/tarvo_audio.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/scene/director.h"
#include "platform/scene/node.h"
#include "screens/scene_pilih_bermain.h"
#include "screens/screen_frame.h"

namespace game {

using namespace eng::act;

namespace {
constexpr double kPlayAgainFadeIn = 0.5, kBackFadeIn = 1;

Step showAndFadeIn(eng::Node& button, double wait, double fade) {
    eng::Node* node = &button;
    // The lambda holds a plain pointer, so the button must outlive the wait. The fade then runs on
    // the button itself, not on the node that ran the wait.
    return after(wait, [node, fade] {
        node->setVisible(true);
        node->runAction(eng::FadeIn::create(fade));
    });
}
}  // namespace

void bringBackResultButtons(eng::Node& layer, eng::Node& back, eng::Node& playAgain, ResultButtonTimes times) {
    TarvoAudio::stopBackgroundMusic();
    for (eng::Node* button : {&back, &playAgain}) {
        button->setVisible(false);
        button->setOpacity(0);
    }
    layer.runAction(after(times.mainTheme, [] { TarvoAudio::playMainTheme(); }));
    layer.runAction(showAndFadeIn(playAgain, times.playAgain, kPlayAgainFadeIn));
    layer.runAction(showAndFadeIn(back, times.back, kBackFadeIn));
}

void leavePlayActivity(PlayLeave how, const std::string& titleCall, eng::Ptr<eng::Scene> (*freshGame)()) {
    TarvoAds::showInterstitial(false);
    eng::Ptr<eng::Scene> next;
    if (how == PlayLeave::ToSelector) {
        TarvoAudio::stopBackgroundMusic();
        TarvoAudio::playMainTheme();
        next = ScenePilihBermain::scene();
    } else {
        if (!titleCall.empty()) TarvoAudio::playEffect(titleCall);
        next = freshGame();
    }
    // If freshGame returns null, the current screen stays up.
    if (next) eng::Director::instance().replaceScene(next, ScreenFrame::kFadeSeconds);
}

}  // namespace game
