/*
 * Runs a memory game: each level deals pairs of cards, shows them briefly, then lets the player
 * turn two at a time. generateSoal deals and previews, a touch leads through bukaKartu to
 * cekMatch, and removeCards moves on to the next level or to endGame. A card's tag holds its
 * vegetable, and its child skeleton marks it as face-up. The freeze flag blocks touches while
 * cards turn, and dealing keeps the preview from counting as a turn.
 */
#include "activities/scene_bermain1_tebak_gambar.h"

#include <algorithm>

#include "core/custom_var.h"
#include "core/progress.h"
#include "core/tarvo_audio.h"
#include "core/tarvo_res.h"
#include "core/trophy_award.h"
#include "platform/actions/interval_actions.h"
#include "platform/actions/vocabulary.h"
#include "platform/base/log.h"
#include "platform/base/random.h"
#include "platform/menu/menu.h"
#include "platform/skeleton/skeleton_animation.h"
#include "screens/placement.h"
#include "screens/result_buttons.h"
#include "screens/screen_button.h"

using namespace eng::act;
using Screen = SceneBermain1TebakGambar;

namespace {

// Evaluated at compile time for the assertion below, so a level table with an impossible level
// does not build. generateSoal asks the same levelProblem again at run time.
constexpr bool everyLevelPlays() {
    return std::all_of(Screen::kLevels.begin(), Screen::kLevels.end(),
                       [](const Screen::Level& level) { return Screen::levelProblem(level) == nullptr; });
}
static_assert(everyLevelPlays(), "a level of the memory game cannot be dealt");

constexpr int kCardZ = 0, kMenuZ = 15;
constexpr Placement kBackground{.picture = "SceneBermain1TebakGambar/BGBermain1TebakGambar.jpg",
                                .position = {512, 384}};
constexpr const char* kFaceDown = "SceneBermain1TebakGambar/KartuTutup.png";
constexpr const char* kFaceUp = "SceneBermain1TebakGambar/KartuBuka.png";
constexpr const char* kBackPicture = "ButtonBack1.png";
constexpr float kBackY = 715;
constexpr const char* kLagiPicture = "SceneResult/ButtonMainLagi1.png";
constexpr eng::Vec2 kLagiAt{512, 190};

// A face-up card's vegetable.
constexpr float kSkeletonDataScale = 0.3f;
constexpr float kSkeletonBelowCentre = 50;

// The opening.
constexpr double kQuestAfter = 1.5, kFirstDealAfterQuest = 2;

// The deal and its preview.
constexpr double kDealGrow = 0.25, kBeforeOpen = 0.15, kFlatten = 0.3, kPreview = 2, kAfterClose = 0.15;
constexpr double kOpenSoundAt = 0.7, kCloseSoundAt = 3;

// A turn.
constexpr double kTapFlatten = 0.15, kTurnGrow = 0.15, kFirstCardFreeAfter = 0.15, kCompareAfter = 0.3;

// A pair, and the last pair of a level.
constexpr double kPairJump = 0.7, kPairFreeAfter = 0.7;
constexpr float kPairJumpHeight = 50;
// The cards are gone from sight at 0.95 + 0.35 = 1.3 s, and the level ends just after, at 1.4 s.
constexpr double kPraiseAfter = 0.7, kCardsGoAfter = 0.95, kCardsShrink = 0.35, kLevelEndsAfter = 1.4;

// A miss.
constexpr double kMissShows = 1, kMissFlatten = 0.15, kMissFreeAfter = 0.15;

// The end of the game.
constexpr int kStars = 5;
constexpr double kTrophyAfter = 7;
constexpr game::ResultButtonTimes kResultButtons{.mainTheme = 7, .playAgain = 7, .back = 7.5};

// Close codes.
constexpr int kCloseToSelector = 0, kClosePlayAgain = 1;

constexpr const char* kTitleCall = "sfx/title_bermain_tebak_gambar";

}  // namespace

// Reads the vegetable back from the tag. A null card or a tag outside the dealt range gives -1,
// which callers must test before using it as an index.
int Screen::vegetableOf(const eng::Node* card) {
    const int v = card ? card->getTag() - kHidden : -1;
    return v >= 0 && v < kVegetables ? v : -1;
}

