package org.sunquill.test;

import static org.sunquill.test.Device.check;
import static org.sunquill.test.Device.surfaceX;
import static org.sunquill.test.Device.surfaceY;

import java.io.IOException;
import java.io.RandomAccessFile;
import java.nio.charset.StandardCharsets;
import java.nio.file.Files;
import java.nio.file.Path;
import java.nio.file.attribute.FileTime;
import java.time.Instant;
import java.util.Arrays;
import java.util.List;
import java.util.regex.Pattern;
import javax.imageio.ImageIO;
import org.sunquill.engine.Renderer;
import org.sunquill.game.AndroidJNI;

/** Plays the game as a host with every method. An exception left pending would end it. */
public final class FullHost {
    private static final List<String> LATER_LEVELS =
            List.of("phase_2", "Phase3", "Phase4", "phase5", "Phase_6", "Phase7", "Phase8");

    private final Device device;

    private FullHost(Device device) {
        this.device = device;
    }

    public static void main(String[] arguments) throws IOException {
        writeTextAsJavaDoes();
        refuseWithoutFolders(Path.of(arguments[0]));
        try (var device = new Device(arguments[0])) {
            var host = new FullHost(device);
            host.speakTooEarly();
            host.launch();
            host.touchWithoutTapping();
            host.enterFirstLevel();
            host.takeSnapshot();
            host.visitEveryLevel();
            host.reportAdvertisements();
            host.squashForBanner();
            host.leave();
        }
    }

    /** Paths must reach the library as Java would write them, surrogates without a pair too. */
    private static void writeTextAsJavaDoes() {
        String[] texts = {"", "hotel", "w\uD83D\uDE00x\uDC00y", "ab\uD83D", "a\uD83Db", "\uDC00\uD83D",
            "\uDE00\uD83D\uDE00\uD83D", "caf\u00E9 \u0645 \u6D77"};
        for (String text : texts) {
            check(Arrays.equals(Probe.utf8(text), text.getBytes(StandardCharsets.UTF_8)),
                    "the bytes that Java writes for " + text);
        }
        check(Arrays.equals(Probe.utf8("w\uD83D\uDE00x\uDC00y"),
                      "w\uD83D\uDE00x?y".getBytes(StandardCharsets.UTF_8)),
                "the lone surrogate is replaced and what follows it kept");
    }

    /** Without the pack and a place to write, a surface launches nothing, and nothing else breaks. */
    private static void refuseWithoutFolders(Path pack) throws IOException {
        System.loadLibrary("sunquill");
        Path empty = Files.createTempDirectory("sunquill-empty-");
        Path half = Files.createTempDirectory("sunquill-half-");
        String firstMissing = copyHalfPack(pack, half);
        Path huge = Files.createTempDirectory("sunquill-huge-");
        try (var mark = new RandomAccessFile(huge.resolve("sunquill.pack").toFile(), "rw")) {
            mark.setLength(64L << 30);
        }
        Path beyond = Files.createTempDirectory("sunquill-beyond-");
        String outside = "../" + half.getFileName() + "/sunquill.pack";
        Files.writeString(beyond.resolve("sunquill.pack"), "Sunquill's pictures, sounds, skeletons"
                + " and texts, baked: 1 files, each named below.\n" + outside + "\n");
        check(Probe.createContext(), "there is an offscreen GL context");
        String noFolders = "nativeSetFolders must first name the pack and a writable folder";
        String nul = "nativeSetFolders was given a folder whose name holds U+0000: ";
        String relative = "nativeSetFolders must name absolute folders, not ";
        refuseSurface(noFolders);
        String[][] cases = {{null, null, noFolders}, {pack.toString(), null, noFolders},
            {null, empty.toString(), noFolders},
            {empty.toString(), empty.toString(), empty + " is not a baked Sunquill pack"},
            {pack.getParent().toString(), empty.toString(), "is not a baked Sunquill pack"},
            {half.toString(), empty.toString(), half + " is not a whole Sunquill pack, as it lacks "
                    + firstMissing + ": "},
            {empty + "/\u001b[31mred\nsecond", empty.toString(),
                "there is no folder at " + empty + "/\\x1b[31mred\\x0asecond"},
            {empty + "/andr\u00e9 \\", empty.toString(),
                "there is no folder at " + empty + "/andr\u00e9 \\\\"},
            {huge.toString(), empty.toString(),
                huge + " cannot be played, as its sunquill.pack is too large (68719476736 bytes)"},
            {beyond.toString(), empty.toString(), beyond + " is not a whole Sunquill pack, as its "
                    + "sunquill.pack lists " + outside + ", which is no file of its own folder"},
            {pack + "\u0000/../", empty.toString(), nul + pack + "\\x00/../"},
            {"pack", empty.toString(), relative + "pack"},
            {pack.toString(), ".", relative + "."},
            {pack.toString(), empty + "/b\u0000c", nul + empty + "/b\\x00c"}};
        for (String[] pair : cases) {
            Renderer.nativeSetFolders(pair[0], pair[1]);
            refuseSurface(pair[2]);
        }
        for (long frame = 1; frame <= 10; ++frame) Renderer.nativeRender(frame * 50_000_000L);
        Renderer.nativeTouchDown(0, 10, 10);
        Renderer.nativeTouchUp(0, 10, 10);
        Renderer.nativeBackKey();
        AndroidJNI.ScaleMyView("89");
        Renderer.nativeRender(600_000_000L);
        Calls.expectNo("");
        try (var written = Files.list(empty)) {
            check(written.findAny().isEmpty(), "nothing is written");
        }
        Files.delete(empty);
        try (var copied = Files.list(half)) {
            for (Path file : copied.toList()) Files.delete(file);
        }
        Files.delete(half);
        for (Path folder : List.of(huge, beyond)) {
            Files.delete(folder.resolve("sunquill.pack"));
            Files.delete(folder);
        }
        Probe.destroyContext();
    }

