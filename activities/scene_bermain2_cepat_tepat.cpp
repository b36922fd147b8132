/*
 * Runs a listening quiz as a chain of delayed steps, in which each step schedules the next on the
 * layer. After the opening, sSoal draws an answer and speaks a prompt, generateSoal pops up the
 * choices, and a tap goes through answerWith to benar or salah. clearPanel then either returns to
 * sSoal or ends the quiz. The freeze flag refuses new touches except while choices stand ready,
 * and awaitingAnswer limits a question to one answer. The three skeletons are built once and
 * reloaded for each question; the tag on each holds its vegetable's index, which is what gets
 * compared with the answer.
 */
#include "activities/scene_bermain2_cepat_tepat.h"

#include "core/custom_var.h"
#include "core/global_var.h"
#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "core/trophy_award.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/store/key_value_store.h"
#include "screens/placement.h"
#include "screens/result_buttons.h"

using namespace eng::act;

namespace {

using Screen = SceneBermain2CepatTepat;

// The counter panels and counters stand by the window's right edge: the
// margin again on top of the layer's own shift.
float rightEdgeX(float x) { return x + static_cast<float>(CustomVar::jarakX); }

constexpr Placement kBackground{.picture = "SceneBermain2CepatTepat/BGSceneBermain2CepatTepat.png",
                                .position = {512, 384}};
constexpr Placement kClouds{.picture = "SceneBermain2CepatTepat/AwanSceneBermain2CepatTepatLoop.png",
                            .position = {503, 535}};
constexpr Placement kForeground{.picture = "SceneBermain2CepatTepat/FGSceneBermain2CepatTepat.png",
                                .position = {512, 350}};
constexpr const char* kRightPanel = "SceneBermain2CepatTepat/PanelBenar.png";
constexpr const char* kWrongPanel = "SceneBermain2CepatTepat/PanelSalah.png";
constexpr float kRightPanelX = 809, kWrongPanelX = 922, kPanelY = 708;
constexpr Placement kTrumpetPanel{.picture = "SceneBermain2CepatTepat/TerompetPanel.png", .position = {511, 195}};
constexpr const char* kTrumpetRing = "SceneBermain2CepatTepat/TerompetPanelPutar.png";
constexpr const char* kTrumpet = "SceneBermain2CepatTepat/Terompet.png";
// Six degrees every 0.1 s is 60 degrees a second, so the ring goes round once in six seconds.
constexpr double kRingTurnEvery = 0.1;
constexpr float kRingTurnDegrees = 6;

constexpr const char* kCounterFont = "fonts/arialbd.ttf";
constexpr float kCounterSize = 40;
constexpr eng::Size kCounterBox{100, 47};
constexpr eng::Color3B kCounterColour{102, 51, 51};
constexpr float kRightCounterX = 808, kWrongCounterX = 922, kCounterY = 701;

constexpr std::array<eng::Vec2, Screen::kSlots> kSlotAt = {{{172, 324}, {512, 324}, {852, 324}}};
constexpr float kSkeletonDataScale = 0.75f;
// The vegetable loaded into all three slots at the start. It is not seen, as the slots stay at
// scale 0 until showChoice has reloaded them.
constexpr int kFirstChoice = 0;

constexpr int kMenuZ = 15;
constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr float kBackY = 715;
constexpr const char* kPlayAgainPicture = "SceneResult/ButtonMainLagi1.png";
constexpr eng::Vec2 kPlayAgainAt{512, 190};

// The trumpet held down.
constexpr float kPressedScale = 0.85f;
constexpr eng::Color3B kPressedTint{200, 200, 200}, kWhite{255, 255, 255};

// Timings.
constexpr double kOpeningWait = 2, kListenCallToQuestion = 4;
// A spoken prompt and the wait before the vegetable's name. The wait counts from the start of the
// voice, not from its end, so a recording of another length needs its time changed too.
struct Prompt {
    const char* voice;
    double untilName;
};
constexpr std::array<Prompt, 2> kPrompts = {{{"sfx/quest_yang_manakah_gambar", 2.75},
                                             {"sfx/quest_dapatkah_mengenali_gambar", 3.25}}};
// Touches open 0.05 s after the pop-in ends. A choice that is still growing is passed over by
// onTouchBegan, so opening earlier would only lose taps.
constexpr double kPopIn = 0.25, kFreeAfterPopIn = 0.3;
constexpr double kRightJump = 0.5;
constexpr float kRightJumpHeight = 30;
// After two seconds of feedback the choices shrink for 0.25 s. The next prompt starts 0.65 s after
// the shrinking began, which leaves 0.4 s with no choices on the screen.
constexpr double kFeedback = 2, kShrink = 0.25, kNextQuestionAfter = 0.65;
constexpr double kTrophyDelay = 7, kButtonsAfterStars = 1.5;

// Close codes.
constexpr int kBack = 0, kPlayAgain = 1;
// The right answers that earn the second to the fifth star.
constexpr int kRightAnswersForStars[] = {3, 6, 8, 10};

const std::string kNameSound = "sfx/sayur_";

}  // namespace

