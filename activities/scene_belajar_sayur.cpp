/*
 * Runs a screen of animated vegetables that can be tapped, watered or dug up, driven by timed
 * action sequences rather than a per-frame update. Tapping a vegetable or letting a tool go sets
 * freeze, which refuses new touches; callbacks inside the sequences then lead from method to
 * method until one of them lifts freeze. Tapping and watering share the path activateSayur,
 * actionSayur, returnSayur, while digging runs its own sequence through buang. Several delays are
 * sums of the durations in a sequence running beside them, so the timing constants have to change
 * together.
 */
#include "activities/scene_belajar_sayur.h"

#include <utility>

#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "core/trophy_award.h"
#include "platform/actions/instant_actions.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/random.h"
#include "platform/menu/menu.h"
#include "screens/learn_way_back.h"
#include "screens/placement.h"
#include "screens/screen_button.h"
#include "screens/skeleton_steps.h"

using namespace eng::act;

namespace {

// The grid: seven columns, three rows; vegetable i stands in column i mod 7, row i div 7.
constexpr int kColumns = 7;
constexpr float kFirstColumnX = 115, kColumnStep = 130;
constexpr std::array<float, 3> kRowY = {504, 354, 204};
constexpr float kSkeletonDataScale = 0.24f;

// z orders among the layer's children.
constexpr int kVegetableZ = 1, kToolZ = 2, kDimmerZ = 3, kPresentedZ = 4, kMenuZ = 5;
// Taking a tool or presenting a vegetable gives both tools new z orders, and kToolZ is not
// restored afterwards: they stand at 6 and 5 while one is carried, and at 1, under the dimmer at
// 3, from a presentation on.
constexpr int kCarriedToolZ = 6, kOtherToolZ = 5, kToolBehindZ = 1;
// The shade of a dig at 6 covers the menu at 5. Vegetable and shovel stand at 8, which leaves 7
// for the shovel to slip behind the vegetable and still be above the shade.
constexpr int kDigZ = 8, kDigDimmerZ = 6;

constexpr float kToolScale = 0.75f;
constexpr Placement kBackground{.picture = "SceneBelajarSayur/BGBelajar.jpg", .position = {512, 384}};
constexpr Placement kShovelShadow{
    .picture = "SceneBermain5AyoBerkebun/SekopBayangan.png", .position = {231, 679}, .scale = kToolScale};
constexpr Placement kCanShadow{
    .picture = "SceneBermain5AyoBerkebun/SiramBayangan.png", .position = {827, 679}, .scale = kToolScale};
constexpr Placement kShovel{
    .picture = "SceneBermain5AyoBerkebun/Sekop.png", .position = {233, 717}, .z = kToolZ, .scale = kToolScale};
constexpr Placement kCan{
    .picture = "SceneBermain5AyoBerkebun/Siram.png", .position = {829, 717}, .z = kToolZ, .scale = kToolScale};
constexpr float kTiltedCanDegrees = -58;
constexpr Placement kDimmer{.picture = "BGTransparan.png", .position = {512, 384}, .z = kDimmerZ};
constexpr const char* kDropPicture = "SceneBermain5AyoBerkebun/PartikelAir.png";

// A photo stands 30 points above its skeleton's origin and wobbles about scale 0.5.
constexpr eng::Vec2 kPhotoOffset{0, 30};
constexpr eng::Vec2 kPhotoAnchor{0.5f, 0.25f};

constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr int kBackStartsFromEdge = -230;
constexpr float kBackY = 715;
constexpr eng::Vec2 kBackSlide{300, 0};
constexpr eng::Vec2 kModeButtonAt{512, 707};
constexpr const char* kIllustrationPicture = "SceneBelajarSayur/ButtonGambarIlustrasi1.png";
constexpr const char* kIllustrationIcon = "SceneBelajarSayur/IconIlustrasi.png";
constexpr const char* kPhotoPicture = "SceneBelajarSayur/ButtonGambarFotoAsli1.png";
constexpr const char* kPhotoIcon = "SceneBelajarSayur/IconFotoAsli.png";
constexpr float kIconLeftOfCentre = 90;

// The pop-in: vegetable at place k of the drawn order pops first + step × k.
constexpr double kOpeningFirstPop = 2.0, kSwitchFirstPop = 0.0, kPopStep = 0.15;
constexpr double kPopGrow = 0.25, kPopJump = 0.6, kPopSoundAfter = 0.25;
constexpr float kPopHeight = 30;
// The draws that shuffle the order: at the opening from all 21 places, at a switch from the first 16.
constexpr int kOpeningLastDraw = 20, kSwitchLastDraw = 15;
constexpr double kBackWait = 1, kBackSlideTime = 1;
constexpr double kModeButtonsWait = 0.35, kModeButtonsGrow = 0.25, kModeButtonsEnableAfter = 1;

// A presentation.
constexpr double kDimmerWait = 0.5, kDimmerFade = 0.5, kDimmerFadeOut = 1;
constexpr double kPresentJump = 0.5, kFlight = 1;
constexpr float kPresentJumpHeight = 30, kPresentedScale = 2.5f;
constexpr eng::Vec2 kCentre{512, 284}, kFlightControl{512, 640};
constexpr double kPhotoJump = 1;
constexpr float kPhotoJumpHeight = 50;
constexpr double kReturn = 1, kUnfreezeAfterReturnStarts = 1, kTrophyPopupAfterReturnStarts = 1;

// The can.
constexpr double kCanToVegetable = 0.15, kCanRise = 1, kCanPour = 0.65, kToolShrink = 0.25, kToolGrow = 0.25;
constexpr eng::Vec2 kCanOverVegetable{30, 60}, kCanRiseBy{0, 60};
// The can's move, rise, pour and shrink: 0.15 + 1 + 0.65 + 0.25 = 2.05, so the shadow starts to
// grow together with the can at its home.
constexpr double kCanShadowWait = 2.05;
constexpr float kDropsEvery = 0.1f;
constexpr int kDropsPerPour = 6;
constexpr double kDropFall = 0.4;
constexpr eng::Vec2 kDropFallBy{0, -70};

// A tool let go away from every vegetable.
constexpr double kToolAwayShrink = 0.225, kToolAwayWait = 0.05, kToolAwayGrow = 0.225, kShadowAwayWait = 0.275;
constexpr double kShadowTaken = 0.225;

// The dig.
constexpr double kDigDimmerIn = 0.7, kDigDimmerStays = 3, kDigDimmerOut = 0.3;
constexpr double kShovelToVegetable = 0.15, kShovelStroke = 0.35, kShake = 0.2, kShovelTurn = 0.5, kShovelRest = 1;
constexpr eng::Vec2 kShovelOverVegetable{0, 60}, kShovelIn{-80, 80}, kShovelUnder{70, -70}, kShovelAfterThrow{0, 20};
// The four shakes add up to zero, so the shovel ends them where it began.
constexpr std::array<eng::Vec2, 4> kShakes = {{{-10, 10}, {10, -10}, {-10, 10}, {10, -10}}};
constexpr float kShovelTurnDegrees = -25;
// The approach 0.15, two strokes 0.7, four shakes 0.8, turn 0.5, rest 1 and shrink 0.25 add up to
// 3.4. Changing one of them, or the number of shakes, changes this value too.
constexpr double kShovelShadowWait = 3.4;
constexpr double kThrowGrow = 0.35, kThrowHold = 0.15, kThrowGrowMore = 0.9, kThrowFlight = 1.5, kPopBack = 0.25;
constexpr float kThrowScale = 1.2f, kThrowScaleMore = 1.8f;
constexpr eng::Vec2 kThrowEndBy{-200, -400};  // x from the vegetable's x, y absolute
constexpr float kThrowControl1DX = 200, kThrowControl1Y = 750;
constexpr eng::Vec2 kThrowControl2{384, 350};

const std::string kName = "sfx/sayur_";
std::string fruitSound(int low, int high) { return "sfx/buah" + std::to_string(eng::Random::intIn(low, high)); }

// The mode icons' endless wiggle: a hop with a squash, a rest, a shake of the head, a rest.
Step iconWiggle() {
    // A pass ends at scale 1 and rotation 0, so the next one starts without a visible jump.
    return forever({eng::JumpBy::create(0.5, {0, 0}, 30, 1), scaleTo(0.1, 1.2f, 0.8f), scaleTo(0.1, 0.8f, 1.2f),
                    scaleTo(0.75, 1, Ease::ElasticOut), delay(0.75), eng::RotateTo::create(0.2, 10),
                    eng::RotateTo::create(0.2, -10), eng::RotateTo::create(0.2, 10),
                    eased(Ease::ElasticOut, eng::RotateTo::create(0.75, 0)), delay(0.5)});
}

// A photo's endless wobble about half its size.
Step photoWobble() {
    return forever({scaleTo(0.2, 0.52f, 0.48f), scaleTo(0.2, 0.48f, 0.52f), scaleTo(0.2, 0.52f, 0.48f),
                    scaleTo(0.75, 0.5f, Ease::ElasticOut)});
}

}  // namespace

