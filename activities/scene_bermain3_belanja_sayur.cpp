/*
 * Runs a shopping game in which the vegetable shown in a balloon has to be dragged from its panel
 * to the basket. generateSoal draws an order, startDrag picks up an item, and drop either sends it
 * through deliver and benar to the next order or lets flyBack return it for another try. One
 * sprite, dragPicture, serves all drags, so dragging and freeze hold off a new one until unDrag
 * has run. Pudo's reactions have their own flag, pudoBusy, and so can run while the drag is
 * frozen. Once enough deliveries are made, endGame shows the result and records the game.
 */
#include "activities/scene_bermain3_belanja_sayur.h"

#include "core/custom_var.h"
#include "core/game_tables.h"
#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "core/trophy_award.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/particles/particle_explosion.h"
#include "platform/store/key_value_store.h"
#include "screens/placement.h"
#include "screens/result_buttons.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;

namespace {

// One vegetable: the sound that names it and the centre of its panel, which is both where a drag
// may start and where a refused item flies back to.
struct Item {
    const char* sound;
    eng::Vec2 panel;
};
// The row number is the item number used for panels, sounds, orders and pictures alike: row 2 is
// named by sayur_Wortel and drawn from Buah2.png. Moving a row without renumbering the pictures
// would give an item the wrong name.
constexpr std::array<Item, SceneBermain3BelanjaSayur::kItems> kItemTable = {{
    {"sayur_BawangMerah", {475, 586}},
    {"sayur_BawangPutih", {615, 579}},
    {"sayur_Wortel", {767, 575}},
    {"sayur_Lobak", {931, 566}},
    {"sayur_Terong", {413, 468}},
    {"sayur_Jamur", {559, 447}},
    {"sayur_Bayam", {732, 432}},
    {"sayur_Tomat", {924, 428}},
    {"sayur_Labu", {332, 337}},
    {"sayur_Brokoli", {500, 303}},
    {"sayur_Kentang", {703, 280}},
    {"sayur_Kubis", {913, 268}},
}};
constexpr const char* kItemPicture = "SceneBermain3BelanjaSayur/Buah";

// z orders among the layer's children.
constexpr int kPanelZ = 1, kBasketFrontZ = 2, kHintZ = 2, kDragZ = 3, kSunkDragZ = 1, kDeliveredZ = 0, kMenuZ = 15;
// A negative z draws the trail behind the picture it belongs to.
constexpr int kTrailZ = -1;

constexpr Placement kBackground{.picture = "SceneBermain3BelanjaSayur/BGSceneBermain3BelanjaSayur.jpg",
                                .position = {512, 384}};
constexpr const char* kPanelPicture = "SceneBermain3BelanjaSayur/PanelTouchSetTransparant.png";
constexpr Placement kBasketShadow{.picture = "SceneBermain3BelanjaSayur/KeranjangBayangan.png", .position = {138, 154}};
constexpr Placement kBasketBack{.picture = "SceneBermain3BelanjaSayur/KeranjangBelakang.png", .position = {137, 207}};
constexpr Placement kBasketFront{
    .picture = "SceneBermain3BelanjaSayur/KeranjangDepan.png", .position = {141, 222}, .z = kBasketFrontZ};
constexpr Placement kBalloon{.picture = "SceneBermain3BelanjaSayur/BalonBelanja.png", .position = {218, 574}};
constexpr float kBalloonItemAboveCentre = 34;
// Picture 0 is only what the sprite is created with; startDrag loads the touched item's picture
// before showing it.
constexpr Placement kDragPicture{.picture = "SceneBermain3BelanjaSayur/Buah0.png", .position = {0, 0}, .z = kDragZ};
constexpr Placement kHint{.picture = "help.png", .position = {137, 357}, .z = kHintZ};
constexpr uint8_t kHintOpacity = 210;
constexpr double kHintShowsAfter = 1.5, kHintBob = 1.25;
constexpr eng::Vec2 kHintBobBy{0, -35};

constexpr const char* kPudoJson = "spine/Pudo.json";
constexpr const char* kPudoAtlas = "spine/Pudo.atlas";
constexpr float kPudoDataScale = 0.85f;
constexpr eng::Vec2 kPudoAt{115, 200};
constexpr const char* kPudoIdle = "PudoBelanjaSayurIdle";

constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr int kBackFromEdge = 71;
constexpr float kBackY = 707;
constexpr const char* kPlayAgainPicture = "SceneResult/ButtonMainLagi1.png";
constexpr eng::Vec2 kPlayAgainAt{512, 190};

// The opening.
constexpr double kQuestAfter = 1.5, kOpeningEndsAfterQuest = 0.35;

// An order pops: the balloon grows, then its item.
constexpr double kBalloonGrow = 0.25, kBalloonItemWait = 0.45, kBalloonItemGrow = 0.25;

// A drag and its drop.
constexpr double kDragGrow = 0.25;
// The picture sinks at 0.4 s, halfway through its flight, lands at 0.8 s, and counts as delivered
// at 1.0 s.
constexpr double kFlight = 0.8, kSinkAfter = 0.4, kDropToDelivery = 0.2;
constexpr float kFlightArc = 150;
constexpr int kLandingLeft = 115, kLandingRight = 163, kLandingLow = 222, kLandingHigh = 230;
// The shrinking starts halfway through the flight home and ends with it, 0.4 + 0.4 = 0.8 s, so the
// picture vanishes just as it reaches its panel.
constexpr double kReturnShrinkWait = 0.4, kReturnShrink = 0.4;

// A delivery.
constexpr double kNameAfter = 0.2, kCelebration = 1.5, kBalloonLeaves = 1, kNextOrderAfter = 0.25;
constexpr float kJumpHeight = 40;
constexpr int kJumps = 2;
constexpr double kPudoHappyAfter = 0.6;

// The drag's particle trail.
constexpr float kTrailSpeed = 200, kTrailLife = 0.25f, kTrailLifeVar = 0.25f, kTrailScaleY = 0.75f;
constexpr int kTrailParticles = 200;
constexpr eng::Color4F kTrailStart{0.5f, 0.5f, 0.5f, 0.5f}, kTrailEnd{2.2f, 2.2f, 2.2f, 0.5f};
constexpr eng::Vec2 kTrailFromFrameCentre{-490, -355};

// The end: five stars, the trophy popup 7 s later, the buttons back at their times.
constexpr int kStars = 5;
constexpr double kTrophyPopupAfter = 7;
constexpr game::ResultButtonTimes kResultButtons{.mainTheme = 7, .playAgain = 7, .back = 6.5};

constexpr const char* kPlayAgainCall = "sfx/title_bermain_menebak_buah";

// Adds 1 or 2 to the name, so "sfx/pudo_no" becomes "sfx/pudo_no1" or "sfx/pudo_no2"; both
// recordings have to exist.
std::string oneOfTwo(const char* sound) { return sound + std::to_string(eng::Random::intIn(1, 2)); }

}  // namespace

