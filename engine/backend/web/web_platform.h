#pragma once
// What the page does for the game beyond drawing, text and sound: pictures are decoded as the desktop decodes
// them (the PNG codec is stb's), and links open in a new tab, only web addresses (http and https, the same check
// as the desktop's).

#include <string>

#include "engine/backend/web/web_messages.h"
#include "engine/platform_backend.h"
#include "engine/web_url.h"

namespace engine {

class WebPlatform final : public PlatformBackend {
 public:
  explicit WebPlatform(WebMessages messages) : messages_(std::move(messages)) {}

  // The address a link text stands for; an empty address leaves the text unconfigured.
  void setUrl(const std::string& text, const std::string& url);
  // Opens the address of `text` in a new tab; says why on the messages when there is none or it is not a web
  // address.
  void openLink(const std::string& text) override;
  std::optional<Image> decodeImage(const std::string& path, std::string& error) override;

 private:
  WebMessages messages_;
  LinkAddresses addresses_;
};

}  // namespace engine
