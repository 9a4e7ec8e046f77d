/*
 * Keeps an application registered with its engine for its lifetime and turns the launch result
 * into an exit code.
 */
#include "engine/application.h"

#include "engine/engine.h"

namespace engine {

Application::Application(Engine& engine) : engine_(engine) { engine_.setApplication(this); }

Application::~Application() {
  // Another application may have registered since; its registration must stay.
  if (engine_.application() == this) engine_.setApplication(nullptr);
}

int Application::run() { return applicationDidFinishLaunching() ? 0 : 1; }

}  // namespace engine
