package org.sunquill.test;

/** An offscreen GL context, and a look into the VM. */
final class Probe {
    static {
        System.loadLibrary("sunquill_probe");
    }

    static native boolean createContext();

    static native void destroyContext();

    /** The surface, from its bottom row up. */
    static native int[] readPixels(int width, int height);

    /** Starts keeping what is written to standard error. */
    static native void listenToLog();

    /** What was written to standard error since {@link #listenToLog}, which is then passed on. */
    static native byte[] heardLog();

    /** The library's UTF-8 for a Java string. */
    static native byte[] utf8(String text);

    /** How many JNI local references this thread holds just now. */
    static int localReferences() {
        return localReferences(Thread.currentThread().getId());
    }

    private static native int localReferences(long thread);
}
