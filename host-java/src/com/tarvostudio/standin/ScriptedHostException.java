package com.tarvostudio.standin;

/** Thrown by a host method whose script says it fails. */
public final class ScriptedHostException extends RuntimeException {
    private static final long serialVersionUID = 1L;

    public ScriptedHostException(String message) {
        super(message);
    }
}
