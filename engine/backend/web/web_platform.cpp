/*
 * Answers picture sizes from a table filled beforehand, decodes pictures through loadImageFile,
 * and opens links by looking up their text among the configured addresses.
 */
#include "engine/backend/web/web_platform.h"

#include "engine/backend/image_file.h"
#include "engine/backend/web/web_page.h"

namespace engine {

void WebPlatform::setUrl(const std::string& text, const std::string& url) { addresses_.set(text, url); }

std::optional<Image> WebPlatform::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

std::optional<PictureSize> WebPlatform::pictureSize(const std::string& path) {
  // A listed size wins without touching the file; only unlisted paths reach the base class.
  if (const auto found = sizes_.find(path); found != sizes_.end()) return found->second;
  return PlatformBackend::pictureSize(path);
}

void WebPlatform::openLink(const std::string& text) {
  const std::optional<std::string> url = addresses_.webAddressOf(text, messages_);
  // The tab is tried only when the lookup gave an address.
  if (url && !hoOpenTab(url->c_str()))
    messages_("link \"" + text + "\" is not opened: the browser refused the address \"" + *url + "\"");
}

}  // namespace engine
