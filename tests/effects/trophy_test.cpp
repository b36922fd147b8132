// The trophy-won popup: its six nodes in order, their timings, the dimmer
// fading with its copy, the jingle, and indexes outside the table.

#include <set>

#include "effects_fixture.h"
#include "platform/label/label.h"
#include "platform/sprite/sprite.h"

namespace {

class Trophy : public EffectsTest {
protected:
    // The popup's nodes in the order they were added.
    std::vector<eng::Node*> popup() const {
        std::vector<eng::Node*> out;
        for (const eng::Ptr<eng::Node>& child : layer->getChildren()) out.push_back(child.get());
        return out;
    }
    static std::string pictureOf(eng::Node* node) {
        auto* sprite = dynamic_cast<eng::Sprite*>(node);
        return sprite ? sprite->getPictureName() : "";
    }
};

TEST_F(Trophy, IndexEightShowsItsPictureAndTextOverTheDoubledDimmer) {
    eng::Random::scriptInts({2});
    startClock();
    CustomVar::showTrophy(layer, 8);

    const auto nodes = popup();
    ASSERT_EQ(nodes.size(), 6u);
    for (eng::Node* n : nodes) EXPECT_EQ(n->getLocalZOrder(), 15);
    EXPECT_EQ(pictureOf(nodes[0]), "BGTransparan.png");
    EXPECT_EQ(pictureOf(nodes[1]), "SceneTropi/Glow.png");
    EXPECT_EQ(pictureOf(nodes[2]), "SceneTropi/TropiMenemaniPudoBelanjaSayurSebanyak5x.png");
    EXPECT_EQ(pictureOf(nodes[3]), "SceneTropi/PanelTropi.png");
    auto* headline = dynamic_cast<eng::Label*>(nodes[4]);
    auto* text = dynamic_cast<eng::Label*>(nodes[5]);
    ASSERT_TRUE(headline && text);
    EXPECT_EQ(headline->getString(), "Hebat! Kamu berhasil menyelesaikan");
    EXPECT_EQ(text->getString(), "Menemani Pudo belanja sayur 5 kali");

    const eng::Vec2 positions[] = {{512, 384}, {512, 500}, {512, 500}, {512, 212}, {512, 243}, {512, 224}};
    for (size_t i = 0; i < 6; ++i) EXPECT_EQ(nodes[i]->getPosition(), positions[i]) << "node " << i;

    for (eng::Label* line : {headline, text}) {
        EXPECT_EQ(line->getFontFile(), "fonts/Si Kancil.ttf");
        EXPECT_EQ(line->getFontSize(), 24.0f);
        EXPECT_EQ(line->getDimensions(), eng::Size(500, 31));
        EXPECT_EQ(line->getHorizontalAlignment(), eng::TextHAlignment::Center);
        EXPECT_EQ(line->getVerticalAlignment(), eng::TextVAlignment::Center);
        EXPECT_EQ(line->getColor(), (eng::Color3B{255, 255, 255}));
        EXPECT_TRUE(line->hasFont());
    }

    // The dimmer's copy sits centred on it, tag 1.
    eng::Node* dimmer = nodes[0];
    ASSERT_EQ(dimmer->getChildrenCount(), 1u);
    eng::Node* copy = dimmer->getChildByTag(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(pictureOf(copy), "BGTransparan.png");
    const eng::Size size = dimmer->getContentSize();
    EXPECT_EQ(copy->getPosition(), eng::Vec2(size.width / 2, size.height / 2));

    const auto played = effectsPlayed();
    ASSERT_EQ(played.size(), 1u);
    EXPECT_EQ(played[0].sound, "sfx/trophyBaru2");
}

// Opacity of each node at moments of the popup: dimmer, glow, trophy, panel
// (its scale), headline, text.
TEST_F(Trophy, EachNodeFollowsItsTimeline) {
    startClock();
    CustomVar::showTrophy(layer, 0);
    const auto nodes = popup();
    ASSERT_EQ(nodes.size(), 6u);
    eng::Node* dimmer = nodes[0];
    eng::Node* glow = nodes[1];
    eng::Node* trophy = nodes[2];
    eng::Node* panel = nodes[3];

    EXPECT_FALSE(dimmer->isVisible());
    EXPECT_FALSE(glow->isVisible());
    EXPECT_EQ(panel->getScale(), 0.0f);
    EXPECT_EQ(panel->getOpacity(), 255);

    struct Moment {
        double at;
        int dimmer, glow, trophy;
        float panelScale;
        int lines;
    };
    // -1: not checked at that moment (mid-fade or mid-swell).
    const Moment moments[] = {
        {0.5, 255, 0, 0, 0.0f, 0},         {1.25, 255, 0, 191, 0.0f, 0},
        {1.5, 255, 255, 255, 0.0f, 0},     {1.85, 255, 255, 255, 1.0f, 0},
        {2.35, 255, 255, 255, 1.0f, 255},  {6.0, 255, 255, 255, 1.0f, 255},
        {6.25, 127, 127, 127, 1.0f, 127},
    };
    for (const Moment& m : moments) {
        SCOPED_TRACE(m.at);
        runTo(m.at);
        EXPECT_TRUE(dimmer->isVisible());
        EXPECT_NEAR(dimmer->getOpacity(), m.dimmer, 1);
        EXPECT_NEAR(glow->getOpacity(), m.glow, 1);
        EXPECT_NEAR(trophy->getOpacity(), m.trophy, 1);
        EXPECT_NEAR(panel->getScale(), m.panelScale, 1e-4f);
        EXPECT_NEAR(nodes[4]->getOpacity(), m.lines, 1);
        EXPECT_NEAR(nodes[5]->getOpacity(), m.lines, 1);
    }
    EXPECT_NEAR(panel->getOpacity(), 127, 1) << "the panel fades out with the rest";
    EXPECT_TRUE(glow->isVisible());
    EXPECT_NEAR(glow->getRotation(), 5.0f * 62.5f, 0.05f) << "5 degrees every 0.1 s from the start";

    runTo(6.5 - kFrame);
    EXPECT_EQ(layer->getChildrenCount(), 6u);
    runTo(6.5);
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "all gone at 6.5 s";
}

TEST_F(Trophy, TheDimmersCopyFadesWithIt) {
    startClock();
    CustomVar::showTrophy(layer, 3);
    eng::Node* dimmer = popup().at(0);
    eng::Node* copy = dimmer->getChildByTag(1);
    ASSERT_NE(copy, nullptr);
    EXPECT_TRUE(dimmer->isCascadeOpacityEnabled());
    EXPECT_EQ(copy->getDisplayedOpacity(), 0) << "hidden before the fade in";
    runTo(0.25);
    EXPECT_NEAR(copy->getDisplayedOpacity(), 127, 1);
    runTo(3.0);
    EXPECT_EQ(copy->getDisplayedOpacity(), 255);
    runTo(6.25);
    EXPECT_NEAR(copy->getDisplayedOpacity(), 127, 1);
    EXPECT_EQ(copy->getDisplayedOpacity(), dimmer->getDisplayedOpacity());
}

TEST_F(Trophy, EveryIndexShowsAPictureAndTextOfItsOwn) {
    std::set<std::string> pictures, texts;
    for (int i = 0; i < CustomVar::kTrophyCount; ++i) {
        SCOPED_TRACE(i);
        layer->removeAllChildren();
        CustomVar::showTrophy(layer, i);
        const auto nodes = popup();
        ASSERT_EQ(nodes.size(), 6u);
        const std::string picture = pictureOf(nodes[2]);
        EXPECT_TRUE(picture.starts_with("SceneTropi/Tropi")) << picture;
        EXPECT_FALSE(dynamic_cast<eng::Sprite*>(nodes[2])->isPlaceholder()) << "the picture is in the packs";
        auto* text = dynamic_cast<eng::Label*>(nodes[5]);
        ASSERT_NE(text, nullptr);
        EXPECT_FALSE(text->getString().empty());
        pictures.insert(picture);
        texts.insert(text->getString());
    }
    EXPECT_EQ(pictures.size(), static_cast<size_t>(CustomVar::kTrophyCount)) << "no two trophies look alike";
    EXPECT_EQ(texts.size(), static_cast<size_t>(CustomVar::kTrophyCount)) << "nor read alike";
}

TEST_F(Trophy, TheJingleIsOneOfTwo) {
    for (int draw : {1, 2}) {
        eng::AudioEngine::clearCallLog();
        eng::Random::scriptInts({draw});
        CustomVar::sTrophy(layer);
        const auto played = effectsPlayed();
        ASSERT_EQ(played.size(), 1u);
        EXPECT_EQ(played[0].sound, "sfx/trophyBaru" + std::to_string(draw));
    }
    EXPECT_EQ(layer->getChildrenCount(), 0u) << "the jingle alone adds nothing";
    const auto draws = eng::Random::drawLog();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].low, 1);
    EXPECT_EQ(draws[0].high, 2);
}

TEST_F(Trophy, AnIndexOutsideTheTableShowsNothing) {
    for (int index : {-1, 13, 100}) {
        SCOPED_TRACE(index);
        eng::clearCapturedLog();
        CustomVar::showTrophy(layer, index);
        EXPECT_EQ(layer->getChildrenCount(), 0u);
        EXPECT_TRUE(effectsPlayed().empty());
        EXPECT_TRUE(hasWarning("trophy " + std::to_string(index)));
    }
    CustomVar::showTrophy(nullptr, 0);
    EXPECT_TRUE(hasWarning("no layer"));
    EXPECT_TRUE(eng::Random::drawLog().empty());
}

}  // namespace
