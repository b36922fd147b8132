/*
 * Runs a cooking activity: the child picks a pan or a pot, taps a dish in a scrolling list, may
 * stir the food while it cooks, and then goes on to the eating screen or back to the selector.
 * Control passes along timed actions, from playOpening to afterOpening, masukkanAlat, actionApi,
 * chooseDish, done and finally ButtonMakanCallback. The flag freeze shuts out new touches between
 * stages, while utensil, fireLit and chosenDish record how far the cooking has come and decide
 * what a touch may do. Between touches the food drifts and turns by itself on a schedule. Each way
 * out goes through beginLeave and playClosing, which stop the layer's timers and the cooking
 * sound.
 */
#include "activities/scene_bermain4_memasak.h"

#include <string>

#include "activities/scene_bermain4_memasak1_makan.h"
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
#include "platform/menu/menu.h"
#include "platform/store/key_value_store.h"
#include "screens/placement.h"
#include "screens/result_buttons.h"
#include "screens/screen_button.h"

using namespace eng::act;

namespace {

// Drawing order over the cooking spot: particles (1) lie under the food (2), and the pot's water
// (4) covers the food as it fades in.
constexpr int kWaterZ = 4, kFoodZ = 2, kParticleZ = 1, kMenuZ = 1;
constexpr int kCookedTag = 1, kParticleLoopTag = 1;

constexpr eng::Vec2 kCentre{512, 441};
constexpr Placement kBackground{.picture = "SceneBermain4Memasak/BGSceneMemasak.jpg", .position = {512, 384}};
constexpr Placement kFire{.picture = "SceneBermain4Memasak/PartikelApi.png", .position = kCentre};
constexpr const char* kPanelPicture = "SceneBermain4Memasak/PanelBarangMemasak.png";
// The panels wait off the left edge: -415 plus the 500 of kPanelsIn brings them to x 85, and
// kPanelsOut later takes them to -683.
constexpr Placement kPanPanel{.picture = kPanelPicture, .position = {-415, 394}};
constexpr Placement kPotPanel{.picture = kPanelPicture, .position = {-415, 210}};
constexpr Placement kPan{.picture = "SceneBermain4Memasak/Wajan.png", .position = {534, -455}};
// The rise of 768 brings the pot from y -327 to 441, exactly kCentre, where the food and water
// are. The pan ends at y 313 instead.
constexpr Placement kPot{.picture = "SceneBermain4Memasak/Panci.png", .position = {512, -327}};
constexpr Placement kWater{
    .picture = "SceneBermain4Memasak/PanciAir.png", .position = kCentre, .z = kWaterZ, .scale = 1.1f};
constexpr Placement kListPanel{.picture = "SceneBermain4Memasak/PanelMemasakSayur.png", .position = {1528, 417}};
constexpr Placement kListWindow{.picture = "SceneBermain4Memasak/clip.png", .position = {927, 447}};
constexpr Placement kCookingCentre{.picture = kPot.picture, .position = kCentre};
constexpr Placement kFood{.picture = "SceneBermain4Memasak/MemasakMentah9.png", .position = kCentre, .z = kFoodZ};
constexpr const char* kFirstCooked = "SceneBermain4Memasak/MemasakMatang9.png";

// The tool icons on their panels: picture, offset from the panel's centre, turn, scale.
struct PanelIcon {
    const char* picture;
    eng::Vec2 offset;
    float degrees;
    float scale;
};
constexpr PanelIcon kPanIcon{kPan.picture, {0, 0}, -10, 0.125f};
constexpr PanelIcon kPotIcon{kPot.picture, {0, 12}, -30, 0.15f};
constexpr float kPanelPressedScale = 0.85f;
constexpr eng::Color3B kPanelPressedColor{200, 200, 200};

// The clipping node starts 600 to the right and kListIn moves it by -600, so it comes to rest at 0
// and dish positions then equal layer positions. Change the two together, or taps will miss the
// dishes.
constexpr float kListStartX = 600;
constexpr float kDishScale = 0.3f, kDishStep = 100, kDishInset = 55;
constexpr const char* kRawDish = "SceneBermain4Memasak/MemasakMentah";
constexpr const char* kCookedDish = "SceneBermain4Memasak/MemasakMatang";
std::string dishPicture(const char* kind, int dish) { return kind + std::to_string(dish) + ".png"; }

constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr int kBackStartsFromEdge = -230;
constexpr float kBackY = 715;
constexpr eng::Vec2 kBackSlide{300, 0};
constexpr const char* kEatPicture = "SceneBermain4Memasak/ButtonMakan1.png";
// Sliding by -300 takes the eat button from 1249 to 949, with CustomVar::jarakX added to both.
constexpr float kEatStartsX = 1249, kEatY = 707;
constexpr eng::Vec2 kEatSlide{-300, 0};

// The opening.
constexpr double kBackSlideTime = 1, kNarrationAt = 1.5, kOpeningEndsAt = 3.75;
constexpr eng::Vec2 kPanelsIn{500, 0};
constexpr double kPanelsInTime = 1;
constexpr float kDriftEvery = 0.05f;

// A utensil brought in.
constexpr eng::Vec2 kPanelsOut{-768, 0}, kUtensilRise{0, 768};
// Three sequences started by one choice end together after 2 seconds: the rise (1.25 + 0.75), the
// list (1 + 1) and the fire (1.5 + 0.5). Input thus returns when the list is in place and the fire
// is lit; changing one time calls for changing the others.
constexpr double kPanelsOutTime = 1.5, kUtensilRiseTime = 1.25, kUnfreezeAfterRise = 0.75;
constexpr eng::Vec2 kListIn{-600, 0}, kListOut{600, 0};
constexpr double kListWait = 1, kListMove = 1;
constexpr double kFireWait = 1.5, kFireGrow = 0.5, kFirePulse = 1.5;
constexpr float kFirePulseHigh = 1.05f, kFirePulseLow = 0.9f;
constexpr double kParticlesAfterFire = 1, kLoopAfterFire = 1;

// The cooking particles.
constexpr float kParticleSquare = 340, kParticleSizeAtMost = 0.3f, kParticleEndScale = 0.65f;
constexpr double kParticleGrow = 0.25, kParticleLeastLife = 0.5;
constexpr int kParticleDrift = 10;

// The list.
constexpr double kSnapLock = 0.25, kSnapMove = 0.2;
constexpr float kTapSlack = 10;

// Cooking.
constexpr double kCookWait = 5, kCookFade = 20;
constexpr uint8_t kWaterStartOpacity = 50;
constexpr float kDriftSquare = 150, kDriftRadius = 120, kFoodBox = 10;
constexpr double kDriftMove = 3, kBackToCentre = 1.25;
constexpr float kStirRadius = 145, kStirFrom = 150, kStirSquare = 265;

// Serving: trophies 4, 5 and 6 at exactly 5, 10 and 20 dishes.
struct DishTrophy {
    int dishes;
    int trophy;
};
constexpr std::array<DishTrophy, 3> kDishTrophies{{{5, 4}, {10, 5}, {20, 6}}};
constexpr double kServeWait = 3, kTrophyBlock = 6.5;

// Picks a coordinate spread evenly over a span with the centre in its middle: centre 512 and side
// 340 give values from 342 to 682.
float uniformAbout(float centre, float side) { return centre - side / 2 + side * eng::Random::unit(); }
eng::Rect boxAt(eng::Vec2 lowerLeft, float side) { return {lowerLeft.x, lowerLeft.y, side, side}; }

}  // namespace