// There is no range check: the item must lie between 0 and kItems − 1.
eng::Vec2 SceneBermain3BelanjaSayur::panelAt(int item) { return kItemTable[static_cast<size_t>(item)].panel; }

// The number is written without a leading zero, so item 4 ends in Buah4.png and item 11 in
// Buah11.png.
std::string SceneBermain3BelanjaSayur::pictureOf(int item) { return kItemPicture + std::to_string(item) + ".png"; }

bool SceneBermain3BelanjaSayur::init() {
    if (!ScreenFrame::init()) return false;
    dragging = trophyShowing = pudoBusy = ended = 0;
    deliveries = 0;
    draggedItem = order = 0;
    previousOrder = kNoOrder;
    carried = {};
    game::countUse(game::kShopping);
    addPictures();
    for (int i = 0; i < kItems; ++i) sounds[i] = kItemTable[static_cast<size_t>(i)].sound;
    playOpening();
    return true;
}

void SceneBermain3BelanjaSayur::addPictures() {
    background = place(*this, kBackground);
    for (int i = 0; i < kItems; ++i) {
        panels[i] = place(*this, {.picture = kPanelPicture, .position = panelAt(i), .z = kPanelZ});
        // Wholly transparent: the panels serve as touch areas, whose boxes onTouchBegan tests.
        panels[i]->setOpacity(0);
    }
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain3BelanjaSayur);
    addPudo();
    basketShadow = place(*this, kBasketShadow);
    basketBack = place(*this, kBasketBack);
    basketFront = place(*this, kBasketFront);
    balloon = place(*this, kBalloon);
    balloon->setVisible(false);
    const eng::Size balloonSize = balloon->getContentSize();
    // As a child of the balloon the item moves and scales with it, and its position is measured
    // from the balloon's corner. It starts at scale 0, ready for the first order to let it grow.
    balloonItem = place(*balloon, {.picture = kDragPicture.picture,
                                   .position = {balloonSize.width / 2, balloonSize.height / 2 + kBalloonItemAboveCentre},
                                   .scale = 0});
    dragPicture = place(*this, kDragPicture);
    dragPicture->setVisible(false);
    hint = place(*this, kHint);
    hint->setOpacity(kHintOpacity);
    hint->setVisible(false);
    eng::Sprite* shown = hint;
    // This and the bobbing run on the hint itself, so stopAllActions in deliver ends both, even a
    // showing that is still waiting.
    hint->runAction(after(kHintShowsAfter, [shown] { shown->setVisible(true); }));
    // The second move is the exact opposite of the first, so the hint returns to its place every
    // 2.5 s and does not drift.
    hint->runAction(forever({moveBy(kHintBob, kHintBobBy), moveBy(kHintBob, -kHintBobBy)}));
    addButtons();
}

