#pragma once
// The desktop backend: a window, its SDL renderer and one of two drawing roles, chosen when the window opens:
// SDL's renderer itself (SdlDrawing) where it is accelerated, or the software drawing (SoftwareDrawing), whose
// finished frames the renderer only shows, where it is not. Text goes through SDL_ttf, sound through SDL_mixer,
// and the platform through the shared picture reader (libpng) and the configured links (members it owns).
//
// The director's frames are kept, not drawn at once: the program may advance the game several fixed steps
// between two display frames, and present() then draws the last of them once, scaled and letterboxed to the
// window; nothing is drawn in the bars.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/backend.h"
#include "engine/backend/letterbox.h"
#include "engine/backend/sdl/link_opener.h"
#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/sdl_owners.h"
#include "engine/backend/sdl/sdl_platform.h"
#include "engine/backend/sdl/sdl_sound.h"
#include "engine/backend/sdl/sdl_text.h"

namespace engine {

class PresentedDrawing;

enum class DrawingChoice : std::uint8_t {
  Automatic,  // through SDL's renderer when it is accelerated, else in software
  Renderer,   // through SDL's renderer, whichever it is
  Software,   // in software, shown through SDL's renderer
};

struct SdlWindowConfig {
  std::string title = "Hidden Objects";
  int width = 1024;  // window size in screen coordinates
  int height = 768;
  bool fullscreen = false;
  // Automatic follows HO_SOFTWARE_DRAWING when it is set: 0 for Renderer, anything else for Software.
  DrawingChoice drawing = DrawingChoice::Automatic;
  MessageSink messages = writeToStandardError;
};

class SdlBackend final {
 public:
  // Opens the window, its renderer and the sound device; nothing, with the reason in `error`, when there is no
  // display. A missing sound device only makes the game silent.
  static std::unique_ptr<SdlBackend> create(const SdlWindowConfig& config, std::string& error);
  ~SdlBackend();
  SdlBackend(const SdlBackend&) = delete;
  SdlBackend& operator=(const SdlBackend&) = delete;

  // The four roles to give an engine: this window's drawing, and its text, sound and platform.
  Backend roles() { return {drawing(), text_, sound_, platform_}; }
  DrawingBackend& drawing();
  SdlText& text() { return text_; }
  SdlSound& sound() { return sound_; }
  SdlPlatform& platform() { return platform_; }

  // Draws the last finished frame into the window and shows it.
  void present();
  // Writes the last finished frame, as the window shows it, as a PNG file; false with the reason in `error`.
  bool saveScreenshot(const std::string& path, std::string& error);
  // The render device was reset. Through SDL's renderer every texture's pixels are gone: ids stay valid
  // (destroyTexture accepts them) but draw nothing until the engine makes them again. In software only the
  // texture frames are shown through is gone, and made again.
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
  // Whether frames are drawn in software, and the name of the renderer SDL picked ("opengl", "software", ...).
  bool drawsInSoftware() const;
  const std::string& rendererName() const { return rendererName_; }
  // Textures alive now (lost ones included) and ever created.
  std::size_t liveTextures() const;
  std::uint64_t texturesCreated() const;
  // Runs of quads the last present() or screenshot drew: each one SDL_RenderGeometryRaw call through SDL's
  // renderer; in software, drawn into the frame that one copy then shows.
  std::size_t lastDrawCalls() const;

 private:
  SdlBackend(SdlOwner<SDL_Window> window, SdlOwner<SDL_Renderer> renderer, bool software, MessageSink messages);
  void render();

  SdlOwner<SDL_Window> window_;
  SdlOwner<SDL_Renderer> renderer_;  // after the window: destroyed before it
  MessageSink messages_;
  SdlText text_;
  SdlSound sound_;
  SdlPlatform platform_;
  std::string rendererName_;
  std::unique_ptr<PresentedDrawing> drawing_;  // after the renderer: destroyed before it
};

}  // namespace engine
