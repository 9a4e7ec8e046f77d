#pragma once
// What the page does for the game beyond drawing, text and sound: the sizes of the pictures the page downloads
// (from its asset list, so that a sprite has its size before its picture has arrived), pictures it did not list
// decoded as the desktop decodes them (the PNG codec is stb's), and links opened in a new tab, only web addresses
// (http and https, the same check as the desktop's).

#include <string>
#include <unordered_map>

#include "engine/backend/web/web_messages.h"
#include "engine/backend/web_url.h"
#include "engine/platform_backend.h"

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
  // The size the page's list gives a picture, else its PNG header's.
  std::optional<PictureSize> pictureSize(const std::string& path) override;
  // Sets the size of the picture at `path` (as the game asks for it: the asset folder, then the name).
  void setPictureSize(const std::string& path, PictureSize size) { sizes_[path] = size; }

 private:
  WebMessages messages_;
  LinkAddresses addresses_;
  std::unordered_map<std::string, PictureSize> sizes_;  // written before the game starts, only read after
};

}  // namespace engine