// Index 9 gives column 2 and row 1, so x = 115 + 2 × 130 = 375 and y = 354. The index must be 0 to
// 20, since 21 would give row 3 and read past the end of kRowY.
eng::Vec2 SceneBelajarSayur::homeOf(int index) {
    return {kFirstColumnX + kColumnStep * static_cast<float>(index % kColumns),
            kRowY[static_cast<size_t>(index / kColumns)]};
}

// The order of the steps matters: addVegetables builds file names from names, popIn needs the
// vegetables, and applyModeDisplay needs the vegetables as well as the button visibility that
// addButtons sets.
bool SceneBelajarSayur::init() {
    if (!ScreenFrame::init()) return false;
    carried = {};
    presented = count = 0;
    dropPhase = -2;
    trophyShowing = pouring = watered = 0;
    for (int i = 0; i < kVegetables; ++i) names[i] = game::kVegetables[i];
    game::countUse(game::kLearnNames);
    background = place(*this, kBackground);
    addNativeAdBoard(NativeAdBoard::Row::SceneBelajarSayur);
    addPictures();
    addVegetables();
    addButtons();
    popIn(kOpeningLastDraw, kOpeningFirstPop);
    wiggleIcons();
    applyModeDisplay();
    playOpening();
    return true;
}

void SceneBelajarSayur::addPictures() {
    shovelShadow = place(*this, kShovelShadow);
    canShadow = place(*this, kCanShadow);
    shovel = place(*this, kShovel);
    can = place(*this, kCan);
    // The pouring can is a second picture inside the upright one, centred on it and hidden. As a
    // child it follows the can's moves without actions of its own.
    eng::Ptr<eng::Sprite> tilted = TarvoRes::createSprite(kCan.picture);
    const eng::Size canSize = can->getContentSize();
    tilted->setPosition(canSize.width / 2, canSize.height / 2);
    tilted->setRotation(kTiltedCanDegrees);
    tilted->setVisible(false);
    can->addChild(tilted);
    tiltedCan = tilted;
    dimmer = place(*this, kDimmer);
    // The dimmer stays in the layer for the whole visit; presentations only fade it in and out.
    dimmer->setOpacity(0);
}