bool SceneBermain4Memasak::init() {
    if (!ScreenFrame::init()) return false;
    toolPress = snapLock = stirring = fireLit = 0;
    utensil = kNoUtensil;
    chosenDish = 0;
    // The food starts unturned, so the first turn may go either way; later targets, drawn in
    // turnFood, lie between 0 and 360.
    targetAngle = eng::Random::intIn(-360, 360);
    game::countUse(game::kCooking);
    background = place(*this, kBackground);
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain4Memasak);
    addPictures();
    addDishList();
    // This hidden copy of the pot picture only marks a place: particles, drifting and stirring all
    // read their centre from its position, whichever utensil was chosen.
    cookingCentre = place(*this, kCookingCentre);
    cookingCentre->setVisible(false);
    food = place(*this, kFood);
    food->setVisible(false);
    // The cooked picture is a child of the raw one, so it moves and turns with it. Its position is
    // in the parent's frame, where half the content size is the middle. Both pictures are
    // placeholders until chooseDish replaces them.
    eng::Ptr<eng::Sprite> cooked = TarvoRes::createSprite(kFirstCooked);
    const eng::Size foodSize = food->getContentSize();
    cooked->setPosition(foodSize.width / 2, foodSize.height / 2);
    cooked->setOpacity(0);
    food->addChild(cooked, 0, kCookedTag);
    addButtons();
    listTouch = 0;
    // Comes last because the opening slides buttonBack, which addButtons has to have created.
    playOpening();
    return true;
}

