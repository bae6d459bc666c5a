package org.sunquill.engine;

import org.sunquill.test.Calls;

public final class GlView {
    public static void multitouchon() {
        Calls.note("multitouchon");
    }

    public static void multitouchoff() {
        Calls.note("multitouchoff");
    }
}