bool Screen::init() {
    if (!ScreenFrame::init()) return false;
    dealing = trophyShowing = 0;
    level = 1;
    cardScale = 1;
    cards.clear();
    dealt.clear();
    firstCard = kNoFirstCard;
    secondCard = kNoSecondCard;
    pairsFound = 0;
    pairsOfLevel = kLevels[0].pairs;
    game::countUse(game::kMemoryCards);
    for (int i = 0; i < kVegetables; ++i) names[i] = game::kVegetables[i];
    background = place(*this, kBackground);
    addNativeAdBoard(NativeAdBoard::Row::SceneBermain1TebakGambar);

    eng::Ptr<eng::MenuItemSprite> back = screenButton(this, kBackPicture, &Screen::ButtonBackCallback, {leftEdgeX(), kBackY});
    eng::Ptr<eng::MenuItemSprite> lagi = screenButton(this, kLagiPicture, &Screen::ButtonLagiCallback, kLagiAt);
    // Hidden and transparent until endGame brings the result buttons in.
    lagi->setVisible(false);
    lagi->setOpacity(0);
    buttonBack = back;
    buttonLagi = lagi;
    eng::Ptr<eng::Menu> menu = eng::Menu::createWithItems({back, lagi});
    menu->setPosition(0, 0);
    addChild(menu, kMenuZ);

    playOpening();
    return true;
}

void Screen::playOpening() {
    freeze = 1;
    // The spoken task starts at 1.5 s and the first deal follows 2 s later, at 3.5 s.
    runAction(after(kQuestAfter, [this] { afterOpening(); }));
}

void Screen::afterOpening() {
    TarvoAudio::playEffect("sfx/quest_temukan_gambar_yang_sama");
    runAction(after(kFirstDealAfterQuest, [this] { generateSoal(); }));
}

// Expects cards to be empty, since it appends the new ones; init and removeCards both clear the
// list first.
void Screen::generateSoal() {
    if (level < 1 || level > kLastLevel) return;
    const Level& grid = kLevels[static_cast<size_t>(level - 1)];
    if (const char* problem = levelProblem(grid)) {
        eng::logWarning("memory", "level " + std::to_string(level) + " is not dealt: " + problem);
        return;
    }
    freeze = 1;
    dealing = 1;
    // Vegetables are unique within one level only, so a later level may use them again.
    dealt.clear();
    cardScale = grid.cardScale;
    for (int i = 0; i < grid.cards; ++i) {
        eng::Ptr<eng::Sprite> card = TarvoRes::createSprite(kFaceDown);
        card->setPosition(placeOf(grid, i));
        card->setScale(cardScale);
        card->setTag(kNotDealt);
        addChild(card, kCardZ);
        cards.push_back(card);
    }
    dealVegetables();
    // Must follow dealVegetables, because turning a card face-up reads its tag.
    for (int i = 0; i < grid.cards; ++i) preview(i);
    runAction(after(kOpenSoundAt, [this] { sKartu(); }));
    runAction(after(kCloseSoundAt, [this] { sKartu(); }));
}

// Card by card, a card still free chooses a vegetable not yet dealt in this
// level and a random free partner; the level's data guarantees both exist.
void Screen::dealVegetables() {
    const int count = static_cast<int>(cards.size());
    for (int i = 0; i < count; ++i) {
        // Already taken as the partner of an earlier card. With four cards, if card 0 draws card 2
        // as partner, card 1 is left with card 3, and both 2 and 3 are skipped here.
        if (cards[i]->getTag() != kNotDealt) continue;
        int v = 0;
        do {
            v = eng::Random::intIn(0, kVegetables - 1);
        } while (std::find(dealt.begin(), dealt.end(), v) != dealt.end());
        dealt.push_back(v);
        // Tagged before the partner is drawn, so the card cannot be chosen as its own partner.
        // With an odd number of cards the last one would find no partner and the draw below would
        // not end.
        cards[i]->setTag(kHidden + v);
        int j = 0;
        do {
            j = eng::Random::intIn(0, count - 1);
        } while (cards[j]->getTag() != kNotDealt);
        cards[j]->setTag(kHidden + v);
    }
}

