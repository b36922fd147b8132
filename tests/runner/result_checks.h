#pragma once
// What the end-to-end runs of the games that end in the five-star result
// check in a dump taken once the trophy popup has come up: the popup's sound
// after the result, the popup over the result's panel and stars, both buttons
// back and the main theme.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "dump_queries.h"

namespace dump {

inline void expectFiveStarResultWithTrophy(const rapidjson::Document& trophy, double resultTime) {
    const std::vector<std::string> afterResult = effects(trophy, resultTime);
    EXPECT_TRUE(has(afterResult, "sfx/trophyBaru1.ogg") || has(afterResult, "sfx/trophyBaru2.ogg")) << "the popup's sound";
    std::vector<std::string> shown;
    for (const auto& [name, box] : visiblePictures(trophy["nodes"])) shown.push_back(name);
    for (const char* picture : {"SceneTropi/PanelTropi.png", "SceneResult/PanelBintang.png",
                                "SceneResult/ButtonMainLagi1.png", "ButtonBack1.png"}) {
        EXPECT_TRUE(has(shown, picture)) << picture;
    }
    EXPECT_EQ(count(shown, "SceneResult/Bintang.png"), 5);
    EXPECT_STREQ(trophy["music"]["name"].GetString(), "sfx/theme.ogg");
}

}  // namespace dump
