#pragma once
// The desktop backend: a window drawn with SDL_Renderer (the drawing role, this class), text through SDL_ttf,
// sound through SDL_mixer and the platform through the shared picture reader (libpng) and the configured links
// (members it owns).
//
// The director's frames are kept, not drawn at once: the program may advance the game several fixed steps
// between two display frames, and present() then draws the last of them once, scaled and letterboxed to the
// window. Each run of quads of one texture is one SDL_RenderGeometry call, less the quads the backend draws into
// the window's pixels itself on the software renderer, where SDL would be slow or allocate (see render()).

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/backend.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/sdl/link_opener.h"
#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/sdl_fill.h"
#include "engine/backend/sdl/sdl_owners.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/backend/sdl/sdl_sound.h"
#include "engine/backend/sdl/sdl_text.h"

struct SDL_Surface;
struct SDL_Vertex;

namespace engine {

struct SdlWindowConfig {
  std::string title = "Hidden Objects";
  int width = 1024;  // window size in screen coordinates
  int height = 768;
  bool fullscreen = false;
  MessageSink messages = writeToStandardError;
};

class SdlBackend final : public DrawingBackend {
 public:
  // Opens the window, its renderer and the sound device; nothing, with the reason in `error`, when there is no
  // display. A missing sound device only makes the game silent.
  static std::unique_ptr<SdlBackend> create(const SdlWindowConfig& config, std::string& error);
  ~SdlBackend() override;

  // The four roles to give an engine: this window's drawing, and its text, sound and platform.
  Backend roles() { return {*this, text_, sound_, platform_}; }
  SdlText& text() { return text_; }
  SdlSound& sound() { return sound_; }
  SdlPlatform& platform() { return platform_; }

  TextureId createTexture(const Image& image) override;
  void destroyTexture(TextureId texture) override;
  void beginFrame(Size framePoints) override;
  void drawQuads(TextureId texture, Blend blend, std::span<const Vertex> vertices) override;
  void endFrame() override;

  // Draws the last finished frame into the window and shows it.
  void present();
  // Writes the last finished frame, as the window shows it, as a PNG file; false with the reason in `error`.
  bool saveScreenshot(const std::string& path, std::string& error);
  // The render device was reset: every texture's pixels are gone. Ids stay valid (destroyTexture accepts them)
  // but draw nothing until the engine re-creates them.
  void dropLostTextures();

  // Switches between a window and the desktop's full screen.
  void toggleFullscreen();
  // Where the frame of the last finished frame sits in the window's pixels now.
  Letterbox letterbox() const;
  // Window pixels per screen coordinate (above 1 on high-density displays); mouse events come in coordinates.
  float pixelsPerCoordinate() const;
  SDL_Window* window() const { return window_.get(); }

  // The addresses links open (the platform's).
  LinkOpener& links() { return platform_.links(); }
  bool hasSoundDevice() const { return sound_.hasDevice(); }
  // Textures alive now (lost ones included) and ever created.
  std::size_t liveTextures() const { return textures_.size(); }
  std::uint64_t texturesCreated() const { return created_; }
  // SDL_RenderGeometry calls the last present() or screenshot made.
  std::size_t lastDrawCalls() const { return drawCalls_; }
  // Of those, the ones that copied an opaque picture instead of blending it.
  std::size_t lastCopiedCalls() const { return copiedCalls_; }
  // On, every run is drawn through SDL's own path at the position given (no direct blending into the window's
  // pixels, no snapping to whole pixels): the reference the faster drawing is compared against. Starts on when
  // HO_SDL_PLAIN_DRAWING is set.
  void setPlainDrawing(bool plain) { plainDrawing_ = plain; }

 private:
  struct Texture {
    SdlOwner<SDL_Texture> texture;  // null once lost
    // Every pixel fully opaque: drawn untinted at full opacity it may be copied rather than blended, which
    // gives the same pixels for a fraction of the software renderer's work.
    bool opaque;
    int width, height;
    // Large translucent pictures (a board's backdrop over the whole window) are blended by the backend itself.
    std::shared_ptr<PremultipliedPicture> translucent;
    // Pictures of at most kKeptSide texels a side keep their pixels: the backend draws their tinted copies at
    // their own size (faded thumbnails, coloured text) and, for a particle's, their turned and scaled copies.
    std::shared_ptr<const SmallPicture> small;
  };
  struct Frame {
    Size size;
    std::vector<QuadRun> runs;
    std::vector<Vertex> vertices;
  };

  SdlBackend(SdlOwner<SDL_Window> window, SdlOwner<SDL_Renderer> renderer, MessageSink messages);
  void render();
  void premultiplyAhead();
  // Draws a run straight into the window's pixels when that is much cheaper than SDL's path; false otherwise.
  bool drawDirectly(const QuadRun& run, const Texture* texture, const Letterbox& box);
  // Draws a run of turned or scaled quads of a small picture straight into the window; false otherwise.
  bool drawSmallPictureRun(const QuadRun& run, const Texture& texture, const Letterbox& box);
  // The window's pixels, when the backend can draw into them (the software renderer, 8-bit channels); else null.
  SDL_Surface* surfaceToDrawInto();
  // One upright quad of a kept picture at its own size, with the tint of its first corner, into the window.
  static void drawTintedQuad(SDL_Surface* surface, const SmallPicture& picture, const SDL_Vertex* q, Blend blend);

  // Pictures kept as pixels by the backend (a level's texture page, the glyph atlases); particles' pictures.
  static constexpr int kKeptSide = 512;
  static constexpr int kParticleSide = 128;
  // Rows of large translucent pictures laid out for the backend's own blending on each frame drawn.
  static constexpr int kRowsAFrame = 128;

  SdlOwner<SDL_Window> window_;
  SdlOwner<SDL_Renderer> renderer_;  // after the window: destroyed before it
  MessageSink messages_;
  SdlText text_;
  SdlSound sound_;
  SdlPlatform platform_;
  std::unordered_map<TextureId, Texture> textures_;  // after the renderer: destroyed before it
  std::vector<TextureId> premultiplying_;            // large translucent pictures still being laid out, oldest first
  TextureId nextId_ = 1;
  std::uint64_t created_ = 0;
  Frame building_, finished_;
  std::vector<SDL_Vertex> pixels_;  // scratch for one run, kept between calls
  std::vector<int> indices_;
  std::size_t drawCalls_ = 0;
  std::size_t copiedCalls_ = 0;
  // The software renderer draws into the window's surface, which the backend may then draw into too.
  bool drawsDirectly_ = false;
  bool plainDrawing_ = false;
};

}  // namespace engine
