#include "engine/backend/sdl/software_presentation.h"

namespace engine {

// The software frame is the frame's own pixels; the bars are the renderer's black.
void SoftwarePresentation::show(const Letterbox& box, const SDL_Rect& frame) {
  if (frame.w <= 0 || frame.h <= 0) return;
  const FrameView view{frame.w, frame.h, box.scale, box.offsetX - static_cast<float>(frame.x),
                       box.offsetY - static_cast<float>(frame.y)};
  frameTexture_.show(drawing_.render(view), frame);
}

}  // namespace engine
