#pragma once
// A drawing the SDL backend presents: the drawing role the engine draws with, which keeps the last finished frame
// (kept_frame.h), and the way that frame reaches the window when the host presents. There are two: SDL's renderer
// drawing the quads itself (sdl_drawing.h), and the software drawing shown as one picture (software_presentation.h).

#include <cstddef>
#include <cstdint>

#include "engine/backend/kept_frame.h"
#include "engine/backend/letterbox.h"

struct SDL_Rect;

namespace engine {

class PresentedDrawing {
 public:
  virtual ~PresentedDrawing() = default;

  // The drawing role to give the engine.
  virtual KeptFrameDrawing& role() = 0;
  const KeptFrameDrawing& role() const { return const_cast<PresentedDrawing*>(this)->role(); }
  // True when frames are drawn in software.
  virtual bool inSoftware() const = 0;

  // Draws the last finished frame into the renderer as `box` places it, within `frame` (the frame's pixels; the
  // bars around it stay as they are). Runs of a texture no longer alive, or lost, are left out.
  virtual void show(const Letterbox& box, const SDL_Rect& frame) = 0;
  // The render device was reset: what of this drawing lived in it is made again, or draws nothing until the
  // engine makes it again.
  virtual void dropLostTextures() = 0;

  // Textures alive now (lost ones included), and ever made.
  virtual std::size_t liveTextures() const = 0;
  virtual std::uint64_t texturesCreated() const = 0;
  // Runs of quads the last show() drew.
  virtual std::size_t lastRuns() const = 0;
};

}  // namespace engine