void SceneBermain4Memasak::addPictures() {
    fire = place(*this, kFire);
    fire->setVisible(false);
    panPanel = place(*this, kPanPanel);
    potPanel = place(*this, kPotPanel);
    // Each icon is a child of its panel, so the pressed look set by showPressed shrinks the icon
    // along with the panel.
    for (auto [panel, icon] : {std::pair{panPanel, kPanIcon}, std::pair{potPanel, kPotIcon}}) {
        eng::Ptr<eng::Sprite> picture = TarvoRes::createSprite(icon.picture);
        const eng::Size size = panel->getContentSize();
        picture->setPosition(eng::Vec2{size.width / 2, size.height / 2} + icon.offset);
        picture->setRotation(icon.degrees);
        picture->setScale(icon.scale);
        panel->addChild(picture);
    }
    pan = place(*this, kPan);
    pot = place(*this, kPot);
    water = place(*this, kWater);
    water->setOpacity(0);
    listPanel = place(*this, kListPanel);
    listWindowPicture = place(*this, kListWindow);
}

// The dishes sit in a clipping node that shows them only inside the list
// window; their positions are in its frame, the layer's once it has slid in.
void SceneBermain4Memasak::addDishList() {
    const eng::Rect window = listWindow();
    eng::Ptr<eng::LayerColor> stencil = eng::LayerColor::create({0, 0, 0, 1}, window.size.width, window.size.height);
    // The stencil stands in the clipping node's own frame, so the visible opening slides in and
    // out together with the dishes.
    stencil->setPosition(window.origin);
    eng::Ptr<eng::ClippingNode> clip = eng::ClippingNode::create(stencil);
    clip->setAlphaThreshold(1);
    clip->setPositionX(kListStartX);
    const float x = static_cast<float>(static_cast<int>(window.midX()));
    const int firstY = static_cast<int>(firstDishY());
    // Pictures are numbered from 1 and the array from 0. Dish 3 sits in dishes[2], 200 below the
    // first; the spacing stays at 100 because scrolling and snapping shift all dishes by the same
    // amount.
    for (int k = 1; k <= kDishes; ++k) {
        eng::Ptr<eng::Sprite> dish = TarvoRes::createSprite(dishPicture(kRawDish, k));
        dish->setScale(kDishScale);
        dish->setPosition(x, static_cast<float>(firstY) - kDishStep * static_cast<float>(k - 1));
        clip->addChild(dish);
        dishes[k - 1] = dish;
    }
    eng::Ptr<eng::Layer> container = eng::Layer::create();
    container->addChild(clip);
    addChild(container);
    dishList = clip;
}

// The highest dish may not rest below this height, nor the lowest above lastDishLimitY; reorder
// enforces both, so the list leaves no wider gap than the inset at either end.
float SceneBermain4Memasak::firstDishY() const { return listWindow().maxY() - kDishInset; }
float SceneBermain4Memasak::lastDishLimitY() const { return listWindow().minY() + kDishInset; }