void SceneBelajarSayur::addVegetables() {
    for (int i = 0; i < kVegetables; ++i) {
        const std::string& name = names[i];
        eng::Ptr<eng::SkeletonAnimation> vegetable = eng::SkeletonAnimation::createWithJsonFile(
            "spine/" + name + ".json", "spine/" + name + ".atlas", kSkeletonDataScale);
        vegetable->setAnimation(0, "Polos" + name, true);
        vegetable->setPosition(homeOf(i));
        // Scale 0 keeps the vegetable out of sight until popIn grows it to 1.
        vegetable->setScale(0);
        addChild(vegetable, kVegetableZ);
        sayur[i] = vegetable;

        eng::Ptr<eng::Sprite> photo = TarvoRes::createSprite("SceneBelajarSayur/" + name + ".png");
        photo->setPosition(kPhotoOffset);
        photo->setAnchorPoint(kPhotoAnchor);
        photo->setScale(0);
        vegetable->addChild(photo);
        // Starts are staggered by 0.2 s, so photo 20 begins to wobble after 4 s. Until its turn a
        // photo stays at scale 0.
        photo->runAction(sequence({delay(0.2 * i), photoWobble()}));
        photos[i] = photo;
    }
}

void SceneBelajarSayur::addButtons() {
    // The button starts at offset -230 and playOpening slides it by 300, so it comes to rest at
    // offset 70.
    eng::Ptr<eng::MenuItemSprite> back =
        screenButton(this, kBackPicture, &SceneBelajarSayur::ButtonBackCallback, {leftEdgeX(kBackStartsFromEdge), kBackY});
    eng::Ptr<eng::MenuItemSprite> drawings =
        screenButton(this, kIllustrationPicture, &SceneBelajarSayur::ButtonAsliCb, kModeButtonAt);
    eng::Ptr<eng::MenuItemSprite> pictures =
        screenButton(this, kPhotoPicture, &SceneBelajarSayur::ButtonIlustrasiCb, kModeButtonAt);
    buttonBack = back;
    illustrationButton = drawings;
    photoButton = pictures;
    for (auto [button, icon] : {std::pair{illustrationButton, kIllustrationIcon}, std::pair{photoButton, kPhotoIcon}}) {
        eng::Ptr<eng::Sprite> picture = TarvoRes::createSprite(icon);
        const eng::Size size = button->getContentSize();
        picture->setPosition(size.width / 2 - kIconLeftOfCentre, size.height / 2);
        button->addChild(picture);
        icons.push_back(picture);
    }
    // Which of the two buttons is visible is the only record of the mode. Hiding this one makes
    // the screen open on the drawings.
    illustrationButton->setVisible(false);
    illustrationButton->setEnabled(false);
    photoButton->setScale(0);

    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({back, drawings, pictures});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

void SceneBelajarSayur::wiggleIcons() {
    for (eng::Sprite* icon : icons) icon->runAction(iconWiggle());
}

// Skeletons show in illustration mode, photos in photo mode; the photo is the
// skeleton's child, so an invisible skeleton still carries its visible photo.
void SceneBelajarSayur::applyModeDisplay() {
    // Both pictures are first made opaque, then one of them is hidden according to the visible
    // button. Exactly one button may be visible here: with both visible, neither picture would
    // show.
    for (int i = 0; i < kVegetables; ++i) {
        sayur[i]->setOpacity(255);
        photos[i]->setOpacity(255);
        if (illustrationButton->isVisible()) sayur[i]->setOpacity(0);
        if (photoButton->isVisible()) photos[i]->setOpacity(0);
    }
}

// Shuffles the places by swaps, so the order stays a permutation and each vegetable pops exactly
// once. Place k is swapped with a drawn place other than k; a lastDraw of 0 would make the draw
// for k = 0 repeat forever. With lastDraw 15, places 16 to 20 are still shuffled, because each of
// them is swapped with one of the first 16.
void SceneBelajarSayur::popIn(int lastDraw, double firstPop) {
    std::array<int, kVegetables> order{};
    for (int k = 0; k < kVegetables; ++k) order[k] = k;
    for (int k = 0; k < kVegetables; ++k) {
        int r = 0;
        do {
            r = eng::Random::intIn(0, lastDraw);
        } while (r == k);
        std::swap(order[k], order[r]);
    }
    for (int k = 0; k < kVegetables; ++k) {
        // With the opening's values, the vegetable at place 4 starts at 2.0 + 0.15 × 4 = 2.6 s and
        // sounds at 2.85 s, just as it reaches full size.
        sayur[order[k]]->runAction(
            sequence({delay(firstPop + kPopStep * k),
                      together({scaleTo(kPopGrow, 1), eng::JumpBy::create(kPopJump, {0, 0}, kPopHeight, 1),
                                sequence({delay(kPopSoundAfter), call([this] { sTung(); })})})}));
    }
}

void SceneBelajarSayur::playOpening() {
    freeze = 1;
    buttonBack->runAction(sequence({delay(kBackWait), moveBy(kBackSlideTime, kBackSlide, Ease::BackOut)}));
    for (eng::MenuItemSprite* button : {illustrationButton, photoButton}) {
        button->runAction(sequence({delay(kModeButtonsWait), scaleTo(kModeButtonsGrow, 1, Ease::BackOut)}));
    }
    // The last pop starts at 2.0 + 0.15 × 20 = 5.0 s and touches are accepted one step later, at
    // 5.15 s.
    runAction(after(kOpeningFirstPop + kPopStep * kVegetables, [this] { afterOpening(); }));
}

void SceneBelajarSayur::afterOpening() { freeze = 0; }
void SceneBelajarSayur::unfreeze() { freeze = 0; }

// Called when the trophy popup is done. It also lifts freeze, because returnSayur schedules no
// unfreeze when a trophy was awarded.
void SceneBelajarSayur::unShow() {
    trophyShowing = 0;
    freeze = 0;
}

// Taking a tool leaves freeze at 0, as the drag is still to come; freeze is set when the tool is
// let go. Hitting a vegetable sets it at once.
bool SceneBelajarSayur::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze) return false;
    const eng::Vec2 point = touchInLayer(touch);
    if (shovel->getBoundingBox().containsPoint(point)) {
        take(shovel, *touch, point);
    } else if (can->getBoundingBox().containsPoint(point)) {
        take(can, *touch, point);
    }
    for (int i = 0; i < kVegetables; ++i) {
        if (sayur[i]->getBoundingBox().containsPoint(point)) {
            freeze = 1;
            activateSayur(i);
            // Where boxes overlap, only the lowest index is presented.
            break;
        }
    }
    return true;
}