// Starts at one star and adds one for each threshold reached, as a true comparison counts as 1.
// Seven right answers reach 3 and 6 and give three stars; none right still gives one, and ten give
// five.
int SceneBermain2CepatTepat::starsFor(int right) {
    int stars = 1;
    for (const int least : kRightAnswersForStars) stars += right >= least;
    return stars;
}

bool SceneBermain2CepatTepat::init() {
    if (!ScreenFrame::init()) return false;
    trophyShowing = trumpetHeld = awaitingAnswer = 0;
    answer = previousAnswer = kNoAnswer;
    rightAnswers = wrongAnswers = 0;
    // Must come before addChoices, which builds its file paths from these names.
    for (int i = 0; i < kVegetables; ++i) names[i] = game::kVegetables[i];
    game::countUse(game::kQuickQuiz);
    addPictures();
    addCounters();
    addChoices();
    addButtons();
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain2CepatTepat);
    trumpetRing->runAction(forever({eng::RotateBy::create(kRingTurnEvery, kRingTurnDegrees)}));
    playOpening();
    return true;
}

// The ring and the trumpet are children of the panel, so their positions are in the panel's own
// coordinates and they shrink with it when it is pressed. The ring is added first and so lies
// under the trumpet.
void SceneBermain2CepatTepat::addPictures() {
    place(*this, kBackground);
    place(*this, kClouds);
    place(*this, kForeground);
    place(*this, {.picture = kRightPanel, .position = {rightEdgeX(kRightPanelX), kPanelY}});
    place(*this, {.picture = kWrongPanel, .position = {rightEdgeX(kWrongPanelX), kPanelY}});
    trumpetPanel = place(*this, kTrumpetPanel);
    const eng::Size size = trumpetPanel->getContentSize();
    const eng::Vec2 centre{size.width / 2, size.height / 2};
    trumpetRing = place(*trumpetPanel, {.picture = kTrumpetRing, .position = centre});
    place(*trumpetPanel, {.picture = kTrumpet, .position = centre});
}

void SceneBermain2CepatTepat::addCounters() {
    // Pairs each member with its x, so one loop builds both counters and benar and salah can reach
    // them later. The members are plain pointers that own nothing: the labels must stay children
    // of the layer as long as they are used.
    for (auto [label, x] : {std::pair{&rightLabel, kRightCounterX}, std::pair{&wrongLabel, kWrongCounterX}}) {
        eng::Ptr<eng::Label> counter = eng::Label::createWithTTF("0", kCounterFont, kCounterSize, kCounterBox,
                                                                 eng::TextHAlignment::Center, eng::TextVAlignment::Center);
        counter->setPosition(rightEdgeX(x), kCounterY);
        counter->setColor(kCounterColour);
        addChild(counter);
        *label = counter;
    }
}