void SceneBermain4Memasak::addButtons() {
    eng::Ptr<eng::MenuItemSprite> back = screenButton(this, kBackPicture, &SceneBermain4Memasak::ButtonBackCallback,
                                                      {leftEdgeX(kBackStartsFromEdge), kBackY});
    eng::Ptr<eng::MenuItemSprite> eat = screenButton(this, kEatPicture, &SceneBermain4Memasak::ButtonMakanCallback,
                                                     {kEatStartsX + static_cast<float>(CustomVar::jarakX), kEatY});
    buttonBack = back;
    buttonEat = eat;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({back, eat});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);
}

void SceneBermain4Memasak::playOpening() {
    // Touches stay shut out for 3.75 seconds, until afterOpening. The back button does not look at
    // freeze and works throughout.
    freeze = 1;
    buttonBack->runAction(moveBy(kBackSlideTime, kBackSlide, Ease::BackOut));
    runAction(after(kNarrationAt, [this] { narasi(); }));
    runAction(after(kOpeningEndsAt, [this] { afterOpening(); }));
}

void SceneBermain4Memasak::narasi() { TarvoAudio::playEffect("sfx/narasi_selamat_datang"); }

void SceneBermain4Memasak::afterOpening() {
    freeze = 0;
    // Twenty calls a second with one degree per call make the food turn at about 20 degrees a
    // second when nobody stirs.
    schedule([this](float dt) { masakOtomatis(dt); }, "masakOtomatis", kDriftEvery);
    scheduleUpdate();
    for (eng::Sprite* panel : {potPanel, panPanel}) panel->runAction(moveBy(kPanelsInTime, kPanelsIn, Ease::BackOut));
    nativeAdBoard().afterOpening();
}

void SceneBermain4Memasak::unfreeze() { freeze = 0; }

// Particles that have run their course leave the layer.
void SceneBermain4Memasak::update(float) {
    // A particle hides itself at the end of its action and is taken off the layer here, outside
    // that action. The list entry goes in the same pass, so no pointer to a removed particle is
    // kept.
    std::erase_if(particles, [this](eng::Sprite* particle) {
        if (particle->isVisible()) return false;
        removeChild(particle);
        return true;
    });
}

void SceneBermain4Memasak::showPressed(eng::Sprite* panel, bool pressed) {
    panel->setScale(pressed ? kPanelPressedScale : 1);
    panel->setColor(pressed ? kPanelPressedColor : eng::Color3B::white());
}

bool SceneBermain4Memasak::onTouchBegan(eng::Touch* touch, eng::Event*) {
    // A touch that begins while frozen is declined. One accepted earlier still runs to its end,
    // which is why the later handlers check their own flags.
    if (freeze) return false;
    const eng::Vec2 point = touchInLayer(touch);
    // touchStart stays put for telling a tap from a drag at the end, while previousPoint follows
    // the finger for scrolling.
    touchStart = previousPoint = point;
    if (listWindow().containsPoint(point)) listTouch = 1;
    for (eng::Sprite* panel : {potPanel, panPanel}) {
        if (panel->isVisible() && panel->getBoundingBox().containsPoint(point)) {
            toolPress = 1;
            showPressed(panel, true);
            break;
        }
    }
    return true;
}

void SceneBermain4Memasak::onTouchMoved(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    scrollList(point);
    if (toolPress) {
        // The pressed look follows the finger, so a press may slide from one panel to the other;
        // the panel under the finger at release is the one chosen.
        for (eng::Sprite* panel : {potPanel, panPanel})
            showPressed(panel, panel->getBoundingBox().containsPoint(point));
    }
    stir(point);
}

// Outside the window the previous point still follows the finger, so the
// list does not jump by the whole way round when the finger comes back.
void SceneBermain4Memasak::scrollList(eng::Vec2 point) {
    if (listWindow().containsPoint(point)) {
        if (listTouch) {
            const float dy = point.y - previousPoint.y;
            for (eng::Sprite* dish : dishes) dish->setPositionY(dish->getPositionY() + dy);
        }
    } else {
        reorder();
    }
    previousPoint = point;
}

