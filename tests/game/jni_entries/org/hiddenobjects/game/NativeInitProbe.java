package org.hiddenobjects.game;

/** Test-only view into the game the native library runs (libhiddenobjects_jni_probe). */
final class NativeInitProbe {
    private NativeInitProbe() {}

    static native boolean engineInstalled();
    static native boolean engineHasThisVM();
    static native int loadHookVersion();
    static native long application();
    static native long runningScene();
    static native String runningSceneClass();
    static native int menuMusicStarts();
    static native float[] viewFrameSize();
    static native int[] graphicsResets();
    static native long texturesCreated();
    static native long picturesCached();
    static native void countForegroundNotifications();
    static native int foregroundNotifications();
}