void SceneBelajarSayur::take(eng::Sprite* tool, const eng::Touch& touch, eng::Vec2 point) {
    shadowOf(tool)->runAction(scaleTo(kShadowTaken, 0));
    TarvoAudio::playEffect("sfx/dragAlat");
    carried.take(tool, touch, point);
    eng::Sprite* other = tool == shovel ? can : shovel;
    // The carried tool passes over the other tool and over the vegetables on the grid.
    tool->setLocalZOrder(kCarriedToolZ);
    other->setLocalZOrder(kOtherToolZ);
}

void SceneBelajarSayur::onTouchMoved(eng::Touch* touch, eng::Event*) { carried.follow(*touch, touchInLayer(touch)); }

void SceneBelajarSayur::onTouchEnded(eng::Touch* touch, eng::Event*) {
    // Null when this touch carried no tool, in which case neither comparison below holds.
    eng::Node* tool = carried.letGo(*touch);
    if (tool == can) dropCan();
    if (tool == shovel) dropShovel();
}

// A cancelled touch delivers nothing: the tool goes home as if let go away from every vegetable.
void SceneBelajarSayur::onTouchCancelled(eng::Touch* touch, eng::Event*) {
    eng::Node* tool = carried.letGo(*touch);
    if (tool == nullptr) return;
    // Set here because sendToolHome only lifts freeze at its end and does not set it.
    freeze = 1;
    sendToolHome(tool == can ? can : shovel);
}

