#pragma once
// The quick quiz on a 1920 by 1080 frame, opened without a fade, with the
// records cleared at its t = 0; touches in the layer's points.

#include <string>

#include "../menu/menu_fixture.h"
#include "activities/scene_bermain2_cepat_tepat.h"
#include "platform/base/engine_time.h"
#include "platform/store/key_value_store.h"

class QuickQuizTest : public MenuTest {
protected:
    using Screen = SceneBermain2CepatTepat;
    enum class Answer { Right, Wrong };

    // Entered from a menu, which asks for the run's first interstitial (that one shows nothing).
    Screen* open() {
        eng::AudioEngine::stopBackgroundMusic();
        openMenu();
        openedAt = eng::EngineTime::now();
        return screen = showScreen<Screen>();
    }

    // Steps until the choices on show wait for their answer; false if they never do.
    bool untilChoices(int maxFrames = 60 * 12) {
        return game.runUntil([this] { return screen->freeze == 0 && screen->awaitingAnswer == 1; }, maxFrames);
    }

    int slotOf(Answer kind) const {
        for (int slot = 0; slot < Screen::kSlots; ++slot) {
            if ((screen->slots[slot]->getTag() == screen->answer) == (kind == Answer::Right)) return slot;
        }
        return -1;
    }
    void tapSlot(int slot) {
        tapAt(centreOf(screen->slots[slot]));
        game.step();
    }
    // Waits for the choices, then taps the right one or a wrong one.
    void answerOne(Answer kind) {
        ASSERT_TRUE(untilChoices()) << "no choices after " << screen->rightAnswers + screen->wrongAnswers;
        tapSlot(slotOf(kind));
    }
    // A whole quiz from its opening: `right` right answers first, then wrong ones.
    void playQuiz(int right) {
        for (int q = 0; q < Screen::kQuestions; ++q) answerOne(q < right ? Answer::Right : Answer::Wrong);
    }
    // Steps until the tenth answer's feedback is over and the result shows.
    void untilResult() {
        ASSERT_TRUE(game.runUntil([] { return played("sfx/cringEnd") > 0; }, 60 * 5));
    }

    static int nameCalls() { return records::playedStartingWith("sfx/sayur_"); }
    static eng::KeyValueStore& store() { return eng::KeyValueStore::shared(); }

    static double now() { return eng::EngineTime::now(); }

    Screen* screen = nullptr;
    double openedAt = 0;
};