void SceneBermain3BelanjaSayur::addPudo() {
    eng::Ptr<eng::SkeletonAnimation> skeleton =
        eng::SkeletonAnimation::createWithJsonFile(kPudoJson, kPudoAtlas, kPudoDataScale);
    skeleton->setAnimation(0, kPudoIdle, true);
    skeleton->setPosition(kPudoAt);
    addChild(skeleton);
    pudo = skeleton;
}

void SceneBermain3BelanjaSayur::addButtons() {
    game::addBackAndPlayAgain(*this, {kBackPicture, {leftEdgeX(kBackFromEdge), kBackY}},
                              {kPlayAgainPicture, kPlayAgainAt}, kMenuZ);
}

// The call to shop sounds at 1.5 s and the first order is drawn at 1.85 s. Its item takes another
// 0.7 s to appear, so the first drag can start after about 2.55 s.
void SceneBermain3BelanjaSayur::playOpening() {
    freeze = 1;
    runAction(sequence({delay(kQuestAfter), call([this] { sQuest(); }), delay(kOpeningEndsAfterQuest),
                        call([this] { afterOpening(); })}));
}

void SceneBermain3BelanjaSayur::sQuest() { TarvoAudio::playEffect("sfx/quest_ayo_belanja_sayur"); }

// The freeze lifted here is set again by generateSoal in the same step; touches really open when
// the balloon's item has grown.
void SceneBermain3BelanjaSayur::afterOpening() {
    freeze = 0;
    generateSoal();
}

void SceneBermain3BelanjaSayur::generateSoal() {
    // Tested when the next order is due and not at the delivery itself, so the last delivery still
    // gets its full celebration before the result.
    if (deliveries >= kDeliveriesPerGame) {
        endGame();
        return;
    }
    freeze = 1;
    // Redraws until the order differs from the one before, so no vegetable is asked for twice
    // running. The first order has nothing to differ from.
    order = eng::Random::intIn(0, kItems - 1);
    while (previousOrder != kNoOrder && order == previousOrder) order = eng::Random::intIn(0, kItems - 1);
    previousOrder = order;
    TarvoRes::initSprite(balloonItem, pictureOf(order));
    balloon->setScale(0);
    balloon->setVisible(true);
    balloon->runAction(scaleTo(kBalloonGrow, 1, Ease::BackOut));
    // The balloon is full at 0.25 s; the item waits until 0.45 s, is full at 0.7 s, and only then
    // can a drag start. It grows from the scale 0 that addPictures or the end of benar left it at.
    balloonItem->runAction(sequence({delay(kBalloonItemWait), scaleTo(kBalloonItemGrow, 1, Ease::BackOut),
                                     call([this] { unfreeze(); })}));
}

