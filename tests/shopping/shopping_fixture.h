#pragma once
// The shopping screen on a 1920 by 1080 frame, opened without a fade, with
// the records cleared at its t = 0; touches in the layer's points.

#include <string>

#include "../menu/menu_fixture.h"
#include "activities/scene_bermain3_belanja_sayur.h"
#include "core/tarvo_audio.h"
#include "platform/input/event_dispatcher.h"

class ShoppingTest : public MenuTest {
protected:
    using Screen = SceneBermain3BelanjaSayur;
    static constexpr double kOpening = 2.55;
    static constexpr eng::Vec2 kOnBasketBack{137, 190};
    static constexpr eng::Vec2 kOnBasketFront{141, 240};
    static constexpr eng::Vec2 kAwayFromEverything{300, 650};
    static constexpr eng::Vec2 kOnPudo{115, 420};

    Screen* open() {
        TarvoAds::_isFirstAd = false;  // the run's first request, which shows nothing, was the menu's
        return screen = showScreen<Screen>();
    }
    // Open, and the first order in place.
    Screen* openAndSettle() {
        if (open() == nullptr) return nullptr;
        game.runSeconds(kOpening + 0.05);
        EXPECT_EQ(screen->freeze, 0);
        return screen;
    }

    // Each in a frame of its own; `pointer` 0 is the one the driver delivers.
    void touch(eng::EventDispatcher::TouchPhase phase, eng::Vec2 layerPoint, int pointer = 0) {
        eng::EventDispatcher::instance().queueTouch(phase, pointer, window(layerPoint));
        game.step();
    }
    void pressAt(eng::Vec2 p, int pointer = 0) { touch(eng::EventDispatcher::TouchPhase::Began, p, pointer); }
    void moveTo(eng::Vec2 p, int pointer = 0) { touch(eng::EventDispatcher::TouchPhase::Moved, p, pointer); }
    void releaseAt(eng::Vec2 p, int pointer = 0) { touch(eng::EventDispatcher::TouchPhase::Ended, p, pointer); }

    // Takes item `item` from its panel and lets it go at `layerPoint`.
    void dragItem(int item, eng::Vec2 layerPoint) {
        pressAt(Screen::panelAt(item));
        moveTo(layerPoint);
        releaseAt(layerPoint);
    }
    bool untilFree(int maxFrames = 60 * 8) {
        return game.runUntil([this] { return screen->freeze == 0; }, maxFrames);
    }
    // The ordered item onto the basket, and its whole delivery.
    void deliverOrder() {
        dragItem(screen->order, kOnBasketBack);
        ASSERT_EQ(screen->dragging, 1) << "the delivery did not start";
        ASSERT_TRUE(game.runUntil([this] { return screen->dragging == 0; }, 60 * 6));
        if (!screen->ended) {
            ASSERT_TRUE(untilFree());
        }
    }
    int wrongItem() const { return (screen->order + 1) % Screen::kItems; }
    // Nine deliveries counted as made, then the tenth, up to the result.
    void finishGame() {
        screen->deliveries = Screen::kDeliveriesPerGame - 1;
        deliverOrder();
        ASSERT_EQ(screen->ended, 1);
    }

    // Trophy k's popup picture among the layer's sprites.
    int trophyPopupsShown(int trophy) const { return picturesShown("SceneTropi/" + CustomVar::trophyName[trophy]); }
    // Either Pudo sound of a pair ("sfx/pudo_no" for "sfx/pudo_no1" and "sfx/pudo_no2").
    static int playedEither(const std::string& pair) { return played(pair + "1") + played(pair + "2"); }

    // Visible sprites of the layer showing `picture`.
    int picturesShown(const std::string& picture) const {
        int n = 0;
        for (const eng::Node* node : screen->getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(node);
            n += sprite != nullptr && sprite->isVisible() && sprite->getPictureName() == picture;
        }
        return n;
    }
    static bool musicPlays() { return TarvoAudio::isBackgroundMusicPlaying(); }

    Screen* screen = nullptr;
};
