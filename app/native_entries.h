#pragma once
// The entries the host calls: the library-load hook and the renderer's native-init, here as plain functions
// that the JNI exports and the desktop program share.

namespace engine {
class Engine;
}

// The engine the native entries run the game on. The desktop program installs its own before the first
// native-init call; without one, the first native-init call makes a headless engine over the generated assets.
void installGameEngine(engine::Engine* engine);
engine::Engine* gameEngine();

// The renderer's native-init: the first call (no GL view yet) sets the view's frame size, creates the
// application object and runs it; a later call restores the drawing resources and posts
// "event_come_to_foreground", changing nothing else.
void nativeInit(int width, int height);
