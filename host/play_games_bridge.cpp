// Bridge functions of the Google Play Games wrapper.

#include "host/host_bridge.h"
#include "host/host_classes.h"
#include "platform/jni/host_call.h"

using eng::callStaticMethod;

bool isGPGSignedIn() { return callStaticMethod<bool>(HostClass::kCreativePlayGames, "getSignedInGPGS"); }
// Called without a result, despite the "get" in its Java name.
void GPGOpenLeaderboard() { callStaticMethod(HostClass::kCreativePlayGames, "getLeaderboardGPGS"); }
void GPGSubmitScore(int score, const char* board) {
    // The score comes before the board, matching a Java method that takes an int and then a
    // String.
    callStaticMethod(HostClass::kCreativePlayGames, "submitScoreGPGS", score, board);
}
std::string GPGGetPlayerName() { return callStaticMethod<std::string>(HostClass::kCreativePlayGames, "getPlayerNameGPGS"); }
bool GPGIsScoreLoaded(const char* board) {
    return callStaticMethod<bool>(HostClass::kCreativePlayGames, "isScoreLoaded", board);
}
// Zero is ambiguous: it can be a real score or a failed call. GPGIsScoreLoaded asks about the same
// board.
int GPGGetScore(const char* board) { return callStaticMethod<int32_t>(HostClass::kCreativePlayGames, "getScore", board); }
