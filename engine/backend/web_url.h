#pragma once
// Which link addresses a backend may hand to the desktop or the browser to open, and the table of what each
// link text ("more") stands for, which both backends keep the same way.

#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

// True for an http:// or https:// address with a host, made only of the characters an address holds
// unescaped, '$' and '`' excepted: no spaces, control characters, quotes, pipes or anything beyond ASCII. The
// host is a name of letters, digits, '-', '.', '_' and '~' or an IPv6 address in brackets, its port (if any) at
// most 65535, and each '%' starts an escape of two hex digits: a browser refuses to open anything else.
bool isWebUrl(const std::string& url);

// The addresses the program configured for link texts.
class LinkAddresses {
 public:
  using Say = std::function<void(const std::string& line)>;

  // The address a link text stands for; an empty address leaves the text unconfigured.
  void set(const std::string& text, const std::string& url);
  // The address of `text` when it is a web address to open; nothing otherwise, and `say` is told why (no
  // address is configured, or it is not an http or https address).
  std::optional<std::string> webAddressOf(const std::string& text, const Say& say) const;

 private:
  std::map<std::string, std::string> urls_;
};

}  // namespace engine