// Compares bounding boxes, not outlines, and returns the lowest index when the tool overlaps
// several vegetables, or -1 when it overlaps none.
int SceneBelajarSayur::firstVegetableMeeting(const eng::Node* tool) const {
    const eng::Rect box = tool->getBoundingBox();
    for (int i = 0; i < kVegetables; ++i) {
        if (sayur[i]->getBoundingBox().intersectsRect(box)) return i;
    }
    return -1;
}

// Shrinks away, reappears at its home and grows back; its shadow grows back with it.
void SceneBelajarSayur::sendToolHome(eng::Sprite* tool) {
    // The move home happens at scale 0, so the jump across the screen is not seen. The whole trip
    // takes 0.225 + 0.05 + 0.225 = 0.5 s, and only then is freeze lifted.
    tool->runAction(sequence({scaleTo(kToolAwayShrink, 0), delay(kToolAwayWait), eng::Place::create(carried.home()),
                              scaleTo(kToolAwayGrow, kToolScale), call([this] { unfreeze(); })}));
    // The wait of 0.275 s equals the tool's shrink and pause, so both grow in step.
    shadowOf(tool)->runAction(sequence({delay(kShadowAwayWait), scaleTo(kToolAwayGrow, kToolScale)}));
}

// Pours over the vegetable that was met and then presents it; a miss only sends the can home.
void SceneBelajarSayur::dropCan() {
    freeze = 1;
    const int i = firstVegetableMeeting(can);
    if (i < 0) {
        sendToolHome(can);
        return;
    }
    // Remembered until actionSayur, which picks the sound by it and clears it.
    watered = 1;
    // Pouring begins at 0.15 s and the presentation at 1.8 s, while the can still has to shrink
    // and go home. There is no unfreeze in this sequence: the presentation started here lifts
    // freeze when the vegetable returns.
    can->runAction(
        sequence({moveTo(kCanToVegetable, sayur[i]->getPosition() + kCanOverVegetable),
                  call([this] { activateSiram(); }), moveBy(kCanRise, kCanRiseBy), delay(kCanPour),
                  call([this, i] { activateSayur(i); }), call([this] { deactivateSiram(); }), scaleTo(kToolShrink, 0),
                  eng::Place::create(carried.home()), scaleTo(kToolGrow, kToolScale)}));
    canShadow->runAction(sequence({delay(kCanShadowWait), scaleTo(kToolGrow, kToolScale)}));
}

