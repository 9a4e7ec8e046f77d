#include "engine/backend/web/web_platform.h"

#include "engine/backend/image_file.h"
#include "engine/backend/web/web_page.h"

namespace engine {

void WebPlatform::setUrl(const std::string& text, const std::string& url) { addresses_.set(text, url); }

std::optional<Image> WebPlatform::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

void WebPlatform::openLink(const std::string& text) {
  const std::optional<std::string> url = addresses_.webAddressOf(text, messages_);
  if (url && !hoOpenTab(url->c_str()))
    messages_("link \"" + text + "\" is not opened: the browser refused the address \"" + *url + "\"");
}

}  // namespace engine
