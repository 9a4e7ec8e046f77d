#pragma once
// Text set with stb_truetype from font files the page ships (fonts/ beside the assets): the browser offers no
// font files to a program, so the game's fonts travel with it. "Arial" is set in Liberation Sans, which has the
// same widths; any other name too, said once.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "engine/backend/web/web_messages.h"
#include "engine/text_backend.h"

namespace engine {

class WebText final : public TextBackend {
 public:
  // `fontFolder` holds the page's TTF files.
  WebText(std::string fontFolder, WebMessages messages);
  ~WebText();
  WebText(const WebText&) = delete;
  WebText& operator=(const WebText&) = delete;

  // The size the text takes: its advance widths, and the font's ascent to descent, in whole pixels up.
  Size measureText(const std::string& text, const std::string& font, float size) override;
  // White glyphs with coverage as alpha, baseline at the ascent; empty when the font cannot be read.
  Image renderText(const std::string& text, const std::string& font, float size) override;

 private:
  struct Font;
  Font* open(const std::string& font);

  std::string folder_;
  WebMessages messages_;
  std::map<std::string, std::unique_ptr<Font>> files_;  // by file name
  std::map<std::string, Font*> byName_;                 // null when nothing can be read
};

}  // namespace engine
