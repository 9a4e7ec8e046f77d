#include "engine/web_url.h"

#include <algorithm>
#include <cctype>
#include <cstring>

namespace engine {

// Only the characters an address may hold unescaped, less the two ('$' and '`') that would let a shell on the
// way (xdg-open is a shell script) run a command; anything else in an address comes percent-encoded.
bool isWebUrl(const std::string& url) {
  const std::size_t schemeEnd = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0;
  if (schemeEnd == 0 || url.size() == schemeEnd || url[schemeEnd] == '/') return false;
  return std::all_of(url.begin(), url.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || std::strchr("-._~:/?#[]@!&'()*+,;=%", c) != nullptr;
  });
}

void LinkAddresses::set(const std::string& text, const std::string& url) {
  if (url.empty())
    urls_.erase(text);
  else
    urls_[text] = url;
}

std::optional<std::string> LinkAddresses::webAddressOf(const std::string& text, const Say& say) const {
  const auto found = urls_.find(text);
  if (found == urls_.end()) {
    say("no link is configured for \"" + text + "\"");
    return std::nullopt;
  }
  if (!isWebUrl(found->second)) {
    say("link \"" + text + "\" is not opened: \"" + found->second + "\" is not an http or https address");
    return std::nullopt;
  }
  return found->second;
}

}  // namespace engine
