#pragma once
// The running scene as JSON, for scripts and tests: the director's state, the two globals, the screen's own
// state fields and the whole node tree with where each node is on the window.

#include <nlohmann/json.hpp>

namespace engine {
class Engine;
}

namespace host {

// {t, scene, paused, globals{MUSIC, HINTS}, state{...}, nodes[...]}; scene is null (and nodes empty) when no
// scene runs. Numbers are the shortest decimals that give back the engine's floats, so a dump reads cleanly and
// is the same on every run.
nlohmann::ordered_json dumpScene(const engine::Engine& engine);

}  // namespace host