bool SceneBermain3BelanjaSayur::onTouchBegan(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    // Stands before the freeze test, so Pudo answers a tap even while a picture is flying or an
    // order is popping up. pudoBusy keeps taps from restarting a reaction under way.
    if (!pudoBusy && !ended && pudo->getBoundingBox().containsPoint(point)) clickPudo();
    if (freeze) return false;
    // A second finger during a drag starts nothing, as there is only one picture to carry.
    if (dragging) return true;
    // Where two panels overlap, the one with the lower item number wins.
    for (int i = 0; i < kItems; ++i) {
        if (panels[i]->getBoundingBox().containsPoint(point)) {
            startDrag(i, *touch, point);
            break;
        }
    }
    return true;
}

// Turns the shared sprite into the touched item and ties it to this touch. draggedItem must keep
// its value until the flight is over, as flyBack and benar still read it.
void SceneBermain3BelanjaSayur::startDrag(int item, const eng::Touch& touch, eng::Vec2 point) {
    TarvoAudio::playEffect("sfx/cekluk");
    draggedItem = item;
    dragging = 1;
    TarvoRes::initSprite(dragPicture, pictureOf(item));
    carried.take(dragPicture, touch, point);
    dragPicture->setScale(0);
    // Must come before the new growth, so that nothing left of an earlier flight or shrink can
    // move or hide the picture now being dragged.
    dragPicture->stopAllActions();
    dragPicture->runAction(scaleTo(kDragGrow, 1, Ease::BackOut));
    dragPicture->setVisible(true);
    addTrail();
}

void SceneBermain3BelanjaSayur::addTrail() {
    eng::Ptr<eng::ParticleExplosion> trail = eng::ParticleExplosion::create();
    trail->setSpeed(kTrailSpeed);
    trail->setLife(kTrailLife);
    trail->setLifeVar(kTrailLifeVar);
    // The trail never ends by itself; it goes when unDrag removes the picture's children.
    trail->setDuration(eng::ParticleParams::kDurationInfinity);
    trail->setTotalParticles(kTrailParticles);
    trail->setScaleY(kTrailScaleY);
    trail->setStartColor(kTrailStart);
    trail->setStartColorVar(kTrailStart);
    trail->setEndColor(kTrailEnd);
    trail->setEndColorVar(kTrailEnd);
    trail->setBlend(eng::ParticleBlend::Additive);
    const eng::Size frame = eng::Director::instance().getWinSize();
    // Counted in the drag picture's own coordinates, since the trail is its child and travels with
    // it. A window of 1024 by 768 with no side margin gives 22 and 29.
    trail->setPosition(frame.width / 2 + kTrailFromFrameCentre.x - static_cast<float>(CustomVar::jarakX),
                       frame.height / 2 + kTrailFromFrameCentre.y);
    dragPicture->addChild(trail, kTrailZ);
}

void SceneBermain3BelanjaSayur::onTouchMoved(eng::Touch* touch, eng::Event*) {
    carried.follow(*touch, touchInLayer(touch));
}

void SceneBermain3BelanjaSayur::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Without this return, a finger that started no drag would set freeze with no flight of its
    // own to clear it.
    if (carried.letGo(*touch) == nullptr) return;
    drop(touchInLayer(touch));
}

// A cancelled drag delivers nothing: it ends as a drop away from the basket.
void SceneBermain3BelanjaSayur::onTouchCancelled(eng::Touch* touch, eng::Event*) {
    if (carried.letGo(*touch) == nullptr) return;
    freeze = 1;
    TarvoAudio::playEffect("sfx/drag");
    flyBack();
}

// The finger's position decides, not the picture's, and either half of the basket will do.
bool SceneBermain3BelanjaSayur::onBasket(eng::Vec2 point) const {
    return basketBack->getBoundingBox().containsPoint(point) || basketFront->getBoundingBox().containsPoint(point);
}

