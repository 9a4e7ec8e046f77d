#pragma once
// The software drawing (engine/backend/software, plain C++) as the SDL backend presents it: the frame drawn into
// the software drawing's frame buffer, then shown in the window as one streaming texture (sdl_frame_texture.h).
// The one place of the SDL backend that knows the software drawing.

#include <SDL.h>

#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/presented_drawing.h"
#include "engine/backend/sdl/sdl_frame_texture.h"
#include "engine/backend/software/software_drawing.h"

namespace engine {

class SoftwarePresentation final : public PresentedDrawing {
 public:
  // Shows frames through `renderer` (which must outlive this object) into `window`'s pixels.
  SoftwarePresentation(SDL_Renderer* renderer, SDL_Window* window, MessageSink messages)
      : frameTexture_(renderer, window, std::move(messages)), drawing_(frameTexture_.order()) {}

  KeptFrameDrawing& role() override { return drawing_; }
  bool inSoftware() const override { return true; }
  void show(const Letterbox& box, const SDL_Rect& frame) override;
  // Only the texture frames are shown through is gone: it is made again on the next show.
  void dropLostTextures() override { frameTexture_.drop(); }
  std::size_t liveTextures() const override { return drawing_.liveTextures(); }
  std::uint64_t texturesCreated() const override { return drawing_.texturesCreated(); }
  std::size_t lastRuns() const override { return drawing_.lastRuns(); }

 private:
  SdlFrameTexture frameTexture_;
  SoftwareDrawing drawing_;
};

}  // namespace engine
