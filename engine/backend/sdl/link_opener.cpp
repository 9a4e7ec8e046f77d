/*
 * Looks up the web address configured for a link text and passes it to an opener, reporting a
 * failed opening to the message sink.
 */
#include "engine/backend/sdl/link_opener.h"

#include <SDL.h>

namespace engine {

LinkOpener::LinkOpener(MessageSink messages, Opener open) : messages_(std::move(messages)), open_(std::move(open)) {
  // An empty std::function tests false, so SDL's opener fills in; SDL_OpenURL returns 0 on
  // success.
  if (!open_) open_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

void LinkOpener::setUrl(const std::string& text, const std::string& url) { addresses_.set(text, url); }

void LinkOpener::open(const std::string& text) {
  const std::optional<std::string> url = addresses_.webAddressOf(text, messages_);
  if (url && !open_(*url)) messages_("cannot open \"" + *url + "\": " + SDL_GetError());
}

}  // namespace engine
