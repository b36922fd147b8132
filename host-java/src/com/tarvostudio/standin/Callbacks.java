package com.tarvostudio.standin;

import java.lang.reflect.InvocationTargetException;
import java.lang.reflect.Method;
import java.util.ArrayList;

/**
 * Calls the library's exported callbacks from a Java thread of the host's own,
 * as the real host does from its UI and ad threads.
 */
public final class Callbacks {
    private static final Object lock = new Object();
    private static final ArrayList<String> failures = new ArrayList<>();

    private Callbacks() {}

    /**
     * Starts a thread that makes the calls in order. Each call is {class path,
     * method} or {class path, method, text argument} (the argument may be null).
     */
    public static Thread start(String[][] calls) {
        final String[][] plan = calls.clone();
        Thread thread = new Thread(() -> {
            for (String[] call : plan) run(call);
        }, "host-callbacks");
        thread.setDaemon(true);
        thread.start();
        return thread;
    }

    /** Waits for the thread at most this long; true when it has finished. */
    public static boolean join(Thread thread, long millis) {
        try {
            thread.join(Math.max(1, millis));
        } catch (InterruptedException e) {
            Thread.currentThread().interrupt();
        }
        return !thread.isAlive();
    }

    /** Calls that could not be made (no such callback, or it threw). */
    public static String[] failures() {
        synchronized (lock) {
            return failures.toArray(new String[0]);
        }
    }

    public static void clearFailures() {
        synchronized (lock) {
            failures.clear();
        }
    }

    private static void run(String[] call) {
        if (call == null || call.length < 2) {
            fail("malformed callback request");
            return;
        }
        String where = call[0] + "." + call[1];
        try {
            Class<?> owner = Class.forName(call[0].replace('/', '.'), true, Callbacks.class.getClassLoader());
            if (call.length >= 3) {
                Method method = owner.getDeclaredMethod(call[1], String.class);
                method.setAccessible(true);
                method.invoke(null, call[2]);
            } else {
                Method method = owner.getDeclaredMethod(call[1]);
                method.setAccessible(true);
                method.invoke(null);
            }
        } catch (InvocationTargetException e) {
            fail(where + ": " + e.getCause());
        } catch (ReflectiveOperationException | RuntimeException | LinkageError e) {
            fail(where + ": " + e);
        }
    }

    private static void fail(String text) {
        synchronized (lock) {
            failures.add(text);
        }
    }
}