void SceneBelajarSayur::activateSiram() {
    TarvoAudio::playEffect("sfx/siram");
    // Opacity 0 hides only the upright picture. Making the can invisible instead would hide the
    // tilted can and the drops too, since they are its children.
    can->setOpacity(0);
    tiltedCan->setVisible(true);
    // Keeps a second call from scheduling the drops again; deactivateSiram clears the flag.
    if (pouring) return;
    pouring = 1;
    schedule([this](float) { siramsiram(); }, "siramsiram", kDropsEvery);
}

void SceneBelajarSayur::siramsiram() {
    const eng::Size size = can->getContentSize();
    for (int m = 0; m < kDropsPerPour; ++m) {
        eng::Ptr<eng::Sprite> drop = TarvoRes::createSprite(kDropPicture);
        // The phase alternates between -2 and 2, so the six drops start 35, 40, 45, 50, 55 and 60
        // left of the can's centre, and next time 39 to 64. This keeps successive rows from
        // falling along the same lines.
        drop->setPosition(size.width / 2 - static_cast<float>(dropPhase + 37 + 5 * m), size.height / 2 - 40);
        can->addChild(drop);
        // Each drop removes itself after 0.4 s; with six drops every 0.1 s they would otherwise
        // pile up in the can.
        drop->runAction(sequence({moveBy(kDropFall, kDropFallBy), eng::RemoveSelf::create()}));
    }
    dropPhase = -dropPhase;
}

// Undoes activateSiram and must run before the can grows back at home, or the can would return
// tilted and still pouring.
void SceneBelajarSayur::deactivateSiram() {
    can->setOpacity(255);
    tiltedCan->setVisible(false);
    pouring = 0;
    unschedule("siramsiram");
}

// Digs out the vegetable that was met and throws it away, without going through a presentation, so
// neither count nor watered changes.
void SceneBelajarSayur::dropShovel() {
    freeze = 1;
    const int i = firstVegetableMeeting(shovel);
    if (i < 0) {
        sendToolHome(shovel);
        return;
    }
    // Both z orders are read before they are raised, since nyekop puts these values back at the
    // end.
    const int vegetableZ = sayur[i]->getLocalZOrder();
    const int shovelZ = shovel->getLocalZOrder();
    sayur[i]->setLocalZOrder(kDigZ);
    shovel->setLocalZOrder(kDigZ);

    // A dig makes its own shade instead of using dimmer, whose z order lies below the menu. The
    // shade removes itself after 0.7 + 3 + 0.3 = 4 s.
    eng::Ptr<eng::Sprite> shade = TarvoRes::createSprite(kDimmer.picture);
    shade->setPosition(kDimmer.position);
    shade->setOpacity(0);
    addChild(shade, kDigDimmerZ);
    shade->runAction(sequence({eng::FadeIn::create(kDigDimmerIn), delay(kDigDimmerStays),
                               eng::FadeOut::create(kDigDimmerOut), eng::RemoveSelf::create()}));

    // Relative to the vegetable, the shovel goes to (0, 60), swings out to (-80, 140), then
    // strikes down to (-10, 70). decSekop runs at the far point, so that the strike passes behind
    // the vegetable.
    std::vector<Step> steps = {moveTo(kShovelToVegetable, sayur[i]->getPosition() + kShovelOverVegetable),
                               moveBy(kShovelStroke, kShovelIn),
                               call([this] { decSekop(); }),
                               moveBy(kShovelStroke, kShovelUnder, Ease::BackOut),
                               call([this] { sBuang(); }),
                               call([this, i] { idleSayur(i); })};
    for (eng::Vec2 shake : kShakes) steps.push_back(moveBy(kShake, shake));
    // The throw starts at 1.65 s, after the shakes. The rotation is reset at scale 0, where the
    // turn back cannot be seen, and freeze is lifted at 3.65 s, once the shovel is back at full
    // size.
    steps.insert(steps.end(),
                 {call([this, i] { buang(i); }),
                  together({eased(Ease::BackOut, eng::RotateBy::create(kShovelTurn, kShovelTurnDegrees)),
                            moveBy(kShovelTurn, kShovelAfterThrow)}),
                  delay(kShovelRest), call([this, i, vegetableZ, shovelZ] { nyekop(i, vegetableZ, shovelZ); }),
                  scaleTo(kToolShrink, 0), call([this] { shovel->setRotation(0); }), eng::Place::create(carried.home()),
                  scaleTo(kToolGrow, kToolScale), call([this] { unfreeze(); })});
    shovel->runAction(sequence(steps));
    shovelShadow->runAction(sequence({delay(kShovelShadowWait), scaleTo(kToolGrow, kToolScale)}));
}

