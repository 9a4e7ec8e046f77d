#pragma once
// The entries the host calls: the library-load hook and the renderer's native-init, here as plain functions
// that the JNI exports and the desktop program share.

namespace engine {
class Engine;
}

// The engine the native entries run the game on; it must outlive the game. The desktop program installs its
// own before the first native-init call; the JNI library installs a headless one when none was installed.
// A virtual machine remembered earlier is handed to it.
void installGameEngine(engine::Engine* engine);
// The installed engine; null before one is installed.
engine::Engine* gameEngine();

// The library-load hook's work: the virtual machine (a JavaVM*) goes to the engine's platform bridge, now or,
// when no engine is installed yet, as soon as one is.
void rememberJavaVM(void* vm);

// The renderer's native-init: the first call (no GL view yet) sets the view's frame size, creates the
// application object and runs it; a later call restores the drawing resources and posts
// "event_come_to_foreground", changing nothing else. An engine must be installed.
void nativeInit(int width, int height);
