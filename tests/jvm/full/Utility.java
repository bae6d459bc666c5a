package org.sunquill.engine;

import org.sunquill.test.Calls;

public final class Utility {
    public static String getCurrentLanguage() {
        Calls.note("getCurrentLanguage");
        return "fr";
    }

    public static void showMessageBox(String title, String text) {
        Calls.note("showMessageBox", title, text);
    }
}
