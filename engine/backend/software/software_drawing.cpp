/*
 * Draws the kept runs of quads into one frame buffer, in order, over cleared pixels. Pictures are
 * converted to the buffer's channel order once, at creation, and a run finds its picture by id at
 * each render. Corners go from frame points to buffer pixels, then to drawQuad, which clips and
 * blends.
 */
#include "engine/backend/software/software_drawing.h"

#include <cstring>

#include "engine/backend/software/quad_drawing.h"
#include "engine/backend/whole_pixels.h"

namespace engine {

TextureId SoftwareDrawing::createTexture(const Image& image) {
  SoftwarePicture picture = SoftwarePicture::from(image, frame_.order);
  if (picture.width == 0) return 0;
  // Ids count up from 1, because 0 means a failed creation here and an untextured run in render().
  const TextureId id = nextId_++;
  pictures_.emplace(id, std::move(picture));
  ++created_;
  return id;
}

void SoftwareDrawing::destroyTexture(TextureId texture) { pictures_.erase(texture); }

const FrameBuffer& SoftwareDrawing::render(const FrameView& view) {
  frame_.resize(view.width, view.height);
  std::memset(frame_.pixels.data(), 0, frame_.pixels.size() * sizeof frame_.pixels[0]);  // black
  lastRuns_ = 0;
  const float frameHeight = framePoints().height;
  const bool bgra = frame_.order == ChannelOrder::Bgra;
  for (const KeptRun& run : keptRuns()) {
    QuadPaint paint{.blend = run.blend};
    if (run.texture != 0) {
      const auto found = pictures_.find(run.texture);
      if (found == pictures_.end()) continue;
      paint.picture = &found->second;
    }
    for (std::size_t q = 0; q + 4 <= run.vertices.size(); q += 4) {
      const Vertex* quad = &run.vertices[q];
      Vec2 pixels[4];
      // The y axis flips: with frame height 600, scale 2 and offsetY 10, a vertex at y 590 lands
      // at 10 + 10 * 2 = 30.
      for (std::size_t i = 0; i < 4; ++i)
        pixels[i] = {view.offsetX + quad[i].x * view.scale, view.offsetY + (frameHeight - quad[i].y) * view.scale};
      const Vec2 move = paint.picture
                            ? wholePixelMove(pixels, quad, paint.picture->width, paint.picture->height).value_or(Vec2{})
                            : Vec2{};
      PixelCorner corners[4];
      for (std::size_t i = 0; i < 4; ++i)
        corners[i] = {pixels[i].x + move.x, pixels[i].y + move.y, quad[i].u, quad[i].v};
      const Vertex& first = quad[0];
      // drawQuad applies tint[0] to a word's lowest byte, which is blue in a Bgra frame.
      paint.tint[0] = bgra ? first.b : first.r;
      paint.tint[1] = first.g;
      paint.tint[2] = bgra ? first.r : first.b;
      paint.tint[3] = first.a;
      drawQuad(frame_, corners, paint);
    }
    ++lastRuns_;
  }
  return frame_;
}

}  // namespace engine
