#pragma once
// The memory cards game: five levels of face-down cards hiding pairs of
// vegetables. Each deal shows every card for two seconds; the child turns two
// at a time, a pair stays open and says its name, two different ones close
// again. After the fifth level the five-star result, and the first time ever
// the trophy for finishing this game.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/game_tables.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneBermain1TebakGambar : public ScreenFrame {
public:
    static constexpr int kVegetables = static_cast<int>(game::kVegetables.size());
    static constexpr int kTrophy = 2;
    // Card tags: 1 while not dealt, kHidden + v once it hides vegetable v; its skeleton's tag.
    static constexpr int kNotDealt = 1, kHidden = 3, kSkeletonTag = 7;
    static constexpr int kNoFirstCard = -1, kNoSecondCard = -2;

    // One level's grid: card i stands in column i mod columns, row i div
    // columns, at x = firstX + column × step, y = topY − row × step.
    struct Level {
        int cards;
        int pairs;
        int columns;
        float cardScale;
        float step;
        float firstX;
        float topY;
    };
    static constexpr std::array<Level, 5> kLevels = {{
        {4, 2, 2, 1.0f, 223, 400.5f, 495.5f},
        {6, 3, 3, 1.0f, 223, 289, 495.5f},
        {10, 5, 5, 0.75f, 167.25f, 177.5f, 467.625f},
        {12, 6, 4, 0.75f, 167.25f, 261.125f, 551.25f},
        {18, 9, 6, 0.75f, 167.25f, 93.875f, 551.25f},
    }};
    static constexpr int kLastLevel = static_cast<int>(kLevels.size());

    // Why a level cannot be played (null when it can): its cards must make
    // whole pairs of different vegetables, or the deal would never find a
    // partner or a vegetable left to draw, and fill whole rows of a grid
    // centred on the frame and inside it, so that every card can be reached.
    static constexpr const char* levelProblem(const Level& level) {
        if (level.pairs < 1 || level.cards != 2 * level.pairs) return "its cards do not make its pairs";
        if (level.pairs > kVegetables) return "it has more pairs than vegetables";
        if (level.columns < 1 || level.cards % level.columns != 0) return "its cards do not fill whole rows";
        if (level.cardScale <= 0 || level.step <= 0) return "its cards have no size";
        const int rows = level.cards / level.columns;
        const float lastX = level.firstX + static_cast<float>(level.columns - 1) * level.step;
        const float bottomY = level.topY - static_cast<float>(rows - 1) * level.step;
        if ((level.firstX + lastX) / 2 != kGridCentre.x || (level.topY + bottomY) / 2 != kGridCentre.y)
            return "its grid is not centred on the frame";
        if (level.firstX < 0 || lastX > kFrame.width || bottomY < 0 || level.topY > kFrame.height)
            return "its grid reaches outside the frame";
        return nullptr;
    }
    static constexpr eng::Vec2 placeOf(const Level& level, int card) {
        return {level.firstX + static_cast<float>(card % level.columns) * level.step,
                level.topY - static_cast<float>(card / level.columns) * level.step};
    }

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain1TebakGambar>(); }
    const char* className() const override { return "SceneBermain1TebakGambar"; }
    bool init() override;

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void afterOpening();
    void generateSoal();
    void bukaKartu(int index);
    void tutupKartu(int index);
    void cekMatch();
    void soundMatch(int vegetable);
    void removeCards();
    void sKartu();
    void unfreeze();
    void ungenerate();
    void unShow();
    void playClosing();
    void afterClosing();

    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonLagiCallback(eng::MenuItem* sender);

    // The vegetable a card hides, or −1 while it hides none.
    static int vegetableOf(const eng::Node* card);

    uint8_t dealing = 0;
    uint8_t trophyShowing = 0;
    int level = 1;
    float cardScale = 1;
    std::vector<eng::Sprite*> cards;
    std::vector<int> dealt;
    int firstCard = kNoFirstCard;
    int secondCard = kNoSecondCard;
    int pairsFound = 0;
    int pairsOfLevel = 2;
    std::array<std::string, kVegetables> names;
    eng::Sprite* background = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonLagi = nullptr;

protected:
    void onBackKey() override;

private:
    static constexpr eng::Vec2 kGridCentre{512, 384};
    static constexpr eng::Size kFrame{1024, 768};

    void leave(int code, eng::MenuItemSprite* pressed);
    void dealVegetables();
    void preview(int index);
    void endGame();
    int firstFaceDownCardAt(eng::Vec2 point) const;
};
