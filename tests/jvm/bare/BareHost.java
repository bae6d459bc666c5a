package org.sunquill.test;

import static org.sunquill.test.Device.check;

import java.io.IOException;
import java.nio.file.Files;
import org.sunquill.game.AndroidJNI;

/** Plays the game as a host whose classes and methods are missing. */
public final class BareHost {
    public static void main(String[] arguments) throws IOException {
        try (var device = new Device(arguments[0])) {
            device.createSurface();
            device.play(2.5);
            device.back();
            device.goToLevelScreen();
            device.enterLevelOnCard();
            check(Files.exists(device.takeSnapshot()), "the level was reached and photographed");

            AndroidJNI.isAdColonyAdAvailable();
            check(device.settings().contains("\"isAdColonyAdAvailable\": true"), device.settings());
        }
    }
}
