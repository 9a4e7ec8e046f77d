#pragma once
// The drawing surface the host made: its frame size in points is the game's window size.

#include "engine/geometry.h"

namespace engine {

class GLView {
 public:
  Size frameSize() const { return frameSize_; }
  void setFrameSize(float width, float height) { frameSize_ = {width, height}; }

 private:
  Size frameSize_;
};

}  // namespace engine
