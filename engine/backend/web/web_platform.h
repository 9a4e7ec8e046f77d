#pragma once
// What the page does for the game beyond drawing and sound: links open in a new tab, and only web addresses
// (http and https, the same check as the desktop's) are opened.

#include <map>
#include <string>

#include "engine/backend/web/web_messages.h"

namespace engine {

class WebPlatform {
 public:
  explicit WebPlatform(WebMessages messages) : messages_(std::move(messages)) {}

  // The address a link text stands for; an empty address leaves the text unconfigured.
  void setUrl(const std::string& text, const std::string& url);
  // Opens the address of `text` in a new tab; says why on the messages when there is none or it is not a web
  // address.
  void openLink(const std::string& text);

 private:
  WebMessages messages_;
  std::map<std::string, std::string> urls_;
};

}  // namespace engine
