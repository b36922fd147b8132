#pragma once
// Spell the names: one vegetable stands big in the middle while its name is
// spelled letter by letter (each letter flies in spinning, trailed by sparks,
// and says itself as it lands), then read out while the vegetable plays.
// Next and Previous walk the 21 vegetables round with a curved swap; a tap on
// the vegetable plays a fruit sound, and after a finished spelling spells the
// name again. The tenth finished spelling of a visit earns the spelling trophy.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_tables.h"
#include "platform/label/label.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneEjaNama : public ScreenFrame {
public:
    static constexpr int kVegetables = static_cast<int>(game::kVegetables.size());
    static constexpr int kTrophy = 1;
    static constexpr int kSpellingsForTrophy = 10;
    static constexpr int kSparkTag = 9;

    // What is spelled for each vegetable, and the colour its letters settle on.
    struct Spelling {
        const char* name;
        eng::Color3B colour;
    };
    static const std::array<Spelling, 21> kSpellings;

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneEjaNama>(); }
    const char* className() const override { return "SceneEjaNama"; }
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void afterOpening();
    void playClosing();
    void afterClosing();
    void unfreeze();
    void unShow();

    // The spelling: start, one character, its landing, the read-out, and the
    // names refilled for the next one.
    void mulaiEja();
    void ejaNama();
    void sEja();
    void sBaca();
    void rebuild();

    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonNextCallback(eng::MenuItem* sender);
    void ButtonPreviousCallback(eng::MenuItem* sender);

    eng::Sprite* background = nullptr;
    eng::Sprite* nextGlow = nullptr;
    eng::Sprite* previousGlow = nullptr;
    eng::Label* nameLabel = nullptr;
    // The vegetable shown; the spare shows the outgoing one during a swap.
    eng::SkeletonAnimation* sayur = nullptr;
    eng::SkeletonAnimation* spare = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonNext = nullptr;
    eng::MenuItemSprite* buttonPrevious = nullptr;

    // The letters flown in during the current spelling. Each is held here as
    // well as by the label: emptying or replacing the label's text detaches
    // them, and they must stay valid until they are stopped and removed.
    std::vector<eng::Ptr<eng::LabelLetter>> letters;
    std::vector<std::string> names;

    int current = 0;
    int letterIndex = 0;
    int nameLength = 0;
    int completions = 0;
    int tapSound = 1;
    uint8_t busy = 0;
    uint8_t finished = 0;
    uint8_t trophyShowing = 0;

    enum class Way { Next, Previous };

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addNameLabel();
    void addVegetables();
    void addButtons();
    void swap(Way way);
    void flyOut(Way way);
    void flyIn(Way way);
    void addSparks(const eng::LabelLetter& letter);
    void flyLetter(eng::LabelLetter& letter);
    void completeSpelling();
    void tapVegetable();
    char currentCharacter() const;
    std::string vegetableName() const { return game::kVegetables[static_cast<size_t>(current)]; }
};