    /** Fills the folder as a copy that stopped early would. Gives the first file that it lacks. */
    private static String copyHalfPack(Path pack, Path copy) throws IOException {
        List<String> mark = Files.readAllLines(pack.resolve("sunquill.pack"));
        Files.copy(pack.resolve("sunquill.pack"), copy.resolve("sunquill.pack"));
        Files.copy(pack.resolve(mark.get(1)), copy.resolve(mark.get(1)));
        return mark.get(2);
    }

    /** A new surface is refused in one line of text that gives the reason. */
    private static void refuseSurface(String reason) {
        Probe.listenToLog();
        Renderer.nativeInit(Device.WIDTH, Device.HEIGHT);
        String heard = new String(Probe.heardLog(), StandardCharsets.UTF_8);
        String text = "[^\\p{Cntrl}\\x{80}-\\x{9F}\\x{FFFD}]*";  // no control, and all UTF-8
        check(heard.matches("E/sunquill: nativeInit cannot launch the game: " + text + "\n")
                        && heard.contains(reason),
                "refused, as " + reason + ": " + heard);
    }

    private void speakTooEarly() {
        device.tap(552, 334);
        device.back();
        Renderer.nativePause();
        Renderer.nativeResume();
        AndroidJNI.isAdColonyAdAvailable();
        AndroidJNI.ScaleMyView("89");
        Calls.expectNo("");
    }

    /** A draft that a killed write left goes at the launch; another player's fresh one stays. */
    private void launch() throws IOException {
        Path left = device.writableFolder.resolve("Image_Save.png.0123abcd.part");
        Path fresh = device.writableFolder.resolve("settings.json.89abcdef.part");
        Files.writeString(left, "half of it");
        Files.setLastModifiedTime(left, FileTime.from(Instant.now().minusSeconds(120)));
        Files.writeString(fresh, "being written");
        device.createSurface();
        check(!Files.exists(left) && Files.exists(fresh), "only the left draft is removed");
        Files.delete(fresh);
        Calls.expect("setTrackerWithTrackingId <id>", "getCurrentLanguage", "call_multilang 19",
                "hideMore");
        device.play(2.5);
        Calls.expect("call_multilang 1", "sendScreen sunquill_Main_Screen", "showMore",
                "mainScreenTrue");
        loseContext();
    }

