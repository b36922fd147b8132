#pragma once
// The gardening screen on a 1920 by 1080 frame, opened without a fade with
// the records cleared at its t = 0; touches in the layer's points. A visit is
// normal (the tutorial stored as done) or guided (as on the first visit).

#include <cstdio>
#include <string>

#include "../menu/menu_fixture.h"
#include "activities/scene_bermain5_ayo_berkebun.h"
#include "activities/watering_probe.h"
#include "platform/skeleton/skeleton_animation.h"
#include "platform/sprite/sprite.h"

class GardenTest : public MenuTest {
protected:
    using Screen = SceneBermain5AyoBerkebun;
    using State = garden::PlotState;
    static constexpr double kOpening = 1.75;
    // Four growth stages of 0.8 s in the placeholder skeletons, played at a fifth of their speed.
    static constexpr double kWateringToRipen = 4 * 0.8 / 0.2;

    // Normal and Guided store "helpKebun" first (1 and 0); AsStored reads what the store holds.
    enum class Visit { Normal, Guided, AsStored };

    Screen* open(Visit visit) {
        if (visit != Visit::AsStored) eng::KeyValueStore::shared().setInt("helpKebun", visit == Visit::Normal ? 1 : 0);
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        eng::Director::instance().replaceScene(Screen::scene());
        game.step();
        screen = dynamic_cast<Screen*>(game.screenLayer());
        EXPECT_NE(screen, nullptr);
        return screen;
    }
    Screen* openAndSettle(Visit visit) {
        if (open(visit) == nullptr) return nullptr;
        game.runSeconds(kOpening + 0.1);
        EXPECT_EQ(screen->freeze, 0);
        return screen;
    }
    // A new process on the same stored data, with the packs loaded again.
    void freshProcess() {
        game.shutdown();
        ASSERT_TRUE(launch(framePixels()));
        for (int pack = 0; pack <= 6; ++pack) TarvoRes::loadTexturePack("TovikaSayur-" + std::to_string(pack));
    }

    // Takes what stands under `from`, carries it to `to` and lets it go there.
    void drag(eng::Vec2 from, eng::Vec2 to) {
        pressAt(from);
        moveTo(to);
        releaseAt(to);
    }
    void dragNode(const eng::Node* node, eng::Vec2 to) { drag(centreOf(node), to); }

    // Where a tool or seed let go lies on plot k (the middle of its watering rectangle) and on no other.
    static eng::Vec2 onPlot(int plot) {
        const eng::Rect area = garden::wateringRect(Screen::plotAt(plot));
        return {area.midX(), area.midY()};
    }
    // Where the held can pours its probes onto plot k's watering rectangle.
    static eng::Vec2 canOver(int plot) { return Screen::plotAt(plot) + eng::Vec2{50, 100}; }
    // Nowhere near a plot, the basket or a tool.
    static constexpr eng::Vec2 kNowhere{512, 680};

    bool untilFree(int maxFrames = 60 * 10) {
        return game.runUntil([this] { return screen->freeze == 0; }, maxFrames);
    }
    State stateOf(int plot) const { return screen->stateOf(plot); }

    // Dig, plant with seed `seed` and cover plot k through touches, each drop's return awaited.
    void digPlantCover(int plot, int seed) {
        dragNode(screen->shovel, onPlot(plot));
        ASSERT_TRUE(untilFree());
        dragNode(screen->seeds[seed], onPlot(plot));
        ASSERT_TRUE(untilFree());
        dragNode(screen->shovel, onPlot(plot));
        ASSERT_EQ(stateOf(plot), State::Covered);
        ASSERT_TRUE(untilFree());
    }
    // Plot k covered with `seed`, and 3 s later set up to grow.
    void sowAndWaitForGrowth(int plot, int seed) {
        digPlantCover(plot, seed);
        ASSERT_TRUE(game.runUntil([&] { return stateOf(plot) == State::Growing; }, 60 * 4));
    }
    // Holds the can over plot k until it is ripe (or `seconds` pass), still holding it after.
    void waterWhileHeld(int plot, double seconds) {
        pressAt(centreOf(screen->can));
        moveTo(canOver(plot));
        game.runSeconds(seconds);
    }
    // A growing plot brought to ripeness by its own growth at full speed, without the can
    // (the field trophies need eight ripe plots; the can's part is tested on its own).
    void ripenWithoutCan(int plot, int seed) {
        screen->plotVegetable[plot] = seed;
        screen->plots[plot]->setTag(static_cast<int>(State::Covered));
        screen->initTanah(plot);
        screen->plots[plot]->setTimeScale(1);
        ASSERT_TRUE(game.runUntil([&] { return stateOf(plot) == State::Ripe; }, 60 * 5));
    }
    // Taps a ripe plot and waits for its vegetable; the list index of the vegetable.
    int harvest(int plot) {
        const size_t before = screen->harvested.size();
        tapAt(Screen::plotAt(plot));
        game.runSeconds(0.6);
        if (screen->harvested.size() == before) {
            ADD_FAILURE() << "plot " << plot << " gave nothing";
            std::fflush(stdout);  // the caller is about to use the index
        }
        return static_cast<int>(screen->harvested.size()) - 1;
    }
    eng::Vec2 inBasket() const { return centreOf(screen->basketBack); }

    static std::string animationOf(const eng::SkeletonAnimation* skeleton) {
        const eng::TrackEntry* entry = skeleton->getCurrent(0);
        return entry ? entry->getAnimationName() : "";
    }
    // Whether the popup of trophy `index` stands on the screen.
    bool showsTrophy(int index) const { return hasPicture(*screen, "SceneTropi/" + CustomVar::trophyName[index]); }
    static bool hasPicture(const eng::Node& node, const std::string& picture) {
        for (const eng::Ptr<eng::Node>& child : node.getChildren()) {
            const auto* sprite = dynamic_cast<const eng::Sprite*>(child.get());
            if ((sprite && sprite->getPictureName() == picture) || hasPicture(*child, picture)) return true;
        }
        return false;
    }
    static int stored(const std::string& key) { return eng::KeyValueStore::shared().getInt(key, -1); }

    Screen* screen = nullptr;
};
