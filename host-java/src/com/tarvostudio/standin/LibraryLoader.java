package com.tarvostudio.standin;

import java.io.File;
import java.net.URL;
import java.net.URLClassLoader;

/** Loads the game library as the host does, and opens other host class sets. */
public final class LibraryLoader {
    private LibraryLoader() {}

    /** System.load, so that the VM itself runs the library's load callback. Null on success, else why not. */
    public static String load(String path) {
        try {
            System.load(path);
            return null;
        } catch (UnsatisfiedLinkError | SecurityException e) {
            return e.toString();
        }
    }

    /**
     * A class loader over another jar of host classes, beside this one (it
     * does not see these classes). Its native callbacks are not bound.
     */
    public static ClassLoader openJar(String path) {
        try {
            URL url = new File(path).toURI().toURL();
            return new URLClassLoader(new URL[] {url}, ClassLoader.getPlatformClassLoader());
        } catch (java.net.MalformedURLException e) {
            return null;
        }
    }
}
