#pragma once
// The quick quiz: ten spoken questions. A voice names a vegetable, three
// vegetables pop up and the child taps the one named; the trumpet says the
// name again. Each question takes one answer, right or wrong. After ten the
// stars show, the score is kept as the last quiz score, and a perfect quiz
// earns its trophy the first time.

#include <array>
#include <cstdint>
#include <string>

#include "core/game_tables.h"
#include "platform/label/label.h"
#include "platform/menu/menu_item_sprite.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"
#include "screens/screen_frame.h"

class SceneBermain2CepatTepat : public ScreenFrame {
public:
    static constexpr int kVegetables = static_cast<int>(game::kVegetables.size());
    static constexpr int kSlots = 3;
    static constexpr int kQuestions = 10;
    static constexpr int kTrophy = 3;
    static constexpr int kNoAnswer = -1;
    static constexpr const char* kTitleCall = "sfx/title_bermain_tepat_cepat";

    static eng::Ptr<eng::Scene> scene() { return makeScene<SceneBermain2CepatTepat>(); }
    const char* className() const override { return "SceneBermain2CepatTepat"; }
    bool init() override;

    // Stars for a number of right answers out of ten.
    static int starsFor(int rightAnswers);

    bool onTouchBegan(eng::Touch* touch, eng::Event* event) override;
    void onTouchMoved(eng::Touch* touch, eng::Event* event) override;
    void onTouchEnded(eng::Touch* touch, eng::Event* event) override;
    void onTouchCancelled(eng::Touch* touch, eng::Event* event) override;

    void playOpening();
    void afterOpening();
    void sSoal();
    void generateSoal();
    void sName();
    void benar();
    void salah();
    void clearPanel();
    void unfreeze();
    void unShow();
    void playClosing();
    void afterClosing();

    void ButtonBackCallback(eng::MenuItem* sender);
    void ButtonLagiCallback(eng::MenuItem* sender);

    std::array<std::string, kVegetables> names;
    std::array<eng::SkeletonAnimation*, kSlots> slots{};
    eng::Sprite* trumpetPanel = nullptr;
    eng::Sprite* trumpetRing = nullptr;
    eng::Label* rightLabel = nullptr;
    eng::Label* wrongLabel = nullptr;
    eng::MenuItemSprite* buttonBack = nullptr;
    eng::MenuItemSprite* buttonLagi = nullptr;

    uint8_t trophyShowing = 0;
    uint8_t trumpetHeld = 0;
    // Set while the choices on show wait for their one answer.
    uint8_t awaitingAnswer = 0;
    int answer = kNoAnswer;
    int previousAnswer = kNoAnswer;
    int rightAnswers = 0;
    int wrongAnswers = 0;

protected:
    void onBackKey() override;

private:
    void addPictures();
    void addCounters();
    void addChoices();
    void addButtons();
    void showChoice(int slot, int vegetable);
    void answerWith(int slot);
    void endQuiz();
    void leaveWith(int code, eng::MenuItem* pressed);
    void releaseTrumpet();
    bool onTrumpet(eng::Vec2 point) const;
};
