package com.tarvostudio.standin;

import java.util.ArrayList;
import java.util.HashMap;

/**
 * The stand-in host's record of calls and its scripted answers. Every host
 * method records its call here first and then answers from its script, or
 * with its own default when it has none. Safe from any thread.
 */
public final class Host {
    // Old calls are dropped past this, so a long run cannot grow the record for ever.
    private static final int MAX_RECORDED_CALLS = 200_000;

    private static final Object lock = new Object();
    private static final ArrayList<String[]> calls = new ArrayList<>();
    private static final HashMap<String, Answer> answers = new HashMap<>();
    private static boolean recording = true;

    private Host() {}

    /** Records one call and gives its scripted answer; throws when the script says so. */
    public static Answer call(String classPath, String method, String signature, Object... arguments) {
        String[] record = new String[4 + arguments.length];
        record[0] = classPath;
        record[1] = method;
        record[2] = signature;
        record[3] = Thread.currentThread().getName();
        for (int i = 0; i < arguments.length; ++i) {
            record[4 + i] = arguments[i] == null ? null : String.valueOf(arguments[i]);
        }
        Answer answer;
        synchronized (lock) {
            if (recording) {
                if (calls.size() >= MAX_RECORDED_CALLS) calls.subList(0, MAX_RECORDED_CALLS / 2).clear();
                calls.add(record);
            }
            answer = answers.get(key(classPath, method, signature));
        }
        if (answer == null) return Answer.NONE;
        if (answer.throwMessage != null) throw new ScriptedHostException(answer.throwMessage);
        return answer;
    }

    // --- scripts (set by tests and the runner) ---

    /** The method answers this text; null makes it answer a null string. */
    public static void setAnswer(String classPath, String method, String signature, String value) {
        synchronized (lock) {
            answers.put(key(classPath, method, signature), Answer.value(value));
        }
    }

    /** The method answers the text made of these code points. */
    public static void setAnswerCodePoints(String classPath, String method, String signature, int[] codePoints) {
        setAnswer(classPath, method, signature, new String(codePoints, 0, codePoints.length));
    }

    /** The method throws an unchecked exception with this message. */
    public static void setThrow(String classPath, String method, String signature, String message) {
        synchronized (lock) {
            answers.put(key(classPath, method, signature), Answer.throwing(message == null ? "" : message));
        }
    }

    public static void clearAnswer(String classPath, String method, String signature) {
        synchronized (lock) {
            answers.remove(key(classPath, method, signature));
        }
    }

    /** Forgets every script, every recorded call and the HTTP limits. */
    public static void reset() {
        synchronized (lock) {
            answers.clear();
            calls.clear();
            recording = true;
        }
        HttpFetch.resetLimits();
    }

    // --- the record (read by tests) ---

    public static void setRecording(boolean on) {
        synchronized (lock) {
            recording = on;
        }
    }

    /** Each call as {class path, method, signature, thread name, arguments...}; null for a null string. */
    public static String[][] recordedCalls() {
        synchronized (lock) {
            return calls.toArray(new String[0][]);
        }
    }

    public static void clearCalls() {
        synchronized (lock) {
            calls.clear();
        }
    }

    /** The code points of one recorded argument, as Java holds them; null when there is no such text. */
    public static int[] recordedArgumentCodePoints(int call, int argument) {
        synchronized (lock) {
            if (call < 0 || call >= calls.size()) return null;
            String[] record = calls.get(call);
            int index = 4 + argument;
            if (argument < 0 || index >= record.length || record[index] == null) return null;
            return record[index].codePoints().toArray();
        }
    }

    /** Whether a live thread of the VM has this name (a thread attached from native code ends when detached). */
    public static boolean isThreadAlive(String name) {
        for (Thread thread : Thread.getAllStackTraces().keySet()) {
            if (thread.isAlive() && thread.getName().equals(name)) return true;
        }
        return false;
    }

    private static String key(String classPath, String method, String signature) {
        return classPath + "." + method + signature;
    }
}
