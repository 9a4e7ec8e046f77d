#include "engine/backend/sdl/link_opener.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

bool isWebUrl(const std::string& url) {
  const bool web = url.starts_with("https://") || url.starts_with("http://");
  const std::size_t schemeEnd = url.find("://") + 3;
  const bool clean = std::none_of(url.begin(), url.end(), [](unsigned char c) { return c <= ' ' || c == 0x7f; });
  return web && clean && url.size() > schemeEnd;
}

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
