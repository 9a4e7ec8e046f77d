#include "engine/backend/sdl/link_opener.h"

#include <SDL.h>

namespace engine {

LinkOpener::LinkOpener(MessageSink messages, Opener open) : messages_(std::move(messages)), open_(std::move(open)) {
  if (!open_) open_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
}

void LinkOpener::setUrl(const std::string& text, const std::string& url) {
  if (url.empty())
    urls_.erase(text);
  else
    urls_[text] = url;
}

void LinkOpener::open(const std::string& text) {
  const auto found = urls_.find(text);
  if (found == urls_.end()) {
    messages_("no link is configured for \"" + text + "\"");
    return;
  }
  if (!isWebUrl(found->second)) {
    messages_("link \"" + text + "\" is not opened: \"" + found->second + "\" is not an http or https address");
    return;
  }
  if (!open_(found->second)) messages_("cannot open \"" + found->second + "\": " + SDL_GetError());
}

}  // namespace engine
