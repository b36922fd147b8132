#pragma once
// The cooking and eating screens on a 1920 by 1080 frame, opened after a main
// menu (which takes the process's first interstitial) without a fade, with the
// records cleared at the screen's t = 0; touches in the layer's points.

#include <string>

#include "../menu/menu_fixture.h"
#include "activities/scene_bermain4_memasak.h"
#include "activities/scene_bermain4_memasak1_makan.h"
#include "platform/store/key_value_store.h"

class CookingTest : public MenuTest {
protected:
    using Cooking = SceneBermain4Memasak;
    using Eating = SceneBermain4Memasak1Makan;
    static constexpr double kOpening = 3.75;
    static constexpr eng::Vec2 kPanPanelAt{85, 394}, kPotPanelAt{85, 210};

    template <typename Screen>
    Screen* openScreen() {
        openMenu();
        return showScreen<Screen>();
    }
    Cooking* open() { return cooking = openScreen<Cooking>(); }
    // The eating screen for the dish the cooking screen hands over, lying straight in its bowl.
    Eating* openEating(int dish, int jenis) {
        CustomVar::sayurMakan = dish;
        CustomVar::sayurJenis = jenis;
        eating = openScreen<Eating>();
        if (eating != nullptr) eating->dish->setRotation(0);
        return eating;
    }
    // Drags the dish from where it lies to a point and lets go there.
    void dragDishTo(eng::Vec2 to) { drag(eating->dish->getPosition(), to, 10); }
    std::string pudoAnimation() const { return animationOf(eating->pudo); }
    Cooking* openAndSettle() {
        if (open() == nullptr) return nullptr;
        game.runSeconds(kOpening + 1.1);
        EXPECT_EQ(cooking->freeze, 0);
        return cooking;
    }
    // The utensil chosen on its panel; the fire is lit and the list in view.
    void chooseUtensil(eng::Vec2 panel) {
        tapAt(panel);
        game.step();
        game.runSeconds(2.1);
        ASSERT_EQ(cooking->fireLit, 1);
        ASSERT_EQ(cooking->freeze, 0);
    }
    // Where dish k (1 to 20) stands in the list at rest.
    eng::Vec2 dishAt(int dish) const { return cooking->dishes[dish - 1]->getPosition(); }
    void tapDish(int dish) {
        tapAt(dishAt(dish));
        game.step();
    }
    // A dish cooked from the utensil's choice to the eat button in place.
    void cook(eng::Vec2 panel, int dish) {
        chooseUtensil(panel);
        tapDish(dish);
        ASSERT_EQ(cooking->chosenDish, dish);
        game.runSeconds(25 + 1.1);
        ASSERT_EQ(cooking->buttonEat->getPosition(), eng::Vec2(949.0f + CustomVar::jarakX, 707));
    }
    void serve() {
        tapAt(centreOf(cooking->buttonEat));
        game.step();
    }

    // A button's release and two back keys in one frame: three leave requests at once.
    void releaseWithTwoBackKeys(const eng::Node* button) {
        pressAt(centreOf(button));
        game.release(window(centreOf(button)));
        game.key(eng::kKeyBack);
        game.key(eng::kKeyBack);
        game.step();
    }

    // A touch in the list from one point to another in small moves.
    void drag(eng::Vec2 from, eng::Vec2 to, int moves = 20) {
        pressAt(from);
        for (int i = 1; i <= moves; ++i) moveTo(from + (to - from) * (static_cast<float>(i) / moves));
        releaseAt(to);
    }

    // Steps until the screen on show is of the given class; false if it never is.
    bool untilScreen(const std::string& name, int maxFrames = 60 * 15) {
        return game.runUntil([this, &name] { return game.screenClassName() == name; }, maxFrames);
    }

    static int storedInt(const char* key) { return eng::KeyValueStore::shared().getInt(key, 0); }
    static void storeInt(const char* key, int value) { eng::KeyValueStore::shared().setInt(key, value); }

    Cooking* cooking = nullptr;
    Eating* eating = nullptr;
};
