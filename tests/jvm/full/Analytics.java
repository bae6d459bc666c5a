package org.sunquill.engine;

import org.sunquill.test.Calls;

public final class Analytics {
    public static void setTrackerWithTrackingId(String id) {
        Calls.note("setTrackerWithTrackingId", "<id>");
    }

    public static void sendScreen(String name) {
        Calls.note("sendScreen", name);
    }
}
