/*
 * Measures and draws a line of text with SDL_ttf. Both public calls get their font from open(),
 * which keeps one per name and whole pixel size and remembers what failed. Without a font,
 * measuring falls back to an estimate from the character count and drawing returns an empty image,
 * so callers need no separate check.
 */
#include "engine/backend/sdl/sdl_text.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

namespace engine {

namespace {
// Sizes that round alike share a font: 11.6 and 12.4 both open at 12. Anything under a half
// becomes 1, never 0.
int pixelSize(float size) { return std::max(1, static_cast<int>(std::lround(size))); }

// The metric the headless backend uses, so that a missing font still gives labels a sensible size.
Size fixedMetric(const std::string& text, float size) {
  std::size_t characters = 0;
  // UTF-8 continuation bytes (binary 10xxxxxx) are skipped, so a two-byte letter counts once.
  // Three characters at size 10 come to 16.5, given as 17 wide.
  for (unsigned char c : text) characters += (c & 0xC0) != 0x80 ? 1 : 0;
  return {std::ceil(0.55f * size * static_cast<float>(characters)), std::ceil(1.2f * size)};
}
}  // namespace

SdlText::SdlText(MessageSink messages) : messages_(std::move(messages)) {
  ready_ = TTF_Init() == 0;  // counted: each SdlText takes and gives back one
  if (!ready_) messages_(std::string("text cannot be drawn: ") + TTF_GetError());
}

SdlText::~SdlText() {
  // As a member the map would be destroyed after this body, too late for the fonts.
  fonts_.clear();
  if (ready_) TTF_Quit();
}

TTF_Font* SdlText::open(const std::string& font, float size) {
  if (!ready_) return nullptr;
  const auto key = std::make_pair(font, pixelSize(size));
  if (auto found = fonts_.find(key); found != fonts_.end()) return found->second.get();
  if (failed_.contains(key)) return nullptr;

  // Looked up once per name and kept even when empty, so a missing or substituted font is reported
  // once, however many sizes are asked for.
  auto file = files_.find(font);
  if (file == files_.end()) {
    const FontMatch match = lookup_.find(font);
    if (match.file.empty())
      messages_("no font found for \"" + font + "\": its text will not be drawn");
    else if (!match.faithful)
      messages_("font \"" + font + "\" is not installed: its text is set in \"" + match.family + "\" instead");
    file = files_.emplace(font, match.file).first;
  }
  TTF_Font* opened = file->second.empty() ? nullptr : TTF_OpenFont(file->second.c_str(), key.second);
  if (!opened) {
    if (!file->second.empty()) messages_("cannot open font \"" + file->second + "\": " + TTF_GetError());
    // Failure is kept per size: another size of the same file is still tried.
    failed_.insert(key);
    return nullptr;
  }
  fonts_.emplace(key, SdlOwner<TTF_Font>(opened));
  return opened;
}

Size SdlText::measureText(const std::string& text, const std::string& font, float size) {
  TTF_Font* f = open(font, size);
  int w = 0, h = 0;
  if (!f || TTF_SizeUTF8(f, text.c_str(), &w, &h) != 0) return fixedMetric(text, size);
  return {static_cast<float>(w), static_cast<float>(h)};
}

Image SdlText::renderText(const std::string& text, const std::string& font, float size) {
  TTF_Font* f = open(font, size);
  if (!f || text.empty()) return {};
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> glyphs(
      TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255}), SDL_FreeSurface);
  if (!glyphs) return {};
  // RGBA32 is red, green, blue, alpha in memory order on any machine, as Image wants.
  std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
      SDL_ConvertSurfaceFormat(glyphs.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
  if (!rgba || rgba->w <= 0 || rgba->h <= 0) return {};
  Image image{rgba->w, rgba->h, {}};
  const std::size_t row = static_cast<std::size_t>(image.width) * 4;
  image.rgba.resize(row * static_cast<std::size_t>(image.height));
  // Copied row by row because the surface's pitch may be longer than the packed row.
  for (int y = 0; y < image.height; ++y)
    std::memcpy(image.rgba.data() + row * y, static_cast<const std::uint8_t*>(rgba->pixels) + rgba->pitch * y, row);
  return image;
}

}  // namespace engine
