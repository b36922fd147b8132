// The spelling screen on the simulated clock: the opening, a whole spelling,
// the read-out and its count, taps on the vegetable, and leaving.

#include <cmath>

#include "core/tarvo_audio.h"
#include "platform/particles/particle_system.h"
#include "platform/store/key_value_store.h"
#include "spelling_fixture.h"

namespace {

using Screen = SceneEjaNama;

TEST_F(SpellingTest, OpensOnTheFirstVegetableFrozenWithoutABoardAndCountsTheUse) {
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(hostCalls(), std::vector<std::string>{"FirebaseWrapper.logScreen"});
    auto& store = eng::KeyValueStore::shared();
    EXPECT_EQ(store.getInt("jumlahPemakaian1", 0), 1);
    EXPECT_FALSE(store.getString("dates1", "").empty());
    EXPECT_EQ(screen->nativeAdBoard().board, nullptr);
    EXPECT_EQ(screen->freeze, 1);
    EXPECT_EQ(screen->current, 0);
    EXPECT_GE(screen->tapSound, 1);
    EXPECT_LE(screen->tapSound, 3);

    EXPECT_EQ(screen->sayur->getJsonFile(), "spine/BawangMerah.json");
    EXPECT_EQ(screen->sayur->getAtlasFile(), "spine/BawangMerah.atlas");
    EXPECT_FLOAT_EQ(screen->sayur->getDataScale(), 0.85f);
    EXPECT_EQ(screen->sayur->getPosition(), eng::Vec2(512, 284));
    ASSERT_NE(screen->sayur->getCurrent(0), nullptr);
    EXPECT_EQ(screen->sayur->getCurrent(0)->getAnimationName(), "IdleBawangMerah");
    EXPECT_FALSE(screen->spare->isVisible());

    EXPECT_EQ(screen->nameLabel->getString(), "");
    EXPECT_EQ(screen->nameLabel->getPosition(), eng::Vec2(1878, 181));
    EXPECT_EQ(screen->nameLabel->getFontFile(), "fonts/Si Kancil.ttf");
    EXPECT_EQ(screen->nameLabel->getDimensions(), eng::Size(5000, 250));
    EXPECT_TRUE(screen->nameLabel->hasFont());
    EXPECT_EQ(screen->buttonBack->getPosition(), eng::Vec2(70.0f - CustomVar::jarakX, 715));
    EXPECT_EQ(screen->buttonNext->getPosition(), eng::Vec2(871, 411));
    EXPECT_EQ(screen->buttonPrevious->getPosition(), eng::Vec2(153, 411));

    // Nothing answers before 1.8 s: neither the vegetable nor Next.
    runTo(1.0);
    tapVegetable();
    pressButton(screen->buttonNext);
    EXPECT_EQ(played("sfx/touch"), 0);
    EXPECT_EQ(screen->busy, 0);
    EXPECT_EQ(screen->current, 0);
    runTo(kOpening + 2 * kFrame);
    EXPECT_EQ(screen->freeze, 0);
    EXPECT_EQ(screen->nameLabel->getString(), "BAWANG MERAH");
    EXPECT_EQ(screen->nameLength, 12);

    // The glow panels blink: dimmed to 100 after 2 s, back at 2 s more.
    runTo(2.0);
    EXPECT_EQ(screen->nextGlow->getOpacity(), 100);
    EXPECT_EQ(screen->previousGlow->getOpacity(), 100);
    runTo(4.0);
    EXPECT_EQ(screen->nextGlow->getOpacity(), 255);
}

// "BAWANG MERAH" from 1.8 s: a letter lands 0.65 s after it sets off and the
// next sets off 0.75 s later; the space only waits 0.75 s; the read-out comes
// 0.5 s after the last landing and counts when the idle animation starts.
TEST_F(SpellingTest, AWholeSpellingLandsEachLetterOnTimeWithItsSoundThenReadsTheNameOut) {
    ASSERT_NE(open(), nullptr);
    std::vector<std::pair<std::string, double>> expected;
    double setsOff = kOpening;
    for (char c : std::string("BAWANG MERAH")) {
        if (c == ' ') {
            setsOff += 0.75;
            continue;
        }
        expected.emplace_back(std::string("sfx/huruf_") + static_cast<char>(std::tolower(c)), setsOff + 0.65);
        setsOff += 1.4;
    }
    expected.emplace_back("sfx/sayur_BawangMerah", expected.back().second + 0.5);
    ASSERT_DOUBLE_EQ(expected.back().second, 17.7);

    // Sparks trail the first letter from 4 points right of and 32 above it.
    runTo(kOpening + kFrame);
    ASSERT_EQ(screen->letters.size(), 1u);
    const eng::LabelLetter* first = screen->letters[0];
    auto* sparks = dynamic_cast<eng::ParticleSystem*>(screen->getChildByTag(Screen::kSparkTag));
    ASSERT_NE(sparks, nullptr);
    const eng::Vec2 letterInLayer = screen->convertToNodeSpace(first->getParent()->convertToWorldSpace(first->getPosition()));
    EXPECT_NEAR(sparks->getPositionX() - letterInLayer.x, 4, 1.5);
    EXPECT_NEAR(sparks->getPositionY() - letterInLayer.y, 32, 0.5);
    EXPECT_LT(sparks->getLocalZOrder(), 1) << "behind the buttons";

    runTo(expected.back().second + 0.1);
    const std::vector<records::Played> played = spellingSounds();
    ASSERT_EQ(played.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(played[i].sound, expected[i].first) << i;
        EXPECT_NEAR(played[i].at, expected[i].second, kFrame) << expected[i].first;
    }

    // Eleven letters flew in; the name reads centred on (512, 181) in the vegetable's colour.
    ASSERT_EQ(screen->letters.size(), 11u);
    float left = 1e9f, right = -1e9f;
    for (const eng::Ptr<eng::LabelLetter>& letter : screen->letters) {
        EXPECT_EQ(letter->getParent(), screen->nameLabel);
        EXPECT_EQ(letter->getColor(), (eng::Color3B{255, 27, 0}));
        EXPECT_NEAR(std::fmod(letter->getRotation(), 360.0f), 0, 0.01);
        const eng::Rect box = letter->getBoundingBox();  // in the label's space
        const eng::Vec2 inLayer = screen->convertToNodeSpace(screen->nameLabel->convertToWorldSpace({box.midX(), box.midY()}));
        left = std::min(left, inLayer.x - box.size.width / 2);
        right = std::max(right, inLayer.x + box.size.width / 2);
    }
    EXPECT_NEAR((left + right) / 2, 512, 4);
    EXPECT_EQ(screen->getChildByTag(Screen::kSparkTag), nullptr) << "the last sparks have gone";

    // The read-out: the vegetable taps and the label hops; counted when it idles again.
    EXPECT_EQ(screen->busy, 1);
    EXPECT_EQ(screen->completions, 0);
    EXPECT_EQ(screen->sayur->getCurrent(0)->getAnimationName().rfind("Klik", 0), 0u);
    tapVegetable();
    EXPECT_EQ(fruitSounds(), 0) << "a tap during the read-out does nothing";
    ASSERT_TRUE(untilCompleted(1));
    EXPECT_EQ(screen->sayur->getCurrent(0)->getAnimationName(), "IdleBawangMerah");
    EXPECT_EQ(screen->finished, 1);
    EXPECT_EQ(screen->busy, 0);
    EXPECT_EQ(screen->nameLabel->getPosition(), eng::Vec2(1878, 181));
}

// A tap plays the fruit sound and a tap animation without touching the
// letters; a tap while it plays, or outside the vegetable, does nothing.
TEST_F(SpellingTest, ATapDuringASpellingPlaysTheFruitSoundAndLeavesTheLettersFlying) {
    eng::Random::scriptInts({2});
    ASSERT_NE(open(), nullptr);
    runTo(3.3);  // the second letter in flight
    ASSERT_EQ(screen->letters.size(), 2u);
    tapAt({900, 650});
    game.step();
    EXPECT_EQ(records::effectsPlayed(opened).size(), 1u) << "only the first letter's sound";
    tapVegetable();
    EXPECT_EQ(screen->busy, 1);
    EXPECT_EQ(played("sfx/buah2"), 1);
    EXPECT_EQ(screen->sayur->getCurrent(0)->getAnimationName().rfind("Klik", 0), 0u);
    game.runSeconds(0.5);
    tapVegetable();
    EXPECT_EQ(played("sfx/buah2"), 1) << "busy with the tap animation";
    EXPECT_GT(screen->letters[1]->getNumberOfRunningActions(), 0u) << "still flying";
    ASSERT_TRUE(game.runUntil([this] { return screen->busy == 0; }));
    EXPECT_EQ(screen->sayur->getCurrent(0)->getAnimationName(), "IdleBawangMerah");
    EXPECT_EQ(screen->completions, 0) << "a tap is not a spelling";
    runTo(6.0);
    EXPECT_EQ(soundsOf(spellingSounds()),
              (std::vector<std::string>{"sfx/huruf_b", "sfx/huruf_a", "sfx/huruf_w"}));
}

// After a finished spelling a tap spells the same name again from the start;
// the old letters leave the label with its text.
TEST_F(SpellingTest, ATapAfterAFinishedSpellingSpellsTheNameAgainAndItCountsAgain) {
    ASSERT_NE(open(), nullptr);
    ASSERT_TRUE(untilCompleted(1));
    const std::vector<eng::Ptr<eng::LabelLetter>> old = screen->letters;
    ASSERT_EQ(old.size(), 11u);
    eng::AudioEngine::clearCallLog();
    const double tapped = sinceOpened();
    tapVegetable();
    EXPECT_EQ(screen->finished, 0);
    EXPECT_EQ(screen->busy, 1);
    EXPECT_EQ(played("sfx/buah" + std::to_string(screen->tapSound)), 1);
    EXPECT_EQ(screen->nameLabel->getString(), "BAWANG MERAH");
    EXPECT_EQ(screen->nameLabel->getPosition(), eng::Vec2(1878, 181));
    ASSERT_EQ(screen->letters.size(), 1u);
    EXPECT_EQ(lettersOnLabel(*screen->nameLabel), "B");
    for (const eng::Ptr<eng::LabelLetter>& letter : old) {
        EXPECT_EQ(letter->getParent(), nullptr);
        EXPECT_FALSE(letter->isCurrent());
    }
    ASSERT_TRUE(untilCompleted(2));
    const std::vector<records::Played> again = spellingSounds();
    ASSERT_EQ(again.size(), 12u);
    EXPECT_NEAR(again.front().at, tapped + kFrame + 0.65, 2 * kFrame);
    EXPECT_EQ(again.back().sound, "sfx/sayur_BawangMerah");
}

// Ten spellings of the shortest round: "WORTEL", then spelled again by taps.
class SpellingTrophy : public SpellingTest {
protected:
    void spellTimes(int count) {
        for (int i = screen->completions; i < count; ++i) {
            if (screen->finished) tapVegetable();
            ASSERT_TRUE(untilCompleted(i + 1)) << "spelling " << i + 1;
        }
    }
    static int trophySounds() {
        int calls = 0;
        for (const std::string& sound : effects()) calls += sound.rfind("sfx/trophyBaru", 0) == 0;
        return calls;
    }
};

TEST_F(SpellingTrophy, TheTenthSpellingOfAVisitEarnsTheTrophyOnceAndBlocksTheButtonsDuringItsPopup) {
    ASSERT_NE(open(), nullptr);
    game.runSeconds(kOpening + kFrame);
    pressButton(screen->buttonPrevious);
    spellTimes(9);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy1", 0), 0);
    eng::AudioEngine::clearCallLog();
    spellTimes(10);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy1", 0), 1);
    EXPECT_EQ(CustomVar::statusTrophy[1], 1);
    EXPECT_EQ(screen->trophyShowing, 1);
    EXPECT_EQ(screen->freeze, 1);
    const double completed = sinceOpened();
    runTo(completed + 1 - 2 * kFrame);
    EXPECT_EQ(trophySounds(), 0);
    runTo(completed + 1 + kFrame);
    EXPECT_EQ(trophySounds(), 1) << "the popup a second later";

    // Blocked for the popup's 7.75 s: back, Next, the back key and taps.
    runTo(completed + 7.6);
    eng::AudioEngine::clearCallLog();
    pressButton(screen->buttonBack);
    game.key(eng::kKeyBack);
    game.step();
    pressButton(screen->buttonNext);
    tapVegetable();
    EXPECT_EQ(effects(), std::vector<std::string>{});
    EXPECT_TRUE(screen->buttonBack->isVisible());
    EXPECT_EQ(screen->current, 20);
    runTo(completed + 7.75 + kFrame);
    EXPECT_EQ(screen->trophyShowing, 0);
    EXPECT_EQ(screen->freeze, 0);

    // The eleventh spelling shows nothing.
    spellTimes(11);
    game.runSeconds(2);
    EXPECT_EQ(trophySounds(), 0);
    EXPECT_EQ(screen->trophyShowing, 0);
    pressButton(screen->buttonBack);
    game.runSeconds(0.3);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
}

// The count lives for one visit: nine, then one more in a new visit, earn nothing.
TEST_F(SpellingTrophy, SpellingsOfAnEarlierVisitDoNotCount) {
    ASSERT_NE(open(), nullptr);
    game.runSeconds(kOpening + kFrame);
    pressButton(screen->buttonPrevious);
    spellTimes(9);
    ASSERT_NE(open(), nullptr);
    EXPECT_EQ(screen->completions, 0);
    game.runSeconds(kOpening + kFrame);
    pressButton(screen->buttonPrevious);
    spellTimes(1);
    game.runSeconds(1.5);
    EXPECT_EQ(trophySounds(), 0);
    EXPECT_EQ(eng::KeyValueStore::shared().getInt("statusTrophy1", 0), 0);
}

TEST_F(SpellingTrophy, AnEarnedTrophyIsNotShownAgain) {
    eng::KeyValueStore::shared().setInt("statusTrophy1", 1);
    ASSERT_NE(open(), nullptr);
    game.runSeconds(kOpening + kFrame);
    pressButton(screen->buttonPrevious);
    eng::AudioEngine::clearCallLog();
    spellTimes(10);
    game.runSeconds(1.5);
    EXPECT_EQ(trophySounds(), 0);
    EXPECT_EQ(screen->trophyShowing, 0);
    EXPECT_EQ(screen->freeze, 0);
}

// Back works during the opening, a spelling and a swap: the learn selector with the main theme.
TEST_F(SpellingTest, BackGoesToTheLearnSelectorWithTheMainThemeAtAnyMomentOutsideThePopup) {
    enum class By { Button, Key };
    struct Case {
        const char* moment;
        double at;
        bool swapFirst;
        By by;
    };
    const Case cases[] = {
        {"opening", 0.5, false, By::Button},
        {"spelling", 5.0, false, By::Key},
        {"swap", 2.2, true, By::Button},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.moment);
        ASSERT_NE(open(), nullptr);
        TarvoAudio::playGameTheme(2);
        if (c.swapFirst) {
            runTo(kOpening + kFrame);
            pressButton(screen->buttonNext);
        }
        runTo(c.at);
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        const size_t before = transitions();
        if (c.by == By::Button) {
            pressButton(screen->buttonBack);
        } else {
            game.key(eng::kKeyBack);
            game.step();
        }
        EXPECT_FALSE(screen->buttonBack->isVisible());
        EXPECT_EQ(played("sfx/touch"), 1);
        EXPECT_EQ(eng::AudioEngine::musicPath(), "sfx/theme.ogg");
        game.runSeconds(0.5);
        EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
        EXPECT_EQ(transitions(), before + 1);
    }
}

// A second leave request in the same frame builds no second selector.
TEST_F(SpellingTest, TheBackButtonAndTheBackKeyInOneFrameLeaveOnce) {
    ASSERT_NE(open(), nullptr);
    runTo(3.0);
    eng::clearHostCallLog();
    eng::AudioEngine::clearCallLog();
    const size_t before = transitions();
    game.press(window(screen->buttonBack->getPosition()));
    game.step();
    game.release(window(screen->buttonBack->getPosition()));
    game.key(eng::kKeyBack);
    game.step();
    game.runSeconds(0.5);
    EXPECT_EQ(game.screenClassName(), "ScenePilihBelajar");
    EXPECT_EQ(transitions(), before + 1);
    EXPECT_EQ(records::hostCallsOf("logScreen").size(), 1u);
    EXPECT_EQ(played("sfx/touch"), 1);
}

}  // namespace
