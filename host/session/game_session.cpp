/*
 * Hands each input to the observers in the order they were added, then to the engine. Touches,
 * view requests and the back key are pushed to the engine's input, while background and foreground
 * changes call the application directly. Only step() asks the director for a frame.
 */
#include "host/session/game_session.h"

#include "game/native_entries.h"
#include "engine/application.h"

namespace host {

GameSession::GameSession(engine::Engine& engine, int frameWidth, int frameHeight)
    : engine_(engine), width_(frameWidth), height_(frameHeight) {}

void GameSession::start() {
  // nativeInit is given only the size, so the engine has to be installed before it.
  installGameEngine(&engine_);
  nativeInit(width_, height_);
}

engine::Size GameSession::frameSize() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }

void GameSession::touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint, engine::TouchSource source) {
  for (InputObserver* o : observers_) {
    if (source == engine::TouchSource::TouchScreen)
      o->screenTouch(phase, id, viewPoint);
    else
      o->touch(phase, id, viewPoint);
  }
  engine_.input().pushTouch(phase, id, viewPoint, source);
}

void GameSession::requestView(const engine::ViewRequest& request) {
  for (InputObserver* o : observers_) o->view(request);
  engine_.input().pushViewRequest(request);
}

void GameSession::back() {
  for (InputObserver* o : observers_) o->back();
  engine_.input().pushBackKey();
}

void GameSession::enterBackground() {
  // Without an application the flag stays as it was, so a later call can still take effect.
  if (inBackground_ || !engine_.application()) return;
  inBackground_ = true;
  for (InputObserver* o : observers_) o->background();
  engine_.application()->applicationDidEnterBackground();
}

void GameSession::enterForeground() {
  if (!inBackground_ || !engine_.application()) return;
  inBackground_ = false;
  for (InputObserver* o : observers_) o->foreground();
  engine_.application()->applicationWillEnterForeground();
}

void GameSession::recreateSurface() {
  for (InputObserver* o : observers_) o->surface();
  // Must precede nativeInit, or it would drop the textures just made again.
  if (loseSurface_) loseSurface_();
  nativeInit(width_, height_);
}

void GameSession::step() { engine_.director().frame(kStep); }

}  // namespace host
