// The names the platform takes from the game.

#include <string>

#include "build_settings.h"
#include "core/game_servers.h"
#include "host/host_classes.h"
#include "platform/base/game_names.h"

const eng::GameNames& describeGame() {
    static const eng::GameNames* names = new eng::GameNames{
        HostClass::kCreativeWrapper,
        gameServerTable(),
        std::string("TovikaSayur/") + settings::kVersionName,
        "/tmp/tovika/",
    };  // never destroyed: library threads read it during exit
    return *names;
}
