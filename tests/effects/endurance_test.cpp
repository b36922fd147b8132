// Ten minutes on a result screen: fireworks and confetti go on, and the
// screen holds a bounded number of nodes, emitters and actions.

#include <algorithm>

#include "effects_fixture.h"
#include "platform/particles/particle_system.h"

namespace {

class Endurance : public EffectsTest {};

struct Sample {
    size_t children = 0;
    size_t emitters = 0;
    size_t layerActions = 0;
};

Sample maxOf(const std::vector<Sample>& samples, size_t from, size_t to) {
    Sample m;
    for (size_t i = from; i < to && i < samples.size(); ++i) {
        m.children = std::max(m.children, samples[i].children);
        m.emitters = std::max(m.emitters, samples[i].emitters);
        m.layerActions = std::max(m.layerActions, samples[i].layerActions);
    }
    return m;
}

TEST_F(Endurance, TenMinutesOfResultKeepTheNodeCountBounded) {
    // One star: the shortest fireworks cycle, so the most emitters alive.
    CustomVar::showResult(layer, 1);
    std::vector<Sample> perSecond;
    for (int second = 0; second < 600; ++second) {
        game.stepFrames(60);
        perSecond.push_back({layer->getChildrenCount(), eng::ParticleSystem::liveEmitters().size(),
                             layer->getNumberOfRunningActions()});
    }
    const Sample secondMinute = maxOf(perSecond, 60, 120);
    const Sample lastMinute = maxOf(perSecond, 540, 600);
    RecordProperty("children_last_minute", static_cast<int>(lastMinute.children));
    RecordProperty("emitters_last_minute", static_cast<int>(lastMinute.emitters));

    // Dimmer, mascot, panel, five stars, then fireworks (3.5 s of emission and
    // up to 7 s of life, five every 3.45 s) and confetti (about three a second,
    // each falling for up to 8 s).
    EXPECT_LE(lastMinute.children, 80u);
    EXPECT_LE(lastMinute.children, secondMinute.children + 10) << "no growth from minute to minute";
    EXPECT_LE(lastMinute.emitters, 25u);
    EXPECT_LE(lastMinute.emitters, secondMinute.emitters + 2);
    EXPECT_LE(lastMinute.layerActions, 3u) << "the fireworks cycle and the next confetti";
    // Every emitter alive is on the layer: none lingers outside it.
    size_t onLayer = 0;
    for (const eng::Ptr<eng::Node>& child : layer->getChildren())
        onLayer += dynamic_cast<eng::ParticleSystem*>(child.get()) ? 1 : 0;
    EXPECT_EQ(onLayer, eng::ParticleSystem::liveEmitters().size());
    EXPECT_GT(perSecond.back().emitters, 0u) << "the fireworks still go on";
}

}  // namespace
