package org.sunquill.game;

import org.sunquill.test.Calls;

public final class AndroidJNI {
    public static native void isAdColonyAdAvailable();

    public static native void AdColonyVideoShown();

    public static native void saveShareCallback();

    public static native void ScaleMyView(String percent);

    public static void SaveImageAndroidJNI(String fileName) {
        Calls.note("SaveImageAndroidJNI", fileName);
    }
}