void Screen::preview(int index) {
    eng::Sprite* card = cards[index];
    const float s = cardScale;
    card->setScale(0);
    // Shrinking only the width to 0 looks like a card turning, and the picture is swapped at that
    // moment. The last two steps run at 3.15 s and open the board for touches, with dealing
    // cleared so that the next turned card counts.
    card->runAction(sequence({scaleTo(kDealGrow, s, Ease::BackOut), delay(kBeforeOpen), scaleTo(kFlatten, 0, s),
                              call([this, index] { bukaKartu(index); }), delay(kPreview), scaleTo(kFlatten, 0, s),
                              call([this, index] { tutupKartu(index); }), delay(kAfterClose),
                              call([this] { unfreeze(); }), call([this] { ungenerate(); })}));
}

// Turns a card face-up, for the preview as well as for a player's turn; only the latter goes on to
// record the choice.
void Screen::bukaKartu(int index) {
    if (index < 0 || index >= static_cast<int>(cards.size())) return;
    eng::Sprite* card = cards[index];
    freeze = 1;
    TarvoRes::initSprite(card, kFaceUp);
    const int v = vegetableOf(card);
    if (v >= 0) {
        const std::string& name = names[v];
        eng::Ptr<eng::SkeletonAnimation> skeleton = eng::SkeletonAnimation::createWithJsonFile(
            "spine/" + name + ".json", "spine/" + name + ".atlas", kSkeletonDataScale);
        skeleton->setAnimation(0, "Idle" + name, true);
        // Measured after the picture was swapped, so the skeleton is centred on the face-up card.
        const eng::Size size = card->getContentSize();
        skeleton->setPosition(size.width / 2, size.height / 2 - kSkeletonBelowCentre);
        card->addChild(skeleton, 0, kSkeletonTag);
    }
    card->runAction(scaleTo(kTurnGrow, cardScale));
    // During the preview every card passes through here, and none may become the first or second
    // choice.
    if (dealing) return;
    if (firstCard == kNoFirstCard) {
        firstCard = index;
        runAction(after(kFirstCardFreeAfter, [this] { unfreeze(); }));
    } else {
        // freeze stays set here, so no third card can be turned before cekMatch has decided. The
        // comparison waits 0.3 s, and the card needs 0.15 s of that to reach full width.
        secondCard = index;
        runAction(after(kCompareAfter, [this] { cekMatch(); }));
    }
}

void Screen::tutupKartu(int index) {
    if (index < 0 || index >= static_cast<int>(cards.size())) return;
    eng::Sprite* card = cards[index];
    // Removing the skeleton also makes the card selectable again, as firstFaceDownCardAt looks for
    // cards without children.
    card->removeAllChildren();
    TarvoRes::initSprite(card, kFaceDown);
    card->runAction(scaleTo(kTurnGrow, cardScale));
}

bool Screen::onTouchBegan(eng::Touch* touch, eng::Event*) {
    if (freeze) return false;
    const int index = firstFaceDownCardAt(touchInLayer(touch));
    if (index >= 0) {
        // Set at the tap itself, so a second tap during the 0.15 s of flattening cannot start
        // another turn.
        freeze = 1;
        eng::Sprite* card = cards[index];
        card->runAction(sequence({scaleTo(kTapFlatten, 0, card->getScaleY()), call([this] { sKartu(); }),
                                  call([this, index] { bukaKartu(index); })}));
    }
    return true;
}

// Only the first face-down card in dealing order whose box holds the point,
// so a touch where boxes overlap turns one card.
int Screen::firstFaceDownCardAt(eng::Vec2 point) const {
    for (size_t i = 0; i < cards.size(); ++i) {
        // A card without children is face-down. Any other child added to a card would make it
        // untouchable, and matched cards keep their skeleton, so they cannot be turned again.
        if (cards[i]->getChildrenCount() == 0 && cards[i]->getBoundingBox().containsPoint(point))
            return static_cast<int>(i);
    }
    return -1;
}

