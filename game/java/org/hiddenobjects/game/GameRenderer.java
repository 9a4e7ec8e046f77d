package org.hiddenobjects.game;

/**
 * The host's GL renderer side of the game's native library. The host calls nativeInit each time its GL
 * surface has been created, with the surface size in pixels: the first call starts the game, later ones
 * restore what the lost surface held.
 */
public final class GameRenderer {
    private GameRenderer() {}

    public static native void nativeInit(int width, int height);
}
