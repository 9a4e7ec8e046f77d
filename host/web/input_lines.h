#pragma once
// Prints every input the session passes on as a line on standard output ("input touch began 0 512.0 384.0",
// view points), so that a browser test sees what the page made of its pointer, key and page events.

#include "host/session/game_session.h"

namespace host {

class InputLines final : public InputObserver {
 public:
  void touch(engine::TouchPhase phase, int id, engine::Vec2 viewPoint) override;
  void back() override;
  void background() override;
  void foreground() override;
  void surface() override;
};

}  // namespace host
