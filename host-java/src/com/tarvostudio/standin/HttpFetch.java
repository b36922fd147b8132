package com.tarvostudio.standin;

import java.io.ByteArrayOutputStream;
import java.io.IOException;
import java.io.InputStream;
import java.net.HttpURLConnection;
import java.net.URI;
import java.net.URL;
import java.nio.charset.StandardCharsets;

/**
 * The host's own web fetch: one GET over http or https with bounded times and
 * a size cap. The body of a 2xx answer, otherwise "" (the library never sees
 * the status or the error).
 */
public final class HttpFetch {
    private static final int DEFAULT_CONNECT_MS = 5_000;
    private static final int DEFAULT_READ_MS = 10_000;
    private static final int DEFAULT_TOTAL_MS = 20_000;
    private static final int DEFAULT_MAX_BYTES = 1 << 20;

    private static volatile int connectMs = DEFAULT_CONNECT_MS;
    private static volatile int readMs = DEFAULT_READ_MS;
    private static volatile int totalMs = DEFAULT_TOTAL_MS;
    private static volatile int maxBytes = DEFAULT_MAX_BYTES;

    private HttpFetch() {}

    public static void setLimits(int connectMillis, int readMillis, int totalMillis, int maxBodyBytes) {
        connectMs = Math.max(1, connectMillis);
        readMs = Math.max(1, readMillis);
        totalMs = Math.max(1, totalMillis);
        maxBytes = Math.max(0, maxBodyBytes);
    }

    static void resetLimits() {
        setLimits(DEFAULT_CONNECT_MS, DEFAULT_READ_MS, DEFAULT_TOTAL_MS, DEFAULT_MAX_BYTES);
    }

    public static String get(String address) {
        if (address == null) return "";
        HttpURLConnection connection = null;
        try {
            URL url = new URI(address).toURL();
            String scheme = url.getProtocol();
            if (!"http".equals(scheme) && !"https".equals(scheme)) return "";
            connection = (HttpURLConnection) url.openConnection();
            connection.setConnectTimeout(connectMs);
            connection.setReadTimeout(readMs);
            // HttpURLConnection never follows a redirect to another scheme.
            connection.setInstanceFollowRedirects(true);
            connection.setRequestMethod("GET");
            int status = connection.getResponseCode();
            if (status < 200 || status > 299) return "";
            try (InputStream in = connection.getInputStream()) {
                return readCapped(in);
            }
        } catch (IOException | IllegalArgumentException | java.net.URISyntaxException e) {
            return "";
        } finally {
            if (connection != null) connection.disconnect();
        }
    }

    private static String readCapped(InputStream in) throws IOException {
        final long deadline = System.nanoTime() + totalMs * 1_000_000L;
        final int cap = maxBytes;
        ByteArrayOutputStream body = new ByteArrayOutputStream();
        byte[] buffer = new byte[8192];
        int n;
        while ((n = in.read(buffer)) != -1) {
            if (body.size() + n > cap) return "";
            body.write(buffer, 0, n);
            if (System.nanoTime() > deadline) return "";
        }
        return body.toString(StandardCharsets.UTF_8);
    }
}