void SceneBermain4Memasak::onTouchEnded(eng::Touch* touch, eng::Event*) {
    const eng::Vec2 point = touchInLayer(touch);
    if (toolPress) releaseTool(point, Release::Chooses);
    const eng::Vec2 moved = point - touchStart;
    const bool tap = moved.x > -kTapSlack && moved.x < kTapSlack && moved.y > -kTapSlack && moved.y < kTapSlack;
    // The window test is needed because dishes scrolled out of sight keep their positions and
    // could otherwise be hit. The tap must also have begun in the window and moved less than 10 on
    // each axis; a move of exactly 10 counts as a drag.
    if (listWindow().containsPoint(point) && listTouch && tap && fireLit && chosenDish == 0) {
        for (int k = 1; k <= kDishes; ++k) {
            if (isTouches(dishes[k - 1], point)) {
                chooseDish(k);
                break;
            }
        }
    }
    endTouch();
}

// A cancelled touch chooses nothing: no utensil, no dish; the list snaps back.
void SceneBermain4Memasak::onTouchCancelled(eng::Touch* touch, eng::Event*) {
    if (toolPress) releaseTool(touchInLayer(touch), Release::ChoosesNothing);
    endTouch();
}

void SceneBermain4Memasak::endTouch() {
    // The snap must come before listTouch is cleared, since reorder does nothing without it.
    reorder();
    listTouch = 0;
    stirring = 0;
}

// Only the first choice is reachable: both panels leave the screen with it.
void SceneBermain4Memasak::releaseTool(eng::Vec2 point, Release release) {
    if (utensil == kNoUtensil && release == Release::Chooses) {
        for (auto [panel, chosen] : {std::pair{potPanel, kUtensilPot}, std::pair{panPanel, kUtensilPan}}) {
            if (!panel->getBoundingBox().containsPoint(point)) continue;
            masukkanAlat(chosen);
            TarvoAudio::playEffect("sfx/pop");
            utensil = chosen;
            break;
        }
    }
    // Runs for a cancelled touch too, so neither panel is left looking pressed.
    toolPress = 0;
    for (eng::Sprite* panel : {potPanel, panPanel}) showPressed(panel, false);
}

void SceneBermain4Memasak::masukkanAlat(int chosen) {
    freeze = 1;
    narasiAdd();
    for (eng::Sprite* panel : {potPanel, panPanel}) panel->runAction(moveBy(kPanelsOutTime, kPanelsOut, Ease::BackIn));
    eng::Sprite* rising = chosen == kUtensilPan ? pan : pot;
    rising->runAction(
        sequence({moveBy(kUtensilRiseTime, kUtensilRise), delay(kUnfreezeAfterRise), call([this] { unfreeze(); })}));
    for (eng::Node* list : {static_cast<eng::Node*>(dishList), static_cast<eng::Node*>(listPanel)}) {
        list->runAction(sequence({delay(kListWait), moveBy(kListMove, kListIn, Ease::BackOut)}));
    }
    // Scale 0 is set before the fire is shown, so that it grows from nothing and does not flash at
    // full size.
    fire->setScale(0);
    fire->setVisible(true);
    fire->runAction(sequence({delay(kFireWait), scaleTo(kFireGrow, 1, Ease::BackOut), call([this] { actionApi(); })}));
}

void SceneBermain4Memasak::narasiAdd() { TarvoAudio::playEffect("sfx/narasi_selamat_datangadd"); }

// The timed starts run on the layer, so that a leave stops them with the rest.
void SceneBermain4Memasak::actionApi() {
    // From here a tap can choose a dish. The fire's pulse never ends by itself, while the
    // particles and the sound start one second later.
    ready();
    fire->runAction(forever({scaleTo(kFirePulse, kFirePulseHigh), scaleTo(kFirePulse, kFirePulseLow)}));
    runAction(after(kParticlesAfterFire, [this] { partikelMulai(); }), kParticleLoopTag);
    runAction(after(kLoopAfterFire, [this] { sMasak(); }));
}

