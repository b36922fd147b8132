package com.tarvostudio.wrapper;

import com.tarvostudio.standin.Host;

/** Google Play Games: sign-in, leaderboards and scores. */
public final class CreativePlayGames {
    private static final String CLASS = "com/tarvostudio/wrapper/CreativePlayGames";

    private CreativePlayGames() {}

    public static boolean getSignedInGPGS() {
        return Host.call(CLASS, "getSignedInGPGS", "()Z").asBoolean(false);
    }

    public static void getLeaderboardGPGS() {
        Host.call(CLASS, "getLeaderboardGPGS", "()V");
    }

    public static void submitScoreGPGS(int score, String board) {
        Host.call(CLASS, "submitScoreGPGS", "(ILjava/lang/String;)V", score, board);
    }

    public static String getPlayerNameGPGS() {
        return Host.call(CLASS, "getPlayerNameGPGS", "()Ljava/lang/String;").asString("");
    }

    public static boolean isScoreLoaded(String board) {
        return Host.call(CLASS, "isScoreLoaded", "(Ljava/lang/String;)Z", board).asBoolean(false);
    }

    public static int getScore(String board) {
        return Host.call(CLASS, "getScore", "(Ljava/lang/String;)I", board).asInt(0);
    }
}
