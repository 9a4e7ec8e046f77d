#pragma once
// Text through SDL_ttf: font names resolved through fontconfig, one open font per name and size, white glyphs.

#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/backend/sdl/font_lookup.h"
#include "engine/backend/sdl/messages.h"
#include "engine/backend/sdl/sdl_owners.h"
#include "engine/geometry.h"
#include "engine/image.h"
#include "engine/text_backend.h"

namespace engine {

class SdlText final : public TextBackend {
 public:
  // Starts SDL_ttf; without it every text measures by a fixed metric and draws nothing (said once on `messages`).
  explicit SdlText(MessageSink messages);
  ~SdlText() override;
  SdlText(const SdlText&) = delete;
  SdlText& operator=(const SdlText&) = delete;

  // The size in points of one line of text.
  Size measureText(const std::string& text, const std::string& font, float size) override;
  // White glyphs on transparency, straight alpha; empty when the text or the font has nothing to draw.
  Image renderText(const std::string& text, const std::string& font, float size) override;

 private:
  _TTF_Font* open(const std::string& font, float size);

  MessageSink messages_;
  FontLookup lookup_;
  bool ready_ = false;
  std::map<std::pair<std::string, int>, SdlOwner<_TTF_Font>> fonts_;  // closed before TTF_Quit
  std::map<std::string, std::string> files_;                          // font name -> file ("" when none)
  std::set<std::pair<std::string, int>> failed_;
};

}  // namespace engine
