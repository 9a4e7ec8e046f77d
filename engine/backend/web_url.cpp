#include "engine/backend/web_url.h"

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

}  // namespace engine