// The freeze lasts through the flight that follows, until unDrag. If the order is 2, item 5
// dropped on the basket upsets Pudo and flies back, while item 2 dropped beside it flies back
// without a reaction.
void SceneBermain3BelanjaSayur::drop(eng::Vec2 point) {
    freeze = 1;
    TarvoAudio::playEffect("sfx/drag");
    const bool onTheBasket = onBasket(point);
    if (onTheBasket && draggedItem == order) {
        deliver();
        return;
    }
    if (onTheBasket) pudoTidakSenang();
    flyBack();
}

void SceneBermain3BelanjaSayur::deliver() {
    // The first correct delivery removes the hint for the rest of the game.
    hint->stopAllActions();
    hint->setVisible(false);
    // A new landing point for each delivery spreads the vegetables across the basket, so they do
    // not all lie on one spot.
    const int x = eng::Random::intIn(kLandingLeft, kLandingRight);
    const int y = eng::Random::intIn(kLandingLow, kLandingHigh);
    const eng::Vec2 above = kBasketBack.position + eng::Vec2{0, kFlightArc};
    const eng::BezierConfig path{.controlPoint1 = above,
                                 .controlPoint2 = above,
                                 .endPosition = {static_cast<float>(x), static_cast<float>(y)}};
    // Both control points sit 150 above the basket's back, at (137, 357), so the picture rises and
    // then falls in from above. The sinking is a separate action because it has to happen in the
    // middle of the flight.
    dragPicture->runAction(sequence({eng::BezierTo::create(kFlight, path), call([this] { sDrop(); }),
                                     delay(kDropToDelivery), call([this] { benar(); })}));
    dragPicture->runAction(after(kSinkAfter, [this] { setOrder(); }));
}

// Item 2 goes home to (767, 575) with both control points at (767, 725). The order stays as it
// was, so after unDrag the child can try again.
void SceneBermain3BelanjaSayur::flyBack() {
    const eng::Vec2 home = panelAt(draggedItem);
    const eng::Vec2 above = home + eng::Vec2{0, kFlightArc};
    const eng::BezierConfig path{.controlPoint1 = above, .controlPoint2 = above, .endPosition = home};
    dragPicture->runAction(
        sequence({eng::BezierTo::create(kFlight, path), eng::Hide::create(), call([this] { unDrag(); })}));
    dragPicture->runAction(sequence({delay(kReturnShrinkWait), scaleTo(kReturnShrink, 0)}));
}

void SceneBermain3BelanjaSayur::sDrop() { TarvoAudio::playEffect("sfx/drop"); }

// At z 1 the picture passes below the basket's front, which has z 2, and seems to drop inside.
// benar puts it back to kDragZ for the next drag.
void SceneBermain3BelanjaSayur::setOrder() { dragPicture->setLocalZOrder(kSunkDragZ); }

void SceneBermain3BelanjaSayur::benar() {
    deliveries += 1;
    TarvoAudio::playEffect("sfx/cringMed");
    // A new sprite stays in the basket where the picture landed, which frees dragPicture to be
    // hidden and used again.
    eng::Ptr<eng::Sprite> delivered = TarvoRes::createSprite(pictureOf(draggedItem));
    delivered->setPosition(dragPicture->getPosition());
    addChild(delivered, kDeliveredZ);
    dragPicture->setVisible(false);
    dragPicture->setLocalZOrder(kDragZ);
    // The name sounds at 0.2 s, the jumping ends at 1.7 s, balloon and item are gone at 2.7 s, and
    // at 2.95 s the drag is released and the next order drawn. unDrag has to come before
    // generateSoal: the other way round it would lift the freeze that protects the new order's
    // pop-up.
    balloonItem->runAction(sequence({delay(kNameAfter), call([this] { sBuah(); }),
                                     eng::JumpBy::create(kCelebration, {0, 0}, kJumpHeight, kJumps),
                                     call([this] { bersihkan(); }), scaleTo(kBalloonLeaves, 0),
                                     delay(kNextOrderAfter), call([this] { unDrag(); }),
                                     call([this] { generateSoal(); })}));
    runAction(after(kPudoHappyAfter, [this] { pudoSenang(); }));
}

void SceneBermain3BelanjaSayur::sBuah() { TarvoAudio::playEffect("sfx/" + sounds[order]); }

