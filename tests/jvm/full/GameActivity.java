package org.sunquill.game;

import org.sunquill.test.Calls;

public final class GameActivity {
    private static final GameActivity instance = new GameActivity();

    public static GameActivity showMore() {
        return noted("showMore");
    }

    public static GameActivity hideMore() {
        return noted("hideMore");
    }

    public static GameActivity mainScreenTrue() {
        return noted("mainScreenTrue");
    }

    public static GameActivity mainScreenFalse() {
        return noted("mainScreenFalse");
    }

    public static GameActivity getInstance() {
        return noted("getInstance");
    }

    public static void call_multilang(String language) {
        Calls.note("call_multilang", language);
    }

    private static GameActivity noted(String method) {
        Calls.note(method);
        return instance;
    }
}
