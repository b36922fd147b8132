// Spelling one name: each character in turn (a space only waits), then the
// read-out; the spelling counts once the vegetable's idle animation starts
// after the read-out.

#include <cctype>

#include "activities/scene_eja_nama.h"
#include "activities/scene_eja_nama_layout.h"
#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "core/trophy_award.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/particles/particle_explosion.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;
using namespace spelling_layout;

namespace {

constexpr float kSparkSpeed = 200;
constexpr float kSparkLife = 0.25f, kSparkLifeVar = 0.25f;
constexpr int kSparkCount = 140;
constexpr float kSparkScaleY = 0.75f;
constexpr eng::Color4F kSparkStart{0.5f, 0.5f, 0.5f, 0.5f};
constexpr eng::Color4F kSparkEnd{2.2f, 2.2f, 2.2f, 0.5f};

// Each channel is drawn from `from` to 255, so a start of 100 keeps the flight colours bright
// while 0 allows any colour.
eng::Color3B randomColour(int from) {
    const auto channel = [from] { return static_cast<uint8_t>(eng::Random::intIn(from, 255)); };
    const uint8_t r = channel();
    const uint8_t g = channel();
    const uint8_t b = channel();
    return {r, g, b};
}

eng::Ptr<eng::Action> tintTo(eng::Color3B colour) { return eng::TintTo::create(kTintStep, colour.r, colour.g, colour.b); }

// The flight every letter and its sparks make: 1366 points left, six turns anticlockwise.
Step letterFlight() {
    return together({moveBy(kLetterFlightTime, kLetterFlight), eng::RotateBy::create(kLetterFlightTime, kLetterTurn)});
}

}  // namespace

void SceneEjaNama::rebuild() {
    names.clear();
    for (const Spelling& spelling : kSpellings) names.emplace_back(spelling.name);
}

// Clears the last spelling before setting up the next: old letters come off before setString
// replaces the text, and letterIndex and nameLength are reset before ejaNama reads them. From
// there ejaNama and sEja call each other until the name ends.
void SceneEjaNama::mulaiEja() {
    rebuild();
    finished = 0;
    // Letters of the last spelling may be off the label already (its text
    // emptied or replaced); removing a detached one does nothing.
    for (const eng::Ptr<eng::LabelLetter>& letter : letters) letter->removeFromParent();
    if (getChildByTag(kSparkTag) != nullptr) removeChildByTag(kSparkTag);
    letters.clear();
    nameLabel->setPosition(kLabelParked);
    nameLabel->setString(names[static_cast<size_t>(current)]);
    nameLength = nameLabel->getStringLength();
    letterIndex = 0;
    ejaNama();
}

// Past the end of the name this gives a space, which sEja treats as silent.
char SceneEjaNama::currentCharacter() const {
    const std::string& name = names[static_cast<size_t>(current)];
    return letterIndex >= 0 && static_cast<size_t>(letterIndex) < name.size() ? name[static_cast<size_t>(letterIndex)]
                                                                              : ' ';
}

void SceneEjaNama::ejaNama() {
    if (letterIndex >= nameLength) return;
    // A space, or a character the label could not place, only waits.
    eng::LabelLetter* letter = currentCharacter() == ' ' ? nullptr : nameLabel->getLetter(letterIndex);
    if (letter == nullptr) {
        // There is no flight to call sEja on landing, so it is called directly; otherwise
        // letterIndex would stay put and the spelling would stop.
        sEja();
        return;
    }
    letters.emplace_back(letter);
    addSparks(*letter);
    flyLetter(*letter);
}

void SceneEjaNama::addSparks(const eng::LabelLetter& letter) {
    eng::Ptr<eng::ParticleExplosion> sparks = eng::ParticleExplosion::create();
    sparks->setSpeed(kSparkSpeed);
    sparks->setLife(kSparkLife);
    sparks->setLifeVar(kSparkLifeVar);
    sparks->setDuration(eng::ParticleSystem::kDurationInfinity);
    sparks->setTotalParticles(kSparkCount);
    sparks->setScaleY(kSparkScaleY);
    sparks->setBlend(eng::ParticleBlend::Additive);
    sparks->setStartColor(kSparkStart);
    sparks->setStartColorVar(kSparkStart);
    sparks->setEndColor(kSparkEnd);
    sparks->setEndColorVar(kSparkEnd);
    // The sparks are children of the layer, not of the label, so the letter's place in the label
    // needs converting. The parked 5000 by 250 box has its lower left corner at (-622, 56); adding
    // (4, 32) gives the offset (-618, 88).
    sparks->setPosition(letter.getPosition() + kSparksFromLetter);
    addChild(sparks, 0, kSparkTag);
    // The emitter has no end of its own, so RemoveSelf ends it after 0.65 + 0.25 = 0.9 s. The next
    // letter starts at 1.4 s at the earliest, so two emitters don't share the tag.
    sparks->runAction(sequence({letterFlight(), delay(kSparksLinger), eng::RemoveSelf::create()}));
}

void SceneEjaNama::flyLetter(eng::LabelLetter& letter) {
    // sEja runs at the landing, before the hop, so the 0.5 s hop falls inside the 0.75 s wait for
    // the next character.
    letter.runAction(sequence({letterFlight(), call([this] { sEja(); }),
                               eng::JumpBy::create(kLetterHop, {0, 0}, kLetterHopHeight, 1)}));
    letter.setColor(randomColour(0));
    std::vector<Step> tints;
    for (int i = 0; i < kBrightTints; ++i) tints.push_back(tintTo(randomColour(kBrightFrom)));
    tints.push_back(tintTo(kSpellings[static_cast<size_t>(current)].colour));
    // Runs beside the flight: four tints of 0.2 s take 0.8 s, so the final colour settles about
    // 0.15 s after the landing.
    letter.runAction(sequence(tints));
}

void SceneEjaNama::sEja() {
    const char character = currentCharacter();
    if (character != ' ') {
        // The cast matters because tolower is undefined for negative values, which a plain char
        // can hold.
        const auto lower = static_cast<char>(std::tolower(static_cast<unsigned char>(character)));
        TarvoAudio::playEffect(std::string("sfx/huruf_") + lower);
    }
    ++letterIndex;
    // The index has already moved on, so equality means the last character has just been handled.
    // Both waits run on the layer, which lets swap cancel them with stopAllActions.
    if (letterIndex == nameLength) {
        runAction(after(kReadOutAfterLast, [this] { sBaca(); }));
    } else {
        runAction(after(kNextCharacter, [this] { ejaNama(); }));
    }
}

void SceneEjaNama::sBaca() {
    nameLabel->runAction(eng::JumpBy::create(kReadOutHop, {0, 0}, kReadOutHopHeight, 1));
    const std::string name = vegetableName();
    TarvoAudio::playEffect("sfx/sayur_" + name);
    runAction(after(kReadOutUnfreeze, [this] { unfreeze(); }));
    // Stays set until completeSpelling or a swap clears it.
    busy = 1;
    playOnceThenIdle(*sayur, "Klik" + std::to_string(eng::Random::intIn(1, 2)) + name, "Idle" + name,
                     [this] { completeSpelling(); });
}

void SceneEjaNama::completeSpelling() {
    finished = 1;
    busy = 0;
    completions = game::countedOnce(completions);
    // The equality test comes first, so the award is tried only when the count is exactly 10. If
    // it succeeds, both flags make swap return early.
    if (completions == kSpellingsForTrophy &&
        game::awardTrophyWithPopup(*this, kTrophy, kTrophyPopupDelay, [this] { unShow(); })) {
        freeze = 1;
        trophyShowing = 1;
    }
}
