#include "engine/backend/web/web_platform.h"

#include "engine/backend/image_file.h"
#include "engine/backend/web/web_page.h"
#include "engine/backend/web_url.h"

namespace engine {

void WebPlatform::setUrl(const std::string& text, const std::string& url) {
  if (url.empty())
    urls_.erase(text);
  else
    urls_[text] = url;
}

std::optional<Image> WebPlatform::decodeImage(const std::string& path, std::string& error) {
  return loadImageFile(path, error);
}

void WebPlatform::openLink(const std::string& text) {
  const auto found = urls_.find(text);
  if (found == urls_.end()) {
    messages_("no link is configured for \"" + text + "\"");
    return;
  }
  if (!isWebUrl(found->second)) {
    messages_("link \"" + text + "\" is not opened: \"" + found->second + "\" is not an http or https address");
    return;
  }
  hoOpenTab(found->second.c_str());
}

}  // namespace engine
