#include "game/native_entries.h"

#include <cassert>

#include "game/game_application.h"
#include "engine/engine.h"

namespace {
engine::Engine* installedEngine = nullptr;
// JNI_OnLoad runs before anything has made an engine.
void* rememberedVM = nullptr;
// Made once and never freed: the process ends with it. Kept here so that it stays reachable.
GameApplication* application = nullptr;

void startGame(engine::Engine& engine, int width, int height) {
  engine.sharedGLView().setFrameSize(static_cast<float>(width), static_cast<float>(height));
  application = new GameApplication(engine);
  engine.application()->run();
}

// The surface was re-created, so everything it held is gone; the scenes and their state are not.
void restoreGraphics(engine::Engine& engine) {
  engine.invalidateStateCache();
  engine.reloadDefaultShaders();
  engine.initPrimitiveDrawing();
  engine.textureCache().reloadAllTextures();
  engine.notifications().post("event_come_to_foreground");
  engine.director().setGLDefaultValues();
}
}  // namespace

void installGameEngine(engine::Engine* engine) {
  installedEngine = engine;
  if (installedEngine && rememberedVM) installedEngine->setJavaVM(rememberedVM);
}

engine::Engine* gameEngine() { return installedEngine; }

void rememberJavaVM(void* vm) {
  rememberedVM = vm;
  if (installedEngine) installedEngine->setJavaVM(vm);
}

void nativeInit(int width, int height) {
  assert(installedEngine && "install the game's engine before the first native-init");
  engine::Engine& engine = *installedEngine;
  // The application's launch hands the view to the director, so a view there means the game already runs.
  if (!engine.director().openGLView())
    startGame(engine, width, height);
  else
    restoreGraphics(engine);
}