void SceneBelajarSayur::decSekop() { shovel->setLocalZOrder(shovel->getLocalZOrder() - 1); }

// Takes the z orders as arguments because decSekop has changed the shovel's in the meantime.
void SceneBelajarSayur::nyekop(int index, int vegetableZ, int shovelZ) {
    sayur[index]->setLocalZOrder(vegetableZ);
    shovel->setLocalZOrder(shovelZ);
}

// Thrown off the screen; it pops back at its own home. A dug vegetable is not counted.
void SceneBelajarSayur::buang(int index) {
    eng::SkeletonAnimation* vegetable = sayur[index];
    const std::string& name = names[index];
    restartFromSetupPose(*vegetable, SetupPose::Whole);
    TarvoAudio::playEffect(fruitSound(2, 3));
    playOnceThenIdle(*vegetable, "Klik" + std::to_string(eng::Random::intIn(1, 2)) + name, "Idle" + name, nullptr);
    // The curve is fixed when the throw starts. From x = 375 it rises towards (575, 750), bends by
    // (384, 350) and ends at (175, -400), below the screen.
    const float x = vegetable->getPositionX();
    const eng::BezierConfig path{.controlPoint1 = {x + kThrowControl1DX, kThrowControl1Y},
                                 .controlPoint2 = kThrowControl2,
                                 .endPosition = {x + kThrowEndBy.x, kThrowEndBy.y}};
    // Growing takes 1.4 s and the flight 1.5 s, so the flight decides when the next step runs. The
    // scale becomes 0 before the vegetable is placed at home, and the plain animation is set
    // before it grows back.
    vegetable->runAction(sequence({together({sequence({scaleTo(kThrowGrow, kThrowScale), delay(kThrowHold),
                                                       scaleTo(kThrowGrowMore, kThrowScaleMore)}),
                                             eng::BezierTo::create(kThrowFlight, path)}),
                                   call([vegetable] { vegetable->setScale(0); }), eng::Place::create(homeOf(index)),
                                   call([this, index] { polosSayur(index); }), scaleTo(kPopBack, 1)}));
}

// Starts a presentation; the caller must already have set freeze. Both tools drop to z 1 and the
// vegetable rises to 4, which leaves it in front of the dimmer and everything on the grid behind
// it.
void SceneBelajarSayur::activateSayur(int index) {
    TarvoAudio::playEffect("sfx/drag");
    shovel->setLocalZOrder(kToolBehindZ);
    can->setLocalZOrder(kToolBehindZ);
    eng::SkeletonAnimation* vegetable = sayur[index];
    vegetable->setLocalZOrder(kPresentedZ);
    dimmer->runAction(sequence({delay(kDimmerWait), eng::FadeIn::create(kDimmerFade)}));
    // Both control points are the same spot high above the centre, so the path rises in an arc
    // before it comes down to the middle.
    const eng::BezierConfig flight{
        .controlPoint1 = kFlightControl, .controlPoint2 = kFlightControl, .endPosition = kCentre};
    // The hop takes 0.5 s and the flight 1 s, so actionSayur runs at 1.5 s, half a second after
    // the dimmer is fully in.
    vegetable->runAction(sequence(
        {call([this, index] { idleSayur(index); }), eng::JumpBy::create(kPresentJump, {0, 0}, kPresentJumpHeight, 1),
         together({eng::BezierTo::create(kFlight, flight), scaleTo(kFlight, kPresentedScale)}),
         call([this, index] { actionSayur(index); })}));
}

void SceneBelajarSayur::actionSayur(int index) {
    // The callback below reads this member when the animation ends, so it must not change during a
    // presentation; freeze sees to that.
    presented = index;
    eng::SkeletonAnimation* vegetable = sayur[index];
    const std::string& name = names[index];
    restartFromSetupPose(*vegetable, SetupPose::Whole);
    // A watered vegetable makes one of three random sounds, and a tapped one plays the sound of
    // its own name.
    TarvoAudio::playEffect(watered ? fruitSound(1, 3) : kName + name);
    watered = 0;
    // The hop moves the photo's position while the endless wobble changes its scale, so the two
    // run side by side.
    photos[index]->runAction(eng::JumpBy::create(kPhotoJump, {0, 0}, kPhotoJumpHeight, 1));
    playOnceThenIdle(*vegetable, "Klik" + std::to_string(eng::Random::intIn(1, 2)) + name, "Idle" + name,
                     [this] { returnSayur(presented); });
}

