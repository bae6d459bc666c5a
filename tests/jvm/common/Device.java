package org.sunquill.test;

import java.io.IOException;
import java.nio.file.Files;
import java.nio.file.Path;
import org.sunquill.engine.Renderer;

/** A phone with the game on it and a child in front of it. Places are in design pixels. */
final class Device implements AutoCloseable {
    // Not the design's shape, so that the stretching is tested too.
    static final int WIDTH = 640;
    static final int HEIGHT = 360;
    private static final double FRAME_SECONDS = 0.05;

    final Path writableFolder = Files.createTempDirectory("sunquill-");
    private long nanoseconds;

    Device(String assetFolder) throws IOException {
        System.loadLibrary("sunquill");
        Renderer.nativeSetFolders(assetFolder, writableFolder.toString());
    }

    static void check(boolean holds, String what) {
        if (!holds) throw new AssertionError(what);
    }

    static boolean isBlack(int pixel) {
        return (pixel & 0xFFFFFF) == 0;
    }

    static float surfaceX(float x) {
        return x * WIDTH / 1024;
    }

    static float surfaceY(float y) {
        return HEIGHT - y * HEIGHT / 768;
    }

    /** The first surface launches the game; a later one takes the place of a lost one. */
    void createSurface() {
        Probe.destroyContext();
        check(Probe.createContext(), "there is an offscreen GL context");
        Renderer.nativeInit(WIDTH, HEIGHT);
    }

    void frame() {
        nanoseconds += Math.round(FRAME_SECONDS * 1e9);
        Renderer.nativeRender(nanoseconds);
    }

    void play(double seconds) {
        for (long left = Math.round(seconds / FRAME_SECONDS); left > 0; --left) frame();
    }

    int[] picture() {
        frame();
        return Probe.readPixels(WIDTH, HEIGHT);
    }

    void tap(float x, float y) {
        Renderer.nativeTouchDown(0, surfaceX(x), surfaceY(y));
        frame();
        Renderer.nativeTouchUp(0, surfaceX(x), surfaceY(y));
        frame();
    }

    void back() {
        Renderer.nativeBackKey();
        frame();
    }

    /** From a main screen that has settled. */
    void goToLevelScreen() {
        tap(552, 334);
        play(5);
    }

    void enterLevelOnCard() {
        tap(503, 390);
        play(4);
    }

    /** Opens the settings panel and takes a snapshot. Gives where that should be. */
    Path takeSnapshot() {
        tap(50, 718);
        play(2.2);
        tap(402, 718);
        return writableFolder.resolve("Image_Save.png");
    }

    String settings() throws IOException {
        return Files.readString(writableFolder.resolve("settings.json"));
    }

    @Override
    public void close() throws IOException {
        Probe.destroyContext();
        try (var files = Files.list(writableFolder)) {
            for (Path file : files.toList()) Files.delete(file);
        }
        Files.delete(writableFolder);
    }
}
