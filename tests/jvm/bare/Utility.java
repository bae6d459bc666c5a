package org.sunquill.engine;

/** The only method of this host, and it throws. */
public final class Utility {
    public static String getCurrentLanguage() {
        throw new IllegalStateException("no language");
    }
}