void SceneBermain4Memasak::ready() { fireLit = 1; }

// A leaving screen starts no loop: it would outlive the screen.
void SceneBermain4Memasak::sMasak() {
    if (isLeaving()) return;
    loopSound = TarvoAudio::playEffect(utensil == kUtensilPan ? "sfx/goreng_loop" : "sfx/rebus_loop", true);
}

void SceneBermain4Memasak::partikelMulai() {
    const eng::Vec2 centre = cookingCentre->getPosition();
    eng::Ptr<eng::Sprite> particle = TarvoRes::createSprite(
        utensil == kUtensilPan ? "SceneBermain4Memasak/PartikelGoreng.png" : "SceneBermain4Memasak/PartikelRebus.png");
    const float x = uniformAbout(centre.x, kParticleSquare);
    const float y = uniformAbout(centre.y, kParticleSquare);
    particle->setPosition(x, y);
    particle->setScale(0);
    // The random parts keep particles from moving in step: a start delay of 1/15 to 20/15 seconds,
    // a life of at least 0.5 and a size of up to 0.3. The least life must stay above
    // kParticleGrow, or the second scaling would get a negative time.
    const double wait = eng::Random::intIn(1, 20) / 15.0;
    const double life = kParticleLeastLife + eng::Random::unit();
    const float size = kParticleSizeAtMost * eng::Random::unit();
    const eng::Vec2 drift{static_cast<float>(eng::Random::intIn(-kParticleDrift, kParticleDrift)),
                          static_cast<float>(eng::Random::intIn(-kParticleDrift, kParticleDrift))};
    // Growing and drifting run side by side after the same delay. The final Hide is the signal
    // update waits for; without it particles would pile up on the layer.
    particle->runAction(together({sequence({delay(wait), scaleTo(kParticleGrow, size),
                                            scaleTo(life - kParticleGrow, kParticleEndScale), eng::Hide::create()}),
                                  sequence({delay(wait), moveBy(life, drift)})}));
    addChild(particle, kParticleZ);
    particles.push_back(particle);
    // Each particle books the next one 0.05 to 0.5 seconds ahead, an endless chain on the layer
    // that ends when afterClosing stops the layer's actions.
    runAction(after(eng::Random::intIn(1, 10) / 20.0, [this] { partikelMulai(); }), kParticleLoopTag);
}

void SceneBermain4Memasak::reorder() {
    if (!listTouch || snapLock) return;
    snapLock = 1;
    runAction(after(kSnapLock, [this] { unreorder(); }));
    // A first dish 30 too low gives 30 and lifts the whole list; a last dish 30 too high gives
    // -30. Between the limits the shift stays 0 and the dishes keep their places.
    float by = 0;
    const float first = dishes.front()->getPositionY();
    const float last = dishes.back()->getPositionY();
    if (first < firstDishY()) {
        by = firstDishY() - first;
    } else if (last > lastDishLimitY()) {
        by = lastDishLimitY() - last;
    }
    for (eng::Sprite* dish : dishes) {
        const eng::Vec2 place = dish->getPosition() + eng::Vec2{0, by};
        dish->runAction(moveTo(kSnapMove, place, Ease::BackOut));
    }
}

void SceneBermain4Memasak::unreorder() { snapLock = 0; }

bool SceneBermain4Memasak::isTouches(const eng::Sprite* dish, eng::Vec2 point) const {
    // The content size is unscaled, so it is multiplied by kDishScale. All values are cut to whole
    // numbers and the edges themselves do not count: a half width of 40 about x 900 accepts 861 to
    // 939.
    const eng::Size size = dish->getContentSize();
    const int halfWidth = static_cast<int>(size.width * kDishScale) / 2;
    const int halfHeight = static_cast<int>(size.height * kDishScale) / 2;
    const int x = static_cast<int>(dish->getPositionX()), y = static_cast<int>(dish->getPositionY());
    const int px = static_cast<int>(point.x), py = static_cast<int>(point.y);
    return x - halfWidth < px && px < x + halfWidth && y - halfHeight < py && py < y + halfHeight;
}

