#include "platform/base/game_names.h"

// The game defines it; a program without the game links without it.
extern const eng::GameNames& describeGame() __attribute__((weak));

namespace eng {

const GameNames& gameNames() {
    static const GameNames* names =
        describeGame ? &describeGame() : new GameNames{"java/lang/Object", {}, "platform", "/tmp/platform/"};
    return *names;
}

}  // namespace eng
