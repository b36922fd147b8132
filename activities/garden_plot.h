#pragma once
// A garden plot's life: its state (kept as the plot node's tag), what the
// shovel or a seed does to it, and the names its skeletons use.

#include <optional>
#include <string>

namespace garden {

enum class PlotState : int {
    Empty = 0,
    Dug = 1,
    Planted = 2,
    Covered = 3,
    Growing = 5,
    Ripe = 6,
    Harvesting = 7,
};

enum class Tool { Shovel, Seed };

// What a tool dropped on a plot does: the plot's next state, the sound of the
// drop and the soil's animation ("%s" stands for the plot's vegetable).
struct PlotChange {
    PlotState next;
    const char* sound;
    const char* animation;
};

// Nothing when the plot does not take that tool in that state.
std::optional<PlotChange> dropOn(PlotState state, Tool tool);

// The vegetable's name in the skeleton and animation names: 1 is "Kubis",
// 2 "Labu", anything else "Wortel".
std::string vegetableName(int vegetable);

// `pattern` with its "%s" replaced by `name`.
std::string named(const char* pattern, const std::string& name);

}  // namespace garden
