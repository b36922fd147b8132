#pragma once
// A selector opened from the main menu (so the menu has taken the process's
// first interstitial and started the main theme), on a 1920 by 1080 frame,
// with the records cleared at its t = 0.

#include <algorithm>
#include <string>
#include <variant>
#include <vector>

#include "../menu/menu_fixture.h"
#include "platform/audio/audio_engine.h"
#include "screens/scene_pilih_belajar.h"
#include "screens/scene_pilih_bermain.h"

class SelectorTest : public MenuTest {
protected:
    static constexpr const char* kTitleCalls[] = {
        "sfx/title_belajar_nama_sayur", "sfx/title_belajar_mengeja_nama_sayur", "sfx/title_bermain_tebak_gambar",
        "sfx/title_bermain_tepat_cepat", "sfx/narasi_ayo_belanja_sayur", "sfx/narasi_ayo_kita_memasak",
        "sfx/narasi_ayo_kita_berkebun",
    };

    template <typename Screen>
    Screen* open() {
        // A game left earlier goes back with the main theme; so does this menu.
        eng::AudioEngine::stopBackgroundMusic();
        openMenu();
        return showScreen<Screen>();
    }
    // The entrance has played: every choice at its full size.
    template <typename Screen>
    Screen* openAndSettle() {
        Screen* screen = open<Screen>();
        game.runSeconds(1);
        return screen;
    }

    // The screens logged since the records were cleared.
    static std::vector<std::string> screensLogged() {
        std::vector<std::string> names;
        for (const eng::HostCallRecord& call : records::hostCallsOf("logScreen")) {
            if (!call.arguments.empty()) names.push_back(std::get<std::string>(call.arguments[0]));
        }
        return names;
    }
    static std::string music() { return eng::AudioEngine::musicPath(); }
    static int musicStops() { return static_cast<int>(records::audioCalls({eng::AudioOp::StopMusic}).size()); }

    // The leave's sounds: the chosen activity's title call (if any) before the
    // touch, and no other title call. The next screen's own opening may add more.
    static void expectLeavingSounds(const char* titleCall) {
        const std::vector<std::string> played = effects();
        const auto at = [&played](const std::string& sound) {
            return std::find(played.begin(), played.end(), sound + ".ogg") - played.begin();
        };
        EXPECT_EQ(records::played("sfx/touch"), 1);
        for (const char* call : kTitleCalls) {
            const bool chosen = titleCall && std::string(call) == titleCall;
            EXPECT_EQ(records::played(call), chosen ? 1 : 0) << call;
        }
        if (titleCall) {
            EXPECT_LT(at(titleCall), at("sfx/touch"));
        }
    }

    enum class By { Choice, HomeButton, BackKey };
    // A way out of a selector: how it is taken (a choice pressed and released
    // on, counted from 1), the screen it leads to, the music after the fade,
    // its title call and the interstitial requests on the way.
    struct WayOut {
        const char* name;
        By by;
        int pressOn, releaseOn;
        const char* screen;
        const char* music;
        const char* titleCall;
        size_t interstitials;
    };
    // Whether the home button is looked at as the selector leaves: the play
    // selector hides it at once when leaving for the menu.
    enum class HomeButtonCheck { None, HiddenWhenLeavingHome };
    // Takes the way out of a freshly settled selector whose choice n stands at `choiceAt(s, n)`.
    template <typename Screen>
    void expectWayOut(const WayOut& c, eng::Vec2 (*choiceAt)(const Screen*, int),
                      HomeButtonCheck home = HomeButtonCheck::None) {
        SCOPED_TRACE(c.name);
        Screen* s = openAndSettle<Screen>();
        ASSERT_NE(s, nullptr);
        eng::clearHostCallLog();
        eng::AudioEngine::clearCallLog();
        const size_t before = transitions();
        switch (c.by) {
            case By::Choice:
                pressAt(choiceAt(s, c.pressOn));
                moveTo(choiceAt(s, c.releaseOn));
                releaseAt(choiceAt(s, c.releaseOn));
                break;
            case By::HomeButton: tapAt(centreOf(s->buttonHome)); break;
            case By::BackKey:
                game.key(eng::kKeyBack);
                game.step();
                break;
        }
        expectLeavingSounds(c.titleCall);
        EXPECT_EQ(musicStops(), c.titleCall ? 1 : 0) << "home leaves the main theme playing";
        EXPECT_EQ(music(), c.music);
        if (home == HomeButtonCheck::HiddenWhenLeavingHome) {
            EXPECT_EQ(s->buttonHome->isVisible(), c.by == By::Choice) << "home hides its button at once";
        }
        game.runSeconds(0.5);
        EXPECT_EQ(game.screenClassName(), c.screen);
        EXPECT_EQ(transitions(), before + 1);
        EXPECT_EQ(screensLogged(), std::vector<std::string>{c.screen});
        EXPECT_EQ(interstitialRequests(), c.interstitials);
        EXPECT_EQ(music(), c.music);
    }

    // A point of the layer inside none of the screen's targets.
    static constexpr eng::Vec2 kNowhere{700, 40};
};
