package org.hiddenobjects.game;

import java.util.Arrays;

/**
 * Loads the game's native library into a real JVM, as the host does, and calls the renderer's native-init
 * twice: the first call must start the game on the main menu, the second (a re-created surface) must only
 * restore the drawing resources and announce the return to the foreground.
 */
public final class NativeInitCheck {
    private static int failures = 0;

    private static void check(boolean ok, String what) {
        System.out.println((ok ? "ok   " : "FAIL ") + what);
        if (!ok) failures++;
    }

    public static void main(String[] args) {
        System.loadLibrary("hiddenobjects_jni");
        System.loadLibrary("hiddenobjects_jni_probe");
        check(!NativeInitProbe.engineInstalled(), "no engine before the first native-init");

        GameRenderer.nativeInit(1280, 720);
        check(NativeInitProbe.engineInstalled(), "the first native-init made the engine");
        check(NativeInitProbe.engineHasThisVM(), "JNI_OnLoad handed this VM to the engine");
        check(NativeInitProbe.loadHookVersion() == 0x10004,
                "JNI_OnLoad asks for JNI 1.4: 0x" + Integer.toHexString(NativeInitProbe.loadHookVersion()));
        final long application = NativeInitProbe.application();
        check(application != 0, "the first native-init created the application object");
        check("HelloWorld".equals(NativeInitProbe.runningSceneClass()),
                "the main menu runs: " + NativeInitProbe.runningSceneClass());
        final long menu = NativeInitProbe.runningScene();
        check(NativeInitProbe.menuMusicStarts() == 1, "the main menu was built once");
        check(Arrays.equals(NativeInitProbe.viewFrameSize(), new float[] {1280, 720}),
                "the view's frame is the surface: " + Arrays.toString(NativeInitProbe.viewFrameSize()));
        check(Arrays.equals(NativeInitProbe.graphicsResets(), new int[] {0, 0, 0, 0}),
                "nothing was reset on the first call: " + Arrays.toString(NativeInitProbe.graphicsResets()));
        final long texturesBefore = NativeInitProbe.texturesCreated();
        final long pictures = NativeInitProbe.picturesCached();
        check(pictures > 0, "the main menu loaded its pictures");

        NativeInitProbe.countForegroundNotifications();
        GameRenderer.nativeInit(800, 480);
        check(Arrays.equals(NativeInitProbe.viewFrameSize(), new float[] {1280, 720}),
                "a later call keeps the view's frame: " + Arrays.toString(NativeInitProbe.viewFrameSize()));
        check(NativeInitProbe.application() == application, "no second application object");
        check(NativeInitProbe.runningScene() == menu, "the same main menu scene still runs");
        check(NativeInitProbe.menuMusicStarts() == 1, "no second main menu was built");
        check(Arrays.equals(NativeInitProbe.graphicsResets(), new int[] {1, 1, 1, 1}),
                "state cache, shaders, primitives and GL defaults were reset once: "
                        + Arrays.toString(NativeInitProbe.graphicsResets()));
        check(NativeInitProbe.texturesCreated() == texturesBefore + pictures,
                "every cached picture was uploaded again");
        check(NativeInitProbe.foregroundNotifications() == 1, "\"event_come_to_foreground\" was posted once");

        System.exit(failures == 0 ? 0 : 1);
    }
}
