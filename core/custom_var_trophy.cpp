// The trophy-won popup: dimmer, turning glow, the trophy, its panel with
// the headline and the trophy's text, and a jingle; gone after 6.5 s.

#include <string>

#include "core/custom_var.h"
#include "core/effect_parts.h"
#include "core/game_tables.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "platform/actions/composite_actions.h"
#include "platform/actions/easing.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/label/label.h"
#include "platform/sprite/sprite.h"

namespace {

constexpr int kPopupZ = 15;
constexpr int kDimmerCopyTag = 1;

constexpr const char* kGlowPicture = "SceneTropi/Glow.png";
constexpr const char* kPanelPicture = "SceneTropi/PanelTropi.png";
constexpr const char* kTrophyFolder = "SceneTropi/";
constexpr eng::Vec2 kGlowPosition{512, 500};
constexpr eng::Vec2 kTrophyPosition{512, 500};
constexpr eng::Vec2 kPanelPosition{512, 212};
constexpr eng::Vec2 kHeadlinePosition{512, 243};
constexpr eng::Vec2 kTextPosition{512, 224};

constexpr const char* kFont = "fonts/Si Kancil.ttf";
constexpr float kFontSize = 24.0f;
constexpr eng::Size kTextBox{500, 31};
constexpr eng::Color3B kTextColour{255, 255, 255};

constexpr double kFadeOutSeconds = 0.5;
constexpr double kTurnStep = 0.1;
constexpr float kGlowTurn = 5.0f;

// Closing step of each popup node's timeline. The fade must come before RemoveSelf, since a node
// that has left its parent can no longer be seen fading; the removal also spares the layer any
// later cleanup.
eng::Ptr<eng::Action> fadeOutAndGo() {
    return eng::Sequence::create({eng::FadeOut::create(kFadeOutSeconds), eng::RemoveSelf::create()});
}

// Fades in after `delay`, stays, fades out and is gone; the popup's nodes
// are timed so that all are gone 6.5 s after the start.
eng::Ptr<eng::Action> fadeInStayGo(double delay, double fadeIn, double stay) {
    // The fade-out adds kFadeOutSeconds, so delay + fadeIn + stay must come to 6.0: 0.5 + 1.0 +
    // 4.5 for the trophy, 2.0 + 0.35 + 3.65 for the text lines. The node must start at opacity 0,
    // or it would show during the delay.
    return eng::Sequence::create({
        eng::DelayTime::create(delay),
        eng::FadeIn::create(fadeIn),
        eng::DelayTime::create(stay),
        fadeOutAndGo(),
    });
}

// The dimmer is doubled for a darker backdrop; its copy fades with it.
eng::Ptr<eng::Sprite> makeDoubledDimmer() {
    eng::Ptr<eng::Sprite> dimmer = effects::makeDimmer();
    eng::Ptr<eng::Sprite> copy = TarvoRes::createSprite(effects::kDimmerPicture);
    const eng::Size size = dimmer->getContentSize();
    copy->setPosition(size.width / 2, size.height / 2);
    dimmer->addChild(copy, 0, kDimmerCopyTag);
    // Without cascading, the copy would keep its own opacity and stay visible while the dimmer is
    // at 0.
    dimmer->setCascadeOpacityEnabled(true);
    dimmer->setVisible(false);
    dimmer->setOpacity(0);
    // Show comes first because the node starts hidden and a fade changes only its opacity.
    dimmer->runAction(eng::Sequence::create({eng::Show::create(), eng::FadeIn::create(0.5),
                                             eng::DelayTime::create(5.5), fadeOutAndGo()}));
    return dimmer;
}

eng::Ptr<eng::Sprite> makeGlow() {
    eng::Ptr<eng::Sprite> glow = TarvoRes::createSprite(kGlowPicture);
    glow->setPosition(kGlowPosition);
    glow->setVisible(false);
    glow->setOpacity(0);
    // A turn of 5 in each 0.1 s makes 50 a second. It has no end of its own and runs beside the
    // sequence below, until RemoveSelf takes the glow away.
    glow->runAction(eng::RepeatForever::create(eng::RotateBy::create(kTurnStep, kGlowTurn)));
    glow->runAction(eng::Sequence::create({eng::DelayTime::create(1.25), eng::Show::create(),
                                           eng::FadeIn::create(0.25), eng::DelayTime::create(4.5),
                                           fadeOutAndGo()}));
    return glow;
}

eng::Ptr<eng::Sprite> makeTrophy(int trophy) {
    // The picture name comes from CustomVar::trophyName but the text from game::kTrophies, so both
    // tables must keep the same order.
    eng::Ptr<eng::Sprite> picture =
        TarvoRes::createSprite(kTrophyFolder + CustomVar::trophyName[static_cast<size_t>(trophy)]);
    picture->setPosition(kTrophyPosition);
    picture->setOpacity(0);
    picture->runAction(fadeInStayGo(0.5, 1.0, 4.5));
    return picture;
}

eng::Ptr<eng::Sprite> makePanel() {
    eng::Ptr<eng::Sprite> panel = TarvoRes::createSprite(kPanelPicture);
    panel->setPosition(kPanelPosition);
    // The panel grows in instead of fading in: it is opaque from the start but has scale 0, and
    // EaseBackOut carries it slightly past full size before it settles at 1.
    panel->setScale(0.0f);
    panel->setOpacity(255);
    panel->runAction(eng::Sequence::create({eng::DelayTime::create(1.5),
                                            eng::EaseBackOut::create(eng::ScaleTo::create(0.35, 1.0f)),
                                            eng::DelayTime::create(4.15), fadeOutAndGo()}));
    return panel;
}

eng::Ptr<eng::Label> makeLine(const std::string& text, eng::Vec2 position) {
    eng::Ptr<eng::Label> line = eng::Label::createWithTTF(text, kFont, kFontSize, kTextBox,
                                                          eng::TextHAlignment::Center, eng::TextVAlignment::Center);
    line->setColor(kTextColour);
    line->setPosition(position);
    line->setOpacity(0);
    line->runAction(fadeInStayGo(2.0, 0.35, 3.65));
    return line;
}

void playTrophyJingle() {
    TarvoAudio::playEffect("sfx/trophyBaru" + std::to_string(eng::Random::intIn(1, 2)));
}

}  // namespace

