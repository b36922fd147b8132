// `tovika play` on a real X server (Xvfb): real pointer and key events reach
// the game, the screens change as in a headless run of the same input, the
// window shows what the headless shots show, and closing the window ends it.

#include <X11/keysym.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <sstream>
#include <thread>

#include "dump_queries.h"
#include "runner_fixture.h"
#include "x_display.h"

namespace {

using namespace std::chrono_literals;
using dump::Picture;

// Bounds for a loaded machine; each wait ends as soon as its condition holds.
constexpr auto kServerStart = 30s;
constexpr auto kWindowShown = 120s;
constexpr auto kScreenChange = 180s;  // the intro alone runs 22 s of wall time
constexpr auto kPicture = 60s;
constexpr auto kExit = 60s;
constexpr auto kLookAgain = 50ms;
// A key sent while the exit dialog is still opening is ignored, as the game's
// rules say; the test sends it again after this long without a change.
constexpr auto kKeyAgain = 3s;
constexpr int kKeyTries = 5;

constexpr int kFrameWidth = 1366, kFrameHeight = 768;

// How far the window is from a headless shot, the shot first shrunk to the
// window's size by averaging: the mean difference of a channel, and the share
// of pixels with some channel more than kFarApart away.
struct Difference {
    double mean = 255;
    double farShare = 1;
};
constexpr int kFarApart = 64;
// Drawn at 0.75 scale, edges and filtered pictures differ a little from the
// shrunk full-size shot; a wrong or half-drawn screen differs by far more.
constexpr Difference kTolerance{4.0, 0.03};

bool within(const Difference& d, const Difference& bound) {
    return d.mean <= bound.mean && d.farShare <= bound.farShare;
}

Difference compare(const WindowPixels& window, const Picture& shot) {
    Difference d;
    if (window.width <= 0 || window.height <= 0 || shot.width == 0) return d;
    const double sx = static_cast<double>(shot.width) / window.width;
    const double sy = static_cast<double>(shot.height) / window.height;
    double total = 0;
    size_t far = 0;
    for (int y = 0; y < window.height; ++y) {
        const int y0 = static_cast<int>(y * sy), y1 = std::max(y0 + 1, static_cast<int>((y + 1) * sy));
        for (int x = 0; x < window.width; ++x) {
            const int x0 = static_cast<int>(x * sx), x1 = std::max(x0 + 1, static_cast<int>((x + 1) * sx));
            int worst = 0;
            for (int c = 0; c < 3; ++c) {
                double sum = 0;
                int count = 0;
                for (int v = y0; v < y1 && v < static_cast<int>(shot.height); ++v) {
                    for (int u = x0; u < x1 && u < static_cast<int>(shot.width); ++u, ++count) {
                        sum += shot.rgba[(static_cast<size_t>(v) * shot.width + static_cast<size_t>(u)) * 4 +
                                         static_cast<size_t>(c)];
                    }
                }
                const double expected = count ? sum / count : 0;
                const double seen = window.rgb[(static_cast<size_t>(y) * static_cast<size_t>(window.width) +
                                                static_cast<size_t>(x)) * 3 + static_cast<size_t>(c)];
                const double off = std::abs(seen - expected);
                total += off;
                worst = std::max(worst, static_cast<int>(off));
            }
            if (worst > kFarApart) ++far;
        }
    }
    const double pixels = static_cast<double>(window.width) * window.height;
    d.mean = total / (pixels * 3);
    d.farShare = static_cast<double>(far) / pixels;
    return d;
}

// Looks at the window until it shows the shot; the closest look when it never does.
Difference waitForPicture(XClient& x, const Picture& shot) {
    const auto deadline = std::chrono::steady_clock::now() + kPicture;
    Difference best;
    do {
        const Difference d = compare(x.readPixels(), shot);
        if (d.mean < best.mean) best = d;
        if (within(d, kTolerance)) return d;
        std::this_thread::sleep_for(kLookAgain);  // the next frame is drawn meanwhile
    } while (std::chrono::steady_clock::now() < deadline);
    return best;
}

// Sends the key until the window stops showing the shot; false when it never does.
bool pressUntilItLeaves(XClient& x, unsigned long key, const Picture& shot) {
    for (int attempt = 0; attempt < kKeyTries; ++attempt) {
        x.pressKey(key);
        const auto deadline = std::chrono::steady_clock::now() + kKeyAgain;
        do {
            if (!within(compare(x.readPixels(), shot), kTolerance)) return true;
            std::this_thread::sleep_for(kLookAgain);
        } while (std::chrono::steady_clock::now() < deadline);
    }
    return false;
}

// A click that comes while the menu is still frozen by the dialog's closing is
// ignored, as the game's rules say; the test clicks again after this long
// without the screen changing.
constexpr auto kClickAgain = 10s;

bool clickUntilItPrints(XClient& x, TovikaChild& play, int cx, int cy, const std::string& text) {
    for (int attempt = 0; attempt < kKeyTries; ++attempt) {
        x.click(cx, cy);
        if (play.waitForOutput(text, kClickAgain) != std::string::npos) return true;
    }
    return false;
}

// Yellow text in the window's top left corner, looked for until the bound.
bool showsFigures(XClient& x) {
    const auto deadline = std::chrono::steady_clock::now() + kPicture;
    do {
        const WindowPixels shown = x.readPixels();
        int yellow = 0;
        for (int y = 0; y < std::min(shown.height, 40); ++y) {
            for (int px = 0; px < std::min(shown.width, 300); ++px) {
                const uint8_t* p = &shown.rgb[(static_cast<size_t>(y) * static_cast<size_t>(shown.width) +
                                               static_cast<size_t>(px)) * 3];
                if (p[0] > 200 && p[1] > 200 && p[2] < 80) ++yellow;
            }
        }
        if (yellow > 50) return true;
        std::this_thread::sleep_for(kLookAgain);
    } while (std::chrono::steady_clock::now() < deadline);
    return false;
}

std::vector<std::string> screensIn(const std::string& output, const std::string& mode) {
    std::vector<std::string> screens;
    std::istringstream lines(output);
    const std::string prefix = "tovika " + mode + ": screen ";
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind(prefix, 0) == 0) screens.push_back(line.substr(prefix.size()));
    }
    return screens;
}

