package org.sunquill.game;

/** A class that is there, without the method that the library looks for in it. */
public final class AndroidJNI {
    public static native void isAdColonyAdAvailable();
}
