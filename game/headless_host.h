#pragma once
// The engine the JNI library runs the game on when its host installed none: the headless backend over the
// assets folder named by HO_ASSETS ("assets" when unset). Made on first use; lives until the process ends.

namespace engine {
class Engine;
}

engine::Engine& headlessHostEngine();