// Home is the vegetable's own place on the grid, wherever it was when presented.
void SceneBelajarSayur::returnSayur(int index) {
    // Counting happens on the way home, so a presentation that is cut short by leaving does not
    // count.
    count = game::countedOnce(count);
    // The plain animation and the grid's z order come back only after landing, so the vegetable
    // stays in front of the others during the flight.
    sayur[index]->runAction(sequence(
        {together({scaleTo(kReturn, 1), moveTo(kReturn, homeOf(index))}), call([this, index] { polosSayur(index); })}));
    dimmer->runAction(eng::FadeOut::create(kDimmerFadeOut));
    // If the award call returns false, the code goes on to the normal unfreeze. If it returns
    // true, freeze stays set until the popup calls unShow.
    if (count == kPresentationsForTrophy &&
        game::awardTrophyWithPopup(*this, kTrophy, kTrophyPopupAfterReturnStarts, [this] { unShow(); })) {
        trophyShowing = 1;
        return;
    }
    runAction(after(kUnfreezeAfterReturnStarts, [this] { unfreeze(); }));
}

void SceneBelajarSayur::idleSayur(int index) {
    restartFromSetupPose(*sayur[index], SetupPose::Whole);
    sayur[index]->setAnimation(0, "Idle" + names[index], true);
}

// Besides the animation, this restores the grid's z order, so it ends both a presentation, which
// used 4, and a dig, which used 8.
void SceneBelajarSayur::polosSayur(int index) {
    restartFromSetupPose(*sayur[index], SetupPose::Whole);
    sayur[index]->setAnimation(0, "Polos" + names[index], true);
    sayur[index]->setLocalZOrder(kVegetableZ);
}

void SceneBelajarSayur::ButtonIlustrasiCb(eng::MenuItem*) { switchMode(photoButton, illustrationButton); }
void SceneBelajarSayur::ButtonAsliCb(eng::MenuItem*) { switchMode(illustrationButton, photoButton); }

// Swaps the visible button first, because applyModeDisplay reads the mode from it. The button that
// appears stays disabled until the delayed step below.
void SceneBelajarSayur::switchMode(eng::MenuItemSprite* pressed, eng::MenuItemSprite* other) {
    if (freeze) return;
    freeze = 1;
    pressed->setVisible(false);
    pressed->setEnabled(false);
    other->setVisible(true);
    TarvoAudio::stopAllEffects();
    TarvoAudio::playEffect("sfx/touch");
    // popIn only grows vegetables, so they have to be at scale 0 before it starts.
    for (eng::SkeletonAnimation* vegetable : sayur) vegetable->setScale(0);
    applyModeDisplay();
    popIn(kSwitchLastDraw, kSwitchFirstPop);
    // 0 + 0.15 × 21 = 3.15 s. The new button is enabled after 1 s already, but a press before this
    // moment returns at the freeze test.
    runAction(after(kSwitchFirstPop + kPopStep * kVegetables, [this] { unfreeze(); }));
    for (eng::MenuItemSprite* button : {illustrationButton, photoButton}) {
        button->setScale(0);
        button->runAction(scaleTo(kModeButtonsGrow, 1, Ease::BackOut));
    }
    runAction(after(kModeButtonsEnableAfter, [this] {
        // Visibility is read when the delay ends, and only the button then showing is enabled.
        for (eng::MenuItemSprite* button : {illustrationButton, photoButton}) button->setEnabled(button->isVisible());
    }));
}

// Leaves at any time but while the trophy popup shows; the first request wins.
void SceneBelajarSayur::ButtonBackCallback(eng::MenuItem*) {
    if (trophyShowing || !beginLeave(0)) return;
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBelajarSayur::onBackKey() { ButtonBackCallback(buttonBack); }

void SceneBelajarSayur::playClosing() {
    freeze = 1;
    afterClosing();
}

void SceneBelajarSayur::afterClosing() {
    // Everything still running is stopped before the activity is left, since the pending steps
    // call methods of this screen.
    stopForClosing();
    if (closeCode == 0) game::leaveLearnActivity();
}

void SceneBelajarSayur::sTung() { TarvoAudio::playEffect("sfx/tung"); }
void SceneBelajarSayur::sBuang() { TarvoAudio::playEffect("sfx/buang"); }
