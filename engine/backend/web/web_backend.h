#pragma once
// The browser backend: its four roles, each a small class of its own (drawing through WebGL, text through
// stb_truetype, sound through Web Audio, the page's platform services).

#include "engine/backend.h"
#include "engine/backend/web/web_draw.h"
#include "engine/backend/web/web_platform.h"
#include "engine/backend/web/web_sound.h"
#include "engine/backend/web/web_text.h"

namespace engine {

class WebBackend final {
 public:
  // `fontFolder` holds the page's TTF files; `messages` gets what goes wrong with the browser.
  WebBackend(const std::string& fontFolder, WebMessages messages)
      : text(fontFolder, messages), sound(messages), platform(messages) {}
  WebBackend(const WebBackend&) = delete;
  WebBackend& operator=(const WebBackend&) = delete;

  Backend roles() { return {draw, text, sound, platform}; }

  WebDraw draw;
  WebText text;
  WebSound sound;
  WebPlatform platform;
};

}  // namespace engine