// Compares the two chosen cards by tag. A miss turns both back; a match leaves them face-up and
// may finish the level.
void Screen::cekMatch() {
    if (firstCard < 0 || secondCard < 0) return;
    eng::Sprite* first = cards[firstCard];
    eng::Sprite* second = cards[secondCard];
    // The indices are copied before the members are reset, because the delayed steps of a miss
    // still need them while the next turn starts with no cards chosen.
    const int firstIndex = firstCard, secondIndex = secondCard;
    firstCard = kNoFirstCard;
    secondCard = kNoSecondCard;
    if (first->getTag() != second->getTag()) {
        TarvoAudio::playEffect("sfx/fail");
        for (auto [card, index] : {std::pair{first, firstIndex}, std::pair{second, secondIndex}}) {
            // Touches are accepted again after 1 + 0.15 + 0.15 = 1.3 s, when both cards are
            // face-down at full width.
            card->runAction(sequence({delay(kMissShows), scaleTo(kMissFlatten, 0, card->getScaleY()),
                                      call([this, index] { tutupKartu(index); }), delay(kMissFreeAfter),
                                      call([this] { unfreeze(); })}));
        }
        return;
    }
    freeze = 1;
    ++pairsFound;
    soundMatch(vegetableOf(first));
    for (eng::Sprite* card : {first, second}) {
        if (eng::Node* skeleton = card->getChildByTag(kSkeletonTag))
            skeleton->runAction(eng::JumpBy::create(kPairJump, {0, 0}, kPairJumpHeight, 1));
    }
    // After the last pair this also lifts freeze before the cards are removed, but all of them are
    // face-up by then, so a touch finds none to turn.
    runAction(after(kPairFreeAfter, [this] { unfreeze(); }));
    if (pairsFound != pairsOfLevel) return;
    runAction(after(kPraiseAfter, [this] { CustomVar::resultSoalBenar(this); }));
    for (eng::Sprite* card : cards) card->runAction(sequence({delay(kCardsGoAfter), scaleTo(kCardsShrink, 0)}));
    runAction(after(kLevelEndsAfter, [this] { removeCards(); }));
}

void Screen::soundMatch(int vegetable) {
    TarvoAudio::playEffect("sfx/cringShort");
    // The index is tested because vegetableOf may give -1.
    if (vegetable >= 0) TarvoAudio::playEffect("sfx/sayur_" + names[vegetable]);
}

// Ends a level. The cards leave the layer before the list is cleared, as the list is the only way
// to reach them here.
void Screen::removeCards() {
    for (eng::Sprite* card : cards) card->removeFromParent();
    cards.clear();
    ++level;
    pairsFound = 0;
    if (level <= kLastLevel) {
        // Updated before the deal, since cekMatch compares against it to detect the end of the
        // level.
        pairsOfLevel = kLevels[static_cast<size_t>(level - 1)].pairs;
        generateSoal();
        return;
    }
    endGame();
}

void Screen::endGame() {
    // Nothing lifts this freeze afterwards; only the result buttons and the back key remain in
    // use.
    freeze = 1;
    if (game::awardTrophyWithPopup(*this, kTrophy, kTrophyAfter, [this] { unShow(); })) trophyShowing = 1;
    game::bringBackResultButtons(*this, *buttonBack, *buttonLagi, kResultButtons);
    // A finished game gets the same number of stars however many misses it took.
    CustomVar::showResult(this, kStars);
}

void Screen::sKartu() { TarvoAudio::playEffect("sfx/kartu"); }
void Screen::unfreeze() { freeze = 0; }
void Screen::ungenerate() { dealing = 0; }
// Makes the back and play-again buttons work again, and leaves freeze as it is.
void Screen::unShow() { trophyShowing = 0; }

void Screen::ButtonBackCallback(eng::MenuItem*) { leave(kCloseToSelector, buttonBack); }
void Screen::ButtonLagiCallback(eng::MenuItem*) { leave(kClosePlayAgain, buttonLagi); }
void Screen::onBackKey() { ButtonBackCallback(buttonBack); }

// The trophy popup blocks both buttons; the freeze flag does not.
void Screen::leave(int code, eng::MenuItemSprite* pressed) {
    // trophyShowing is tested first, so a press during the popup does not use up the leave
    // request.
    if (trophyShowing || !beginLeave(code)) return;
    pressed->setVisible(false);
    playClosing();
    TarvoAudio::playEffect("sfx/touch");
}

void Screen::playClosing() {
    freeze = 1;
    afterClosing();
}

void Screen::afterClosing() {
    stopForClosing();
    // The code stored for this leave picks the destination: 1 plays again, and anything else goes
    // to the selector.
    game::leavePlayActivity(closeCode == kClosePlayAgain ? game::PlayLeave::PlayAgain : game::PlayLeave::ToSelector, kTitleCall,
                            &Screen::scene);
}
