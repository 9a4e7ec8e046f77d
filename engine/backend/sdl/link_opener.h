#pragma once
// The game hands links over as text ("more"); the program decides which address, if any, a text stands for.
// Only web addresses are opened, and only through SDL's URL opener: nothing ever reaches a shell.

#include <functional>
#include <string>

#include "engine/backend/sdl/messages.h"
#include "engine/backend/web_url.h"

namespace engine {

class LinkOpener {
 public:
  using Opener = std::function<bool(const std::string& url)>;

  // `open` defaults to SDL_OpenURL; tests put their own in its place.
  explicit LinkOpener(MessageSink messages, Opener open = {});

  // The address a link text stands for; an empty address leaves the text unconfigured.
  void setUrl(const std::string& text, const std::string& url);
  // Opens the address of `text`; says why on the messages when there is none, it is not a web address,
  // or the desktop cannot open it.
  void open(const std::string& text);

 private:
  MessageSink messages_;
  Opener open_;
  LinkAddresses addresses_;
};

}  // namespace engine
