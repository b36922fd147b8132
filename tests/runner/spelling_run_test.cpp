// From a fresh start through the menu and the learn selector's spelling wheel
// into spelling the names: the first name spelled letter by letter and read
// out, Next to the second name, and back to the selector with the main theme.

#include <cmath>
#include <cstdlib>

#include "dump_queries.h"
#include "runner_fixture.h"

namespace {

// Lets the game spell the first name, then checks the result three ways: the sounds in order, the
// letters in the dumped node tree, and the pixels of the screenshot. The helpers walk the dumped
// tree for letters and for nodes of a type, and count pixels of a colour inside a letter's box,
// which joins the tree to the picture. The test then taps Next, looks for the second name, and
// goes back to the selector. The dumped times keep the sounds of one stage apart from the next.
struct Letter {
    std::string text;
    eng::Rect box;  // window points
};

// The label's own letters in the dumped tree, in the label's order.
std::vector<Letter> lettersOf(const rapidjson::Value& node) {
    // Looks at the children and everything below them but not at the node passed in. Letters of
    // any label in the subtree are gathered, so a second label on the screen would raise the
    // count.
    std::vector<Letter> out;
    for (const auto& child : node["children"].GetArray()) {
        if (std::string(child["type"].GetString()) == "LabelLetter") {
            const auto b = child["box"].GetArray();
            out.push_back({child["text"].GetString(), {b[0].GetFloat(), b[1].GetFloat(), b[2].GetFloat(), b[3].GetFloat()}});
        }
        // Going down right after each child keeps the letters in tree order, which the test relies
        // on to read the word.
        for (Letter& letter : lettersOf(child)) out.push_back(std::move(letter));
    }
    return out;
}

const rapidjson::Value* findType(const rapidjson::Value& node, const std::string& type) {
    // The node itself is tested first, then its children depth first, so the first match in tree
    // order wins. The pointer refers into the caller's document and is valid only as long as that
    // is.
    if (type == node["type"].GetString()) return &node;
    for (const auto& child : node["children"].GetArray()) {
        if (const rapidjson::Value* found = findType(child, type)) return found;
    }
    return nullptr;
}

// How many pixels of the box are drawn in about this colour.
int pixelsNear(const dump::Picture& shot, const eng::Rect& box, int r, int g, int b) {
    int count = 0;
    for (int y = static_cast<int>(box.minY()); y < static_cast<int>(box.maxY()); ++y) {
        for (int x = static_cast<int>(box.minX()); x < static_cast<int>(box.maxX()); ++x) {
            // Parts of the box outside the picture are skipped, before a negative coordinate could
            // wrap to a huge index in the size_t casts.
            if (x < 0 || y < 0 || x >= static_cast<int>(shot.width) || y >= static_cast<int>(shot.height)) continue;
            // Window points count y from the bottom while the picture's rows start at the top:
            // with a height of 768, y 181 is row 586. Each pixel takes four bytes.
            const size_t i = (static_cast<size_t>(static_cast<int>(shot.height) - 1 - y) * shot.width + static_cast<size_t>(x)) * 4;
            // Adds 1 when all three channels differ by less than 24; for a wanted green of 27 that
            // accepts 4 to 50.
            count += std::abs(shot.rgba[i] - r) < 24 && std::abs(shot.rgba[i + 1] - g) < 24 && std::abs(shot.rgba[i + 2] - b) < 24;
        }
    }
    return count;
}

TEST_F(RunnerTest, SpellingTheNamesFromTheLearnSelectorSpellsTheFirstNameThenTheNextAndGoesBack) {
    std::string script = "wait 22\ndump menu.json\n";
    const std::string toLearn = tapAfterRun(script, "menu.json", "SceneMenu/ButtonBelajar1.png");
    ASSERT_FALSE(toLearn.empty());

    // The spelling wheel, then the whole first name; Next (871, 411) with the layer shifted by 171.
    script += toLearn + "wait 1\ndump learn.json\ntap 1005 402\nwait 21\ndump spelled.json\nshot spelled.png\n"
                        "tap 1042 411\nwait 2\ndump next.json\nkey back\nwait 1\ndump back.json\n";
    RunResult run = runScript(script);
    ASSERT_EQ(run.status, 0) << run.err;

    const rapidjson::Document learn = readJson("learn.json");
    const rapidjson::Document spelled = readJson("spelled.json");
    ASSERT_STREQ(spelled["screen"].GetString(), "SceneEjaNama");
    EXPECT_STREQ(spelled["music"]["name"].GetString(), "sfx/gameplay2.ogg");
    std::vector<std::string> spelling;
    for (const std::string& sound : dump::effects(spelled, learn["time"].GetDouble())) {
        // rfind at position 0 can match only at the start, so this keeps letter and name sounds
        // and drops the rest, such as touches.
        if (sound.rfind("sfx/huruf_", 0) == 0 || sound.rfind("sfx/sayur_", 0) == 0) spelling.push_back(sound);
    }
    std::vector<std::string> expected;
    // Eleven letters and then the name make twelve sounds; the space between the two words has
    // none.
    for (const char c : std::string("bawangmerah")) expected.push_back(std::string("sfx/huruf_") + c + ".ogg");
    expected.push_back("sfx/sayur_BawangMerah.ogg");
    EXPECT_EQ(spelling, expected);

    // The name reads centred on the design frame's (512, 181): x 683 in this window.
    const rapidjson::Value* label = findType(spelled["nodes"], "Label");
    ASSERT_NE(label, nullptr);
    EXPECT_STREQ(label->operator[]("text").GetString(), "BAWANG MERAH");
    const std::vector<Letter> letters = lettersOf(spelled["nodes"]);
    // The label's text has twelve characters, but its space yields no letter node. The count also
    // guards front(), back() and index 6 below.
    ASSERT_EQ(letters.size(), 11u);
    std::string word;
    for (const Letter& letter : letters) word += letter.text;
    EXPECT_EQ(word, "BAWANGMERAH");
    // From the left edge of the first letter to the right edge of the last, so the gap between the
    // words does not matter.
    const float middle = (letters.front().box.minX() + letters.back().box.maxX()) / 2;
    EXPECT_NEAR(middle, 683, 6);
    EXPECT_NEAR(letters.front().box.midY(), 181, 6);

    const dump::Picture shot = dump::readPng(path("spelled.png"));
    ASSERT_FALSE(shot.rgba.empty());
    EXPECT_EQ(dump::picturesNotDrawn(spelled, shot), std::vector<std::string>{});
    // Index 6 is the M, after the six letters of BAWANG.
    EXPECT_GT(pixelsNear(shot, letters[6].box, 255, 27, 0), 20) << "the M drawn in the onion's red";
    for (const char* picture : {"SceneBelajarSayur/BGBelajar.jpg", "SceneEjaNama/ButtonNext1.png",
                                "SceneEjaNama/ButtonPrevious1.png", "SceneEjaNama/ButtonNextPanelKedip.png",
                                "ButtonBack1.png"}) {
        EXPECT_NE(dump::findPicture(spelled["nodes"], picture), nullptr) << picture;
    }
    for (const auto& [picture, box] : dump::visiblePictures(spelled["nodes"])) {
        EXPECT_NE(picture.rfind("native_data/", 0), 0u) << "spelling has no board: " << picture;
    }
    EXPECT_EQ(spelled["store"]["jumlahPemakaian1"].GetInt(), 1);
    EXPECT_TRUE(spelled["store"]["dates1"].IsString());
    EXPECT_FALSE(spelled["store"].HasMember("statusTrophy1"));

    const rapidjson::Document next = readJson("next.json");
    const rapidjson::Value* skeleton = findType(next["nodes"], "Skeleton");
    ASSERT_NE(skeleton, nullptr);
    EXPECT_STREQ(skeleton->operator[]("skeleton").GetString(), "spine/BawangPutih.json");
    EXPECT_STREQ(findType(next["nodes"], "Label")->operator[]("text").GetString(), "BAWANG PUTIH");
    const std::vector<std::string> afterNext = dump::effects(next, spelled["time"].GetDouble());
    ASSERT_GE(afterNext.size(), 2u);
    // The tap's own sound comes first, then the first letter of BAWANG PUTIH, so spelling starts
    // again without another tap.
    EXPECT_EQ(afterNext[0], "sfx/touch.ogg");
    EXPECT_EQ(afterNext[1], "sfx/huruf_b.ogg");

    const rapidjson::Document back = readJson("back.json");
    EXPECT_STREQ(back["screen"].GetString(), "ScenePilihBelajar");
    EXPECT_STREQ(back["music"]["name"].GetString(), "sfx/theme.ogg");
    // Still 1 after Next and the way back: the whole visit counts as one use.
    EXPECT_EQ(back["store"]["jumlahPemakaian1"].GetInt(), 1);
    EXPECT_EQ(dump::firstArgs(back, "logScreen"),
              (std::vector<std::string>{"SceneSplash", "SceneLoading", "SceneMenu", "ScenePilihBelajar", "SceneEjaNama",
                                        "ScenePilihBelajar"}));
}

}  // namespace