// Both checks come before any node is made, so a missing layer or a bad index adds nothing and
// plays no sound.
void CustomVar::showTrophy(eng::Node* layer, int trophy) {
    if (!effects::hasLayer(layer, "showTrophy")) return;
    // kTrophies is indexed below without a bounds check, so kTrophyCount must not exceed its 13
    // entries. The 12 in the warning is written out and has to follow the count.
    if (trophy < 0 || trophy >= kTrophyCount) {
        eng::logWarning(effects::kLogTag, "showTrophy: trophy " + std::to_string(trophy) + " is not 0 to 12");
        return;
    }
    // A braced list in a range-for needs elements of one type, hence the conversions. All six
    // nodes share kPopupZ, so this order, dimmer first and text last, is the only ranking given
    // here.
    for (const eng::Ptr<eng::Node>& node : {
             eng::Ptr<eng::Node>(makeDoubledDimmer()),
             eng::Ptr<eng::Node>(makeGlow()),
             eng::Ptr<eng::Node>(makeTrophy(trophy)),
             eng::Ptr<eng::Node>(makePanel()),
             eng::Ptr<eng::Node>(makeLine(game::kTrophyHeadline, kHeadlinePosition)),
             eng::Ptr<eng::Node>(makeLine(game::kTrophies[static_cast<size_t>(trophy)].text, kTextPosition)),
         })
        layer->addChild(node, kPopupZ);
    playTrophyJingle();
}

// Plays the sound without the popup; the layer is ignored, so it may be null.
void CustomVar::sTrophy(eng::Node* /*layer*/) { playTrophyJingle(); }
