#include "engine/backend/web_url.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <string_view>

namespace engine {

namespace {

bool isHex(char c) { return std::isxdigit(static_cast<unsigned char>(c)) != 0; }

bool escapesAreWhole(std::string_view url) {
  for (std::size_t at = url.find('%'); at != std::string_view::npos; at = url.find('%', at + 1))
    if (at + 2 >= url.size() || !isHex(url[at + 1]) || !isHex(url[at + 2])) return false;
  return true;
}

// The host and port of an address's authority (after any "user@"): a name or a bracketed IPv6 address, and an
// optional ":port" of at most 65535.
bool isHostAndPort(std::string_view authority) {
  if (const std::size_t at = authority.rfind('@'); at != std::string_view::npos) authority.remove_prefix(at + 1);
  std::string_view host = authority, port;
  if (authority.starts_with('[')) {
    const std::size_t close = authority.find(']');
    if (close == std::string_view::npos || close == 1) return false;
    host = authority.substr(1, close - 1);
    if (!std::all_of(host.begin(), host.end(), [](char c) { return isHex(c) || c == ':' || c == '.'; })) return false;
    port = authority.substr(close + 1);
  } else {
    const std::size_t colon = authority.find(':');
    host = authority.substr(0, colon);
    if (colon != std::string_view::npos) port = authority.substr(colon);
    if (host.empty() || !std::all_of(host.begin(), host.end(), [](char c) {
          return std::isalnum(static_cast<unsigned char>(c)) != 0 || (c != 0 && std::strchr("-._~", c) != nullptr);
        }))
      return false;
  }
  if (port.empty()) return true;
  if (port[0] != ':' || port.size() > 6) return false;
  port.remove_prefix(1);
  if (!std::all_of(port.begin(), port.end(), [](char c) { return std::isdigit(static_cast<unsigned char>(c)) != 0; }))
    return false;
  return port.empty() || std::stoi(std::string(port)) <= 65535;
}

}  // namespace

// Only the characters an address may hold unescaped, less the two ('$' and '`') that would let a shell on the
// way (xdg-open is a shell script) run a command; anything else in an address comes percent-encoded.
bool isWebUrl(const std::string& url) {
  const std::size_t schemeEnd = url.starts_with("https://") ? 8 : url.starts_with("http://") ? 7 : 0;
  if (schemeEnd == 0 || url.size() == schemeEnd || url[schemeEnd] == '/') return false;
  const bool plain = std::all_of(url.begin(), url.end(), [](unsigned char c) {
    return std::isalnum(c) != 0 || (c != 0 && std::strchr("-._~:/?#[]@!&'()*+,;=%", c) != nullptr);
  });
  if (!plain || !escapesAreWhole(url)) return false;
  const std::size_t authorityEnd = url.find_first_of("/?#", schemeEnd);
  return isHostAndPort(std::string_view(url).substr(
      schemeEnd, authorityEnd == std::string::npos ? std::string::npos : authorityEnd - schemeEnd));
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