    private void touchWithoutTapping() {
        Renderer.nativeTouchDown(3, surfaceX(552), surfaceY(334));
        Renderer.nativeTouchCancel(3);
        Renderer.nativeTouchUp(3, surfaceX(552), surfaceY(334));
        Renderer.nativeTouchDown(4, surfaceX(552), surfaceY(334));
        Renderer.nativeTouchMove(4, surfaceX(300), surfaceY(334));
        Renderer.nativeTouchUp(4, surfaceX(300), surfaceY(334));
        device.play(1);
        Calls.expectNo("sendScreen");
    }

    private void enterFirstLevel() {
        device.goToLevelScreen();
        Calls.expect("hideMore", "sendScreen sunquill_LevelScreen", "showMore", "mainScreenFalse",
                "showInterstitialAd");
        device.enterLevelOnCard();
        Calls.expect("hideMore", "sendScreen sunquill_Phase1");
        loseContext();
    }

    private void takeSnapshot() throws IOException {
        var picture = ImageIO.read(device.takeSnapshot().toFile());
        Calls.expect("SaveImageAndroidJNI Image_Save.png");
        check(picture.getWidth() == 1024 && picture.getHeight() == 768, "a full-size snapshot");
        AndroidJNI.saveShareCallback();
    }

    private void visitEveryLevel() {
        for (String level : LATER_LEVELS) {
            device.tap(975, 716);
            device.play(3.5);
            Calls.expect("sendScreen sunquill_" + level);
            loseContext();
        }
    }

    private void reportAdvertisements() throws IOException {
        AndroidJNI.isAdColonyAdAvailable();
        Calls.expect("showMessageBox AdColony ad Available AdColony ad Available");
        check(device.settings().contains("\"isAdColonyAdAvailable\": true"), device.settings());
        AndroidJNI.AdColonyVideoShown();
        Calls.expect("showMessageBox AdColony Video Compelte AdColony Video Compelte");
        check(device.settings().contains("\"isAdColonyAdAvailable\": false"), device.settings());
    }

    private void squashForBanner() throws IOException {
        device.back();
        device.play(2.5);
        Calls.expect("sendScreen sunquill_LevelScreen");

        for (String nonsense : new String[] {null, "", "tall", "99999999999", "-100", "-1", "1000",
                     "2147483647"}) {
            AndroidJNI.ScaleMyView(nonsense);
        }
        device.play(0.6);
        check(!isBottomRowBlack() && !isTopRowBlack(), "nonsense squashes nothing");
        check(scaleRatio() == 1, device.settings());

        squash("89", 0.91f);
        check(isBottomRowBlack() && !isTopRowBlack(), "there is room for a banner");
        squash("0", 0.02f);
        check(isBottomRowBlack() && !isTopRowBlack(), "a sliver is left at the top");
        squash("100", 1.02f);
        check(!isBottomRowBlack() && !isTopRowBlack(), "the whole height is used");
    }

    private void squash(String percent, float ratio) throws IOException {
        AndroidJNI.ScaleMyView(percent);
        device.play(0.6);
        check(scaleRatio() == ratio, device.settings());
    }

    private float scaleRatio() throws IOException {
        var stored = Pattern.compile("\"Scale_Ratio\": ([-0-9.eE]+)").matcher(device.settings());
        check(stored.find(), device.settings());
        return Float.parseFloat(stored.group(1));
    }

    private void leave() {
        device.back();
        device.play(2.5);
        device.back();
        Calls.expect("sendScreen sunquill_Main_Screen", "getInstance");
    }

    /** Goes to the background, loses the GL context there, and comes back to the same picture. */
    private void loseContext() {
        Renderer.nativePause();
        int[] before = device.picture();
        check(Arrays.stream(before).anyMatch(pixel -> pixel != before[0]), "something is drawn");
        device.createSurface();
        check(Arrays.equals(device.picture(), before), "the same picture in the new context");
        Renderer.nativeResume();
        Calls.expectNo("setTrackerWithTrackingId");
    }

    private boolean isBottomRowBlack() {
        return Arrays.stream(device.picture(), 0, Device.WIDTH).allMatch(Device::isBlack);
    }

    private boolean isTopRowBlack() {
        int[] picture = device.picture();
        return Arrays.stream(picture, picture.length - Device.WIDTH, picture.length)
                .allMatch(Device::isBlack);
    }
}