// Builds the three skeletons that serve the whole quiz. They start at scale 0, so nothing shows
// during the opening.
void SceneBermain2CepatTepat::addChoices() {
    for (int slot = 0; slot < kSlots; ++slot) {
        const std::string& name = names[kFirstChoice];
        eng::Ptr<eng::SkeletonAnimation> choice = eng::SkeletonAnimation::createWithJsonFile(
            "spine/" + name + ".json", "spine/" + name + ".atlas", kSkeletonDataScale);
        choice->setAnimation(0, "Idle" + name, true);
        choice->setPosition(kSlotAt[slot]);
        choice->setScale(0);
        choice->setTag(kFirstChoice);
        addChild(choice);
        slots[slot] = choice;
    }
}

void SceneBermain2CepatTepat::addButtons() {
    game::addBackAndPlayAgain(*this, {kBackPicture, {leftEdgeX(), kBackY}}, {kPlayAgainPicture, kPlayAgainAt}, kMenuZ);
}

void SceneBermain2CepatTepat::playOpening() {
    freeze = 1;
    runAction(after(kOpeningWait, [this] { afterOpening(); }));
}

void SceneBermain2CepatTepat::afterOpening() {
    TarvoAudio::playEffect("sfx/quest_dengarkan_soalnya");
    runAction(after(kListenCallToQuestion, [this] { sSoal(); }));
}

// A new answer, never the previous one; one of the two prompts, then the name
// and the choices together.
void SceneBermain2CepatTepat::sSoal() {
    // The redraw ends only if there is another vegetable to draw, so the table needs at least two.
    // On the first question previousAnswer is kNoAnswer and any vegetable will do.
    int drawn = eng::Random::intIn(0, kVegetables - 1);
    while (previousAnswer != kNoAnswer && drawn == previousAnswer) drawn = eng::Random::intIn(0, kVegetables - 1);
    // Only the last answer is remembered, so a vegetable may come back two questions later.
    answer = previousAnswer = drawn;
    const Prompt& prompt = kPrompts[static_cast<size_t>(eng::Random::intIn(1, 2) - 1)];
    TarvoAudio::playEffect(prompt.voice);
    // The answer must be drawn before this is scheduled, as sName and generateSoal both read it
    // when the wait is over.
    runAction(after(prompt.untilName, [this] {
        sName();
        generateSoal();
    }));
}

// Three different vegetables, the answer in a slot of its own drawing.
void SceneBermain2CepatTepat::generateSoal() {
    // With the answer 4 in slot 1, slot 0 might draw 7, and slot 2 then draws until it gets
    // neither 4 nor 7. This needs at least three vegetables, or the redraw would never end.
    const int answerSlot = eng::Random::intIn(0, kSlots - 1);
    int firstDistractor = kNoAnswer;
    for (int slot = 0; slot < kSlots; ++slot) {
        if (slot == answerSlot) continue;
        int drawn = eng::Random::intIn(0, kVegetables - 1);
        while (drawn == answer || drawn == firstDistractor) drawn = eng::Random::intIn(0, kVegetables - 1);
        // Remembering one distractor is enough for three slots, since only one more is drawn after
        // it. With more slots, later distractors could repeat each other.
        if (firstDistractor == kNoAnswer) firstDistractor = drawn;
        showChoice(slot, drawn);
    }
    showChoice(answerSlot, answer);
    for (eng::SkeletonAnimation* choice : slots) {
        // Set again after the reload, so the pop-in starts from nothing whatever scale the slot
        // had.
        choice->setScale(0);
        choice->runAction(scaleTo(kPopIn, 1, Ease::BackOut));
    }
    // Set while freeze still holds; the first tap that can use it comes once unfreeze has run, 0.3
    // s later.
    awaitingAnswer = 1;
    runAction(after(kFreeAfterPopIn, [this] { unfreeze(); }));
}

