package com.tarvostudio.standin;

/** A scripted answer of one host method, or none (the method's own default). */
public final class Answer {
    static final Answer NONE = new Answer(false, null, null);

    private final boolean scripted;
    private final String value;
    final String throwMessage;

    private Answer(boolean scripted, String value, String throwMessage) {
        this.scripted = scripted;
        this.value = value;
        this.throwMessage = throwMessage;
    }

    static Answer value(String value) {
        return new Answer(true, value, null);
    }

    static Answer throwing(String message) {
        return new Answer(true, null, message);
    }

    public boolean isScripted() {
        return scripted;
    }

    /** The scripted text (possibly null), else the default. */
    public String asString(String fallback) {
        return scripted ? value : fallback;
    }

    public boolean asBoolean(boolean fallback) {
        return scripted && value != null ? Boolean.parseBoolean(value.trim()) : fallback;
    }

    public int asInt(int fallback) {
        if (!scripted || value == null) return fallback;
        try {
            return Integer.parseInt(value.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }

    public float asFloat(float fallback) {
        if (!scripted || value == null) return fallback;
        try {
            return Float.parseFloat(value.trim());
        } catch (NumberFormatException e) {
            return fallback;
        }
    }
}
