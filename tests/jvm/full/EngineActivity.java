package org.sunquill.engine;

import org.sunquill.test.Calls;

public final class EngineActivity {
    public static void showInterstitialAd() {
        Calls.note("showInterstitialAd");
    }
}
