#pragma once
// The game's application object: the host tells it when it has launched, and when it goes to the background
// and comes back. Constructing one registers it as its engine's application.

namespace engine {

class Engine;

class Application {
 public:
  explicit Application(Engine& engine);
  virtual ~Application();
  Application(const Application&) = delete;
  Application& operator=(const Application&) = delete;

  // Runs the application: calls applicationDidFinishLaunching. Returns 0 when it returned true.
  int run();

  virtual bool applicationDidFinishLaunching() = 0;
  virtual void applicationDidEnterBackground() = 0;
  virtual void applicationWillEnterForeground() = 0;

 protected:
  Engine& engine() const { return engine_; }

 private:
  Engine& engine_;
};

}  // namespace engine
