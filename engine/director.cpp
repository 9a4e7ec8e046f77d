#include "engine/director.h"

#include <algorithm>
#include <cassert>

#include "engine/engine.h"
#include "engine/scene.h"

namespace engine {

Director::Director(Engine& engine) : engine_(engine) {}

// Scenes go before the dispatcher's claims on their menus.
Director::~Director() {
  assert(!inFrame_ && "the director is destroyed by code its own frame runs");
  dispatcher_.reset();
  incoming_.reset();
  pending_.reset();
  running_.reset();
}

void Director::setGLDefaultValues() { ++engine_.graphicsResets().defaultsRestored; }

void Director::runWithScene(std::unique_ptr<Scene> scene) {
  assert(scene);
  if (inFrame_) {
    replaceScene(std::move(scene));
    return;
  }
  running_ = std::move(scene);
  dispatcher_.reset();
  announceRunningScene();
}

void Director::replaceScene(std::unique_ptr<Scene> scene, float fadeSeconds) {
  if (ended_ || endRequested_ || !scene) return;
  pending_ = std::move(scene);  // a second request before the next frame wins; the first scene never ran
  pendingFade_ = fadeSeconds;
  hasPending_ = true;
}

void Director::pause() {
  if (paused_) return;
  paused_ = true;
  engine_.trace().event("director pause");
}

void Director::resume() {
  if (!paused_) return;
  paused_ = false;
  engine_.trace().event("director resume");
}

void Director::end() {
  if (endRequested_ || ended_) return;
  endRequested_ = true;
  engine_.trace().event("director end");
}

Size Director::winSize() const { return glView_ ? glView_->frameSize() : Size{}; }

Vec2 Director::convertToGL(Vec2 viewPoint) const { return {viewPoint.x, winSize().height - viewPoint.y}; }

Vec2 Director::convertToView(Vec2 windowPoint) const { return {windowPoint.x, winSize().height - windowPoint.y}; }

void Director::announceRunningScene() {
  if (running_ && engine_.trace().enabled())
    engine_.trace().event("scene %.*s", static_cast<int>(running_->className().size()), running_->className().data());
}

double Director::secondsUntilIncomingShows() const {
  if (hasPending_) return pendingFade_ > 0 && running_ ? pendingFade_ * 0.5 : 0;
  if (incoming_) return std::max(0.0, fadeDuration_ * 0.5 - fadeElapsed_);
  return 0;
}

void Director::applyPendingChange() {
  if (endRequested_) {
    dispatcher_.reset();
    incoming_.reset();
    pending_.reset();
    running_.reset();
    hasPending_ = false;
    ended_ = true;
    return;
  }
  const bool fadeOver = incoming_ && fadeElapsed_ >= fadeDuration_;
  // A new request during a fade cuts the fade short: the incoming scene takes over at once.
  if (incoming_ && (fadeOver || hasPending_)) {
    running_ = std::move(incoming_);
    dispatcher_.reset();
    engine_.textureCache().removeUnusedTextures();
    announceRunningScene();
  }
  if (!hasPending_) return;
  hasPending_ = false;
  if (pendingFade_ > 0 && running_) {
    incoming_ = std::move(pending_);
    fadeDuration_ = pendingFade_;
    fadeElapsed_ = 0;
    dispatcher_.reset();
    engine_.trace().event("transition fade %.1f", static_cast<double>(fadeDuration_));
  } else {
    running_ = std::move(pending_);
    dispatcher_.reset();
    engine_.textureCache().removeUnusedTextures();
    announceRunningScene();
  }
}

void Director::deliverInput() {
  engine_.input().takeAll(inputEvents_);
  // Nothing reaches either scene while one fades into the other.
  if (incoming_ || !running_) return;
  for (const InputEvent& event : inputEvents_) dispatcher_.dispatch(*running_, event);
  dispatcher_.afterInput(*running_, frameDt_);
}

namespace {
void collectNodes(Node& node, std::vector<Node*>& out) {
  out.push_back(&node);
  for (const auto& child : node.children()) collectNodes(*child, out);
}
}  // namespace

void Director::update(double dt) {
  // Nodes added while this frame runs wait for the next one, as do their actions and calls.
  walk_.clear();
  if (running_) collectNodes(*running_, walk_);
  if (incoming_) collectNodes(*incoming_, walk_);
  [[maybe_unused]] const Scene* running = running_.get();
  [[maybe_unused]] const Scene* incoming = incoming_.get();
  for (Node* node : walk_) node->advanceActions(dt, frameNumber_);
  for (Node* node : walk_) node->update(static_cast<float>(dt));
  for (Node* node : walk_) node->advanceScheduledCalls(dt, frameNumber_);
  // The walk holds plain pointers into both trees: their scenes must not have changed under it.
  assert(running_.get() == running && incoming_.get() == incoming);
  if (incoming_) fadeElapsed_ += dt;
}

// To black over the first half of a fade with the old scene, back from black over the second with the new one.
Director::Shown Director::shown() const {
  if (!incoming_) return {running_.get(), 0};
  const double half = fadeDuration_ * 0.5;
  if (fadeElapsed_ < half) return {running_.get(), std::clamp(static_cast<float>(fadeElapsed_ / half), 0.0f, 1.0f)};
  return {incoming_.get(), std::clamp(static_cast<float>(1.0 - (fadeElapsed_ - half) / half), 0.0f, 1.0f)};
}

void Director::draw() {
  queue_.clear();
  const Size frameSize = winSize();
  const auto [shownScene, black] = shown();
  if (shownScene) shownScene->visit(queue_, Affine{});
  if (black > 0)
    queue_.addQuad(0, Blend::Normal, Affine{}, frameSize, {0, 0, 0, static_cast<std::uint8_t>(black * 255.0f + 0.5f)});
  DrawingBackend& backend = engine_.backend().drawing;
  backend.beginFrame(frameSize);
  queue_.submit(backend);
  backend.endFrame();
}

void Director::frame(double dt) {
  assert(!inFrame_ && "a frame is run from inside a frame");
  if (ended_) return;
  ++frameNumber_;
  applyPendingChange();
  if (ended_) return;
  inFrame_ = true;
  frameDt_ = dt;
  deliverInput();
  if (!paused_) update(dt);
  engine_.textureCache().prepareFrame(shown().scene);
  draw();
  inFrame_ = false;
  time_ += dt;
}

}  // namespace engine
