package org.sunquill.test;

import java.util.ArrayList;
import java.util.Collections;
import java.util.List;

/** What the library has asked of the host. */
public final class Calls {
    private static final List<String> received = new ArrayList<>();
    private static final List<String> leaks = new ArrayList<>();
    private static final int idleReferences = Probe.localReferences();

    /** Called from within the library, which should hold no more than the class and arguments. */
    public static void note(String method, String... arguments) {
        String call = (method + " " + String.join(" ", arguments)).trim();
        received.add(call);
        int held = Probe.localReferences() - idleReferences;
        if (held != 1 + arguments.length) leaks.add(held + " local references in " + call);
    }

    /** Checks that these came in this order since the last check, perhaps with others between. */
    static void expect(String... calls) {
        var rest = Collections.unmodifiableList(received);
        for (String call : calls) {
            int index = rest.indexOf(call);
            Device.check(index >= 0, "expected " + call + " in its turn, among " + received);
            rest = rest.subList(index + 1, rest.size());
        }
        forget();
    }

    static void expectNo(String start) {
        Device.check(received.stream().noneMatch(call -> call.startsWith(start)),
                "expected no " + start + " among " + received);
        forget();
    }

    private static void forget() {
        Device.check(leaks.isEmpty(), leaks.toString());
        received.clear();
    }
}