std::string joined(const std::vector<std::string>& names) {
    std::string all;
    for (const std::string& n : names) all += n + " ";
    return all;
}

TEST_F(RunnerTest, PlayOnARealDisplayAnswersThePointerAndKeysAndShowsWhatARunShows) {
#if defined(__SANITIZE_THREAD__)
    GTEST_SKIP() << "SDL unloads Mesa's driver when it quits, which the thread sanitizer's library suppressions "
                    "cannot follow";
#endif
    XvfbServer server;
    const eng::Status started = server.start(kFrameWidth, kFrameHeight, path("xvfb.log"), kServerStart);
    if (!started.ok()) GTEST_SKIP() << "no Xvfb to play on: " << started.message();

    // The same input headless: the menu, its exit dialog opened and closed by
    // the back key, then the learn button. The first run finds the button.
    // Without the servers' stand-ins no house ad can stand in for the dialog.
    const std::vector<std::string> same{"--seed", "7", "--offline"};
    RunResult run = runScript("wait 24\ndump menu.json\n", same);
    ASSERT_EQ(run.status, 0) << run.err;
    const rapidjson::Document menuDump = readJson("menu.json");
    const rapidjson::Value* learn = dump::findPicture(menuDump["nodes"], "SceneMenu/ButtonBelajar1.png");
    ASSERT_NE(learn, nullptr);
    const auto box = (*learn)["box"].GetArray();
    const eng::Vec2 learnAt{box[0].GetFloat() + box[2].GetFloat() / 2, box[1].GetFloat() + box[3].GetFloat() / 2};
    std::filesystem::remove_all(path("data"));
    run = runScript("wait 24\nshot menu.png\nkey back\nwait 2\nshot dialog.png\nkey back\nwait 2\n" +
                        dump::tapOn(menuDump, "SceneMenu/ButtonBelajar1.png") + "wait 2\n",
                    same);
    ASSERT_EQ(run.status, 0) << run.err;
    const Picture menuShot = dump::readPng(path("menu.png")), dialogShot = dump::readPng(path("dialog.png"));
    ASSERT_FALSE(menuShot.rgba.empty());
    ASSERT_FALSE(dialogShot.rgba.empty());
    const WindowPixels black{1025, 576, std::vector<uint8_t>(1025 * 576 * 3, 0)};
    ASSERT_FALSE(within(compare(black, menuShot), kTolerance)) << "the tolerance tells the menu from a black window";

    // SDL's dummy audio driver stands in for a sound card.
    TovikaChild play({"play", "--frame", "1366x768", "--data", path("play-data"), "--seed", "7", "--offline"}, folder,
                     {"DISPLAY=" + server.name(), "SDL_VIDEODRIVER=x11", "SDL_AUDIODRIVER=dummy"});
    ASSERT_NE(play.waitForOutput("close it to quit", kWindowShown), std::string::npos) << play.errors();
    XClient x;
    ASSERT_TRUE(x.open(server.name()).ok());
    const eng::Status found = x.findWindow("TovikaSayur", kWindowShown);
    ASSERT_TRUE(found.ok()) << found.message();
    ASSERT_NE(play.waitForOutput("screen SceneMenu\n", kScreenChange), std::string::npos) << play.output();

    const Difference menu = waitForPicture(x, menuShot);
    EXPECT_TRUE(within(menu, kTolerance)) << "the menu: mean " << menu.mean << ", far " << menu.farShare;
    x.pressKey(XK_Escape);
    const Difference dialog = waitForPicture(x, dialogShot);
    EXPECT_TRUE(within(dialog, kTolerance)) << "the exit dialog: mean " << dialog.mean << ", far " << dialog.farShare;
    ASSERT_TRUE(pressUntilItLeaves(x, XK_Escape, dialogShot)) << "the dialog stays open";
    const Difference closed = waitForPicture(x, menuShot);
    EXPECT_TRUE(within(closed, kTolerance)) << "the menu again: mean " << closed.mean << ", far " << closed.farShare;

    // Window pixels from the top left, at the window's scale of the frame.
    const WindowPixels shown = x.readPixels();
    const double scale = static_cast<double>(shown.width) / kFrameWidth;
    ASSERT_TRUE(clickUntilItPrints(x, play, static_cast<int>(std::lround(learnAt.x * scale)),
                                   static_cast<int>(std::lround((kFrameHeight - learnAt.y) * scale)),
                                   "screen ScenePilihBelajar\n"))
        << play.output();
    // F3 shows the frame figures over the game, in yellow at the top left.
    x.pressKey(XK_F3);
    EXPECT_NE(play.waitForOutput("tovika play: frames shown: ", kScreenChange), std::string::npos) << play.output();
    EXPECT_TRUE(showsFigures(x)) << "no figures drawn at the top left";

    x.closeWindow();
    EXPECT_EQ(play.waitForExit(kExit), 0) << play.errors();
    EXPECT_NE(play.output().find(" frames, longest "), std::string::npos) << play.output();
    const std::vector<std::string> played = screensIn(play.output(), "play"), ran = screensIn(run.out, "run");
    EXPECT_EQ(played, ran) << "play: " << joined(played) << "\nrun: " << joined(ran);
}

}  // namespace
