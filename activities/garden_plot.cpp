/*
 * Turns a tool dropped on a plot into the plot's next state, sound and animation by looking up a
 * small rule table, and builds the vegetable names that fill the patterns; it keeps no state of
 * its own.
 */
#include "activities/garden_plot.h"

#include <array>
#include <string_view>

namespace garden {

namespace {

struct Rule {
    PlotState from;
    Tool tool;
    PlotChange change;
};

constexpr std::array<Rule, 3> kRules = {{
    {PlotState::Empty, Tool::Shovel, {PlotState::Dug, "sfx/gali", "AyoBerkebunSekop"}},
    {PlotState::Dug, Tool::Seed, {PlotState::Planted, "sfx/tanam", "AyoBerkebunTanam%s"}},
    {PlotState::Planted, Tool::Shovel, {PlotState::Covered, "sfx/gali", "AyoBerkebunTanam%sTutup"}},
}};

}  // namespace

std::optional<PlotChange> dropOn(PlotState state, Tool tool) {
    // The first matching row wins, so each pair of state and tool belongs in one row only.
    for (const Rule& rule : kRules) {
        if (rule.from == state && rule.tool == tool) return rule.change;
    }
    return std::nullopt;
}

std::string vegetableName(int vegetable) {
    if (vegetable == 1) return "Kubis";
    if (vegetable == 2) return "Labu";
    return "Wortel";
}

std::string named(const char* pattern, const std::string& name) {
    std::string text = pattern;
    const size_t at = text.find("%s");
    if (at != std::string::npos) text.replace(at, 2, name);
    return text;
}

}  // namespace garden
