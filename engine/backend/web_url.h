#pragma once
// Which link addresses a backend may hand to the desktop or the browser to open.

#include <string>

namespace engine {

// True for an http:// or https:// address with a host, made only of the characters an address holds
// unescaped, '$' and '`' excepted: no spaces, control characters, quotes, pipes or anything beyond ASCII.
bool isWebUrl(const std::string& url);

}  // namespace engine