// Reloads the skeleton in the same node, so its position and its pointer in slots stay valid. The
// tag changes together with the picture, as answerWith judges the tap by the tag alone.
void SceneBermain2CepatTepat::showChoice(int slot, int vegetable) {
    eng::SkeletonAnimation* choice = slots[slot];
    const std::string& name = names[vegetable];
    choice->initWithJsonFile("spine/" + name + ".json", "spine/" + name + ".atlas", kSkeletonDataScale);
    choice->setAnimation(0, "Idle" + name, true);
    choice->setTag(vegetable);
}

// Also called when the trumpet is released. Without the check, kNoAnswer would index names at −1.
void SceneBermain2CepatTepat::sName() {
    if (answer != kNoAnswer) TarvoAudio::playEffect(kNameSound + names[answer]);
}

bool SceneBermain2CepatTepat::onTrumpet(eng::Vec2 point) const {
    return trumpetPanel->getBoundingBox().containsPoint(point);
}

bool SceneBermain2CepatTepat::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze) return false;
    const eng::Vec2 point = touchInLayer(touch);
    if (onTrumpet(point)) {
        trumpetHeld = 1;
        trumpetPanel->setScale(kPressedScale);
        trumpetPanel->setColor(kPressedTint);
    }
    // The first choice under the finger takes the question's one answer.
    for (int slot = 0; slot < kSlots; ++slot) {
        const eng::SkeletonAnimation* choice = slots[slot];
        if (!choice->getBoundingBox().containsPoint(point)) continue;
        // Only a choice at full size and at rest can be tapped; one that is growing, shrinking or
        // jumping is passed over and the search goes on to the next slot.
        if (choice->getScale() != 1 || choice->getNumberOfRunningActions() != 0) continue;
        if (awaitingAnswer) answerWith(slot);
        break;
    }
    return true;
}

// Closes the question before anything else happens, so no further tap can count. The freeze lasts
// until the next question's choices have popped up, or stays on after the last question.
void SceneBermain2CepatTepat::answerWith(int slot) {
    awaitingAnswer = 0;
    freeze = 1;
    if (slots[slot]->getTag() == answer) {
        // A jump by {0, 0} lands where it began, and at 0.5 s it is over well before the two
        // seconds of feedback end.
        slots[slot]->runAction(eng::JumpBy::create(kRightJump, {0, 0}, kRightJumpHeight, 1));
        benar();
    } else {
        salah();
    }
}

// Goes by trumpetHeld and not by freeze, so a trumpet pressed before an answer froze the screen
// still follows its finger and springs back at the end.
void SceneBermain2CepatTepat::onTouchMoved(eng::Touch* touch, eng::Event*) {
    if (!trumpetHeld) return;
    const bool inside = onTrumpet(touchInLayer(touch));
    trumpetPanel->setScale(inside ? kPressedScale : 1);
    trumpetPanel->setColor(inside ? kPressedTint : kWhite);
}

void SceneBermain2CepatTepat::onTouchEnded(eng::Touch* touch, eng::Event*) {
    if (!trumpetHeld) return;
    // The name is spoken on release, and only if the finger is still on the panel; sliding off
    // first cancels it, while the panel is reset either way.
    if (onTrumpet(touchInLayer(touch))) sName();
    releaseTrumpet();
}

// A cancelled touch ends away from the trumpet: the name is not said again.
void SceneBermain2CepatTepat::onTouchCancelled(eng::Touch*, eng::Event*) {
    if (trumpetHeld) releaseTrumpet();
}

void SceneBermain2CepatTepat::releaseTrumpet() {
    trumpetHeld = 0;
    trumpetPanel->setScale(1);
    trumpetPanel->setColor(kWhite);
}