// Runs alongside the item's own shrinking, which starts right after this call and lasts the same
// second.
void SceneBermain3BelanjaSayur::bersihkan() { balloon->runAction(scaleTo(kBalloonLeaves, 0, Ease::BackIn)); }

// Ends a drag after either kind of flight. After a return it gives control back to the child at
// once; after a delivery generateSoal freezes the screen again straight away.
void SceneBermain3BelanjaSayur::unDrag() {
    dragging = 0;
    dragPicture->removeAllChildren();
    freeze = 0;
}

void SceneBermain3BelanjaSayur::react(const std::string& sound, const std::string& animation) {
    pudoBusy = 1;
    // A reaction can cut into another, as the happy and unhappy ones do not look at pudoBusy;
    // starting from the setup pose keeps the broken-off one from leaving its pose behind.
    restartFromSetupPose(*pudo, SetupPose::Whole);
    TarvoAudio::playEffect(sound);
    // Once the game has ended Pudo stays busy: a reaction still under way must not free him.
    playOnceThenIdle(*pudo, animation, kPudoIdle, [this] {
        if (!ended) pudoBusy = 0;
    });
}

void SceneBermain3BelanjaSayur::clickPudo() { react("sfx/pudo_hmm", "PudoBelanjaSayurKlik"); }
void SceneBermain3BelanjaSayur::pudoSenang() { react(oneOfTwo("sfx/pudo_senang"), "PudoBelanjaSayurBenar"); }
void SceneBermain3BelanjaSayur::pudoTidakSenang() { react(oneOfTwo("sfx/pudo_no"), "PudoBelanjaSayurSalah"); }

void SceneBermain3BelanjaSayur::unfreeze() { freeze = 0; }
void SceneBermain3BelanjaSayur::unShow() { trophyShowing = 0; }

void SceneBermain3BelanjaSayur::endGame() {
    freeze = 1;
    pudoBusy = 1;
    ended = 1;
    CustomVar::showResult(this, kStars);
    auto& store = eng::KeyValueStore::shared();
    const int games = game::countedOnce(store.getInt(game::keys::kShoppingRounds, 0));
    CustomVar::syaratTrophy[1] = games;
    store.setInt(game::keys::kShoppingRounds, games);
    // Only the game whose count equals kGamesForFifthTrophy asks for that trophy; every other
    // count asks for the first game's. trophyShowing is set only if the award reports true, and
    // then blocks leaving until unShow.
    const int trophy = games == kGamesForFifthTrophy ? kFifthGameTrophy : kFirstGameTrophy;
    if (game::awardTrophyWithPopup(*this, trophy, kTrophyPopupAfter, [this] { unShow(); })) trophyShowing = 1;
    game::bringBackResultButtons(*this, *buttonBack, *buttonLagi, kResultButtons);
}

// Both ways out work while frozen, but not while the trophy popup shows; the first request wins.
void SceneBermain3BelanjaSayur::leave(eng::MenuItem* pressed, int code) {
    // Testing the popup first keeps a refused press from reaching beginLeave, where it would count
    // as the first request.
    if (trophyShowing || !beginLeave(code)) return;
    if (pressed != nullptr) pressed->setVisible(false);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain3BelanjaSayur::ButtonBackCallback(eng::MenuItem* sender) { leave(sender, kCloseToSelector); }
void SceneBermain3BelanjaSayur::ButtonLagiCallback(eng::MenuItem* sender) { leave(sender, kClosePlayAgain); }
void SceneBermain3BelanjaSayur::onBackKey() { ButtonBackCallback(buttonBack); }

void SceneBermain3BelanjaSayur::playClosing() {
    freeze = 1;
    afterClosing();
}

// Only kClosePlayAgain starts another game; any other code goes to the selector.
void SceneBermain3BelanjaSayur::afterClosing() {
    stopForClosing();
    game::leavePlayActivity(closeCode == kClosePlayAgain ? game::PlayLeave::PlayAgain : game::PlayLeave::ToSelector,
                            kPlayAgainCall, &SceneBermain3BelanjaSayur::scene);
}