void SceneBermain4Memasak::chooseDish(int dish) {
    // It is not reset before the next init, so a second tap on the list cannot change the dish.
    chosenDish = dish;
    TarvoRes::initSprite(food, dishPicture(kRawDish, dish));
    // The cooked picture of the former dish has to go first, or two children would carry the same
    // tag and the old one would stay on the food.
    food->removeChildByTag(kCookedTag);
    eng::Ptr<eng::Sprite> cooked = TarvoRes::createSprite(dishPicture(kCookedDish, dish));
    const eng::Size size = food->getContentSize();
    cooked->setPosition(size.width / 2, size.height / 2);
    cooked->setOpacity(0);
    food->addChild(cooked, 0, kCookedTag);
    food->setVisible(true);
    CustomVar::sayurMakan = dish;
    // In the pan the cooked picture fades in over the raw one; in the pot the water fades in over
    // the food, from opacity 50, and the cooked picture stays transparent. Either fade ends in
    // done, exactly once.
    if (utensil == kUtensilPan) {
        TarvoAudio::playEffect("sfx/sreng");
        CustomVar::sayurJenis = 1;
        cooked->runAction(sequence({delay(kCookWait), eng::FadeIn::create(kCookFade), call([this] { done(); })}));
    } else {
        CustomVar::sayurJenis = 0;
        water->setVisible(true);
        water->setOpacity(kWaterStartOpacity);
        water->runAction(sequence({delay(kCookWait), eng::FadeIn::create(kCookFade), call([this] { done(); })}));
    }
    TarvoAudio::playEffect("sfx/touch");
    freeze = 1;
    for (eng::Node* list : {static_cast<eng::Node*>(dishList), static_cast<eng::Node*>(listPanel)}) {
        // Ends what may be left of the slide-in, so that two moves do not add up on the same node.
        list->stopAllActions();
        list->runAction(sequence({moveBy(kListMove, kListOut, Ease::BackOut), call([this] { unfreeze(); })}));
    }
}

void SceneBermain4Memasak::done() {
    TarvoAudio::playEffect("sfx/ting");
    buttonEat->runAction(moveBy(kBackSlideTime, kEatSlide, Ease::BackOut));
}

eng::Rect SceneBermain4Memasak::foodBox() const {
    // The food's position is the upper right corner of this square: at (512, 441) it spans 502 to
    // 512 across and 431 to 441 upwards.
    return boxAt(food->getPosition() - eng::Vec2{kFoodBox, kFoodBox}, kFoodBox);
}

// One degree towards the target angle; a new target once it is reached.
void SceneBermain4Memasak::turnFood() {
    const float angle = food->getRotation();
    // Steps of one degree from a whole angle towards a whole target meet it exactly, so the
    // equality test below can be relied on. A fractional step or start could swing around the
    // target forever.
    const auto target = static_cast<float>(targetAngle);
    if (angle < target) food->setRotation(angle + 1);
    if (angle > target) food->setRotation(angle - 1);
    if (food->getRotation() == target) targetAngle = eng::Random::intIn(0, 360);
}

void SceneBermain4Memasak::masakOtomatis(float) {
    // While the finger stirs, stir moves and turns the food; drifting as well would pull it away
    // from the finger.
    if (stirring) return;
    const eng::Vec2 centre = cookingCentre->getPosition();
    const eng::Vec2 target{uniformAbout(centre.x, kDriftSquare), uniformAbout(centre.y, kDriftSquare)};
    if (!foodBox().intersectsCircle(centre, kDriftRadius)) return;
    // A new drift begins only when the last move has ended, so moves do not overlap, while the
    // turning goes on at every call.
    if (boxAt(target, 1).intersectsCircle(centre, kDriftRadius) && food->getNumberOfRunningActions() == 0) {
        food->runAction(moveTo(kDriftMove, target));
    }
    turnFood();
}