// Each question must raise exactly one of the two counters, here or in salah, because clearPanel
// takes their sum as the number of questions answered.
void SceneBermain2CepatTepat::benar() {
    TarvoAudio::playEffect("sfx/cringShort");
    rightAnswers = game::countedOnce(rightAnswers);
    GlobalVar::setLabelWithValue(rightLabel, rightAnswers, 1);
    CustomVar::resultSoalBenar(this);
    runAction(after(kFeedback, [this] { clearPanel(); }));
}

// The wrong-answer overlay plays the buzzer and the try-again voice itself.
void SceneBermain2CepatTepat::salah() {
    wrongAnswers = game::countedOnce(wrongAnswers);
    GlobalVar::setLabelWithValue(wrongLabel, wrongAnswers, 1);
    CustomVar::resultSoalSalah(this);
    runAction(after(kFeedback, [this] { clearPanel(); }));
}

void SceneBermain2CepatTepat::clearPanel() {
    for (eng::SkeletonAnimation* choice : slots) choice->runAction(scaleTo(kShrink, 0));
    // After the ninth answer the sum is 9 and a tenth question follows; after the tenth, 10 is no
    // longer below kQuestions and the quiz ends.
    if (rightAnswers + wrongAnswers < kQuestions) {
        runAction(after(kNextQuestionAfter, [this] { sSoal(); }));
        return;
    }
    endQuiz();
}

void SceneBermain2CepatTepat::endQuiz() {
    freeze = 1;
    const int stars = starsFor(rightAnswers);
    // This quiz's score replaces the one held in memory and the stored one without any comparison,
    // so a lower score overwrites a higher one.
    CustomVar::nilaiTertinggi = rightAnswers;
    eng::KeyValueStore::shared().setInt(game::keys::kQuizScore, rightAnswers);
    // More stars hold the buttons back longer: one star gives 2.5 s and five give 6.5 s.
    const double buttonsBack = stars + kButtonsAfterStars;
    game::bringBackResultButtons(*this, *buttonBack, *buttonLagi,
                                 {.mainTheme = buttonsBack, .playAgain = buttonsBack, .back = buttonsBack});
    CustomVar::showResult(this, stars);
    // The award is asked for only with five stars. When it is granted, trophyShowing is set at
    // once and not when the popup appears, so leaving is blocked during the seven-second delay
    // too, until unShow runs.
    if (stars == 5 && game::awardTrophyWithPopup(*this, kTrophy, kTrophyDelay, [this] { unShow(); })) {
        trophyShowing = 1;
    }
}

void SceneBermain2CepatTepat::unfreeze() { freeze = 0; }
void SceneBermain2CepatTepat::unShow() { trophyShowing = 0; }

void SceneBermain2CepatTepat::ButtonBackCallback(eng::MenuItem* sender) { leaveWith(kBack, sender); }
void SceneBermain2CepatTepat::ButtonLagiCallback(eng::MenuItem* sender) { leaveWith(kPlayAgain, sender); }
void SceneBermain2CepatTepat::onBackKey() { ButtonBackCallback(buttonBack); }

// Not while the trophy popup shows; the freeze flag does not hold it back. The first request wins.
void SceneBermain2CepatTepat::leaveWith(int code, eng::MenuItem* pressed) {
    // The trophy check comes first, so a press refused because of the popup never reaches
    // beginLeave and cannot use up the one request that counts.
    if (trophyShowing || !beginLeave(code)) return;
    if (pressed != nullptr) pressed->setVisible(false);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain2CepatTepat::playClosing() {
    freeze = 1;
    afterClosing();
}

// Only kPlayAgain starts the game anew; any other close code goes to the selector.
void SceneBermain2CepatTepat::afterClosing() {
    stopForClosing();
    game::leavePlayActivity(closeCode == kPlayAgain ? game::PlayLeave::PlayAgain : game::PlayLeave::ToSelector,
                            kTitleCall, &SceneBermain2CepatTepat::scene);
}