void SceneBermain4Memasak::stir(eng::Vec2 point) {
    const eng::Vec2 centre = cookingCentre->getPosition();
    // The area is not centred: about (512, 441) it runs from 362 to 627 across and from 291 to 556
    // upwards.
    const eng::Rect overArea = boxAt(centre - eng::Vec2{kStirFrom, kStirFrom}, kStirSquare);
    const bool overPot = overArea.containsPoint(point);
    if (foodBox().intersectsCircle(centre, kStirRadius) && overPot) {
        stirring = 1;
        if (boxAt(point, kFoodBox).intersectsCircle(centre, kStirRadius)) {
            // A running drift or return would fight the position set from the finger, so it is
            // stopped first.
            food->stopAllActions();
            food->setPosition(point);
        }
        turnFood();
    } else if (food->getNumberOfRunningActions() == 0) {
        food->runAction(moveTo(kBackToCentre, centre));
    }
    if (!overPot) stirring = 0;
}

void SceneBermain4Memasak::ButtonMakanCallback(eng::MenuItem*) {
    if (freeze || isLeaving()) return;
    buttonEat->setVisible(false);
    buttonBack->setVisible(false);
    stopLoop();
    TarvoAudio::playEffect("sfx/narasi_sudah_matang");
    auto& store = eng::KeyValueStore::shared();
    // The stored count is read first, with the value in memory as the fallback when none is
    // stored, and the result is kept in both places.
    CustomVar::jumlahMasak = game::countedOnce(store.getInt(game::keys::kDishesServed, CustomVar::jumlahMasak));
    store.setInt(game::keys::kDishesServed, CustomVar::jumlahMasak);
    bool awarded = false;
    for (const DishTrophy& row : kDishTrophies) {
        // Matching is by equality, so 6 dishes match no row. The counts in the table differ, so at
        // most one row can set awarded.
        if (CustomVar::jumlahMasak != row.dishes) continue;
        awarded = game::awardTrophyWithPopup(
            *this, row.trophy, kServeWait, [this] { leaveFor(kCloseToEating); }, kTrophyBlock);
    }
    if (awarded) {
        freeze = 1;
    } else {
        // Also when this count's trophy was earned before: no popup to wait for.
        runAction(after(kServeWait, [this] { leaveFor(kCloseToEating); }));
    }
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain4Memasak::ButtonBackCallback(eng::MenuItem*) {
    // Unlike the eat button this ignores freeze; beginLeave alone decides, so a second press does
    // nothing.
    if (!beginLeave(kCloseToSelector)) return;
    buttonBack->setVisible(false);
    playClosing();
    // Played after the closing, because leaving for the selector stops all effects and would cut
    // this sound off.
    TarvoAudio::playEffect("sfx/touch");
}

void SceneBermain4Memasak::onBackKey() { ButtonBackCallback(buttonBack); }

// The first leave wins; a later button, key or timed step is ignored.
void SceneBermain4Memasak::leaveFor(int code) {
    if (beginLeave(code)) playClosing();
}

// Stopped once, by its id: the id is forgotten with it.
void SceneBermain4Memasak::stopLoop() {
    if (loopSound == TarvoAudio::kNoEffect) return;
    TarvoAudio::stop(loopSound);
    loopSound = TarvoAudio::kNoEffect;
}

void SceneBermain4Memasak::playClosing() {
    freeze = 1;
    afterClosing();
}

// On to the eating screen the effects and the music go on.
void SceneBermain4Memasak::afterClosing() {
    // The timers go first, so that no pending step can start a particle, a sound or another leave
    // after the loop has been stopped.
    stopAllActions();
    stopLoop();
    if (closeCode == kCloseToSelector) {
        // Only the way to the selector silences everything; on the other way just the cooking loop
        // has been stopped, and the narration begun by the eat button may finish.
        TarvoAudio::stopAllEffects();
        game::leavePlayActivity(game::PlayLeave::ToSelector, {}, nullptr);
        return;
    }
    if (eng::Ptr<eng::Scene> next = SceneBermain4Memasak1Makan::scene()) replaceWithFade(next);
}
