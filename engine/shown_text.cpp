/*
 * Builds an escaped copy byte by byte, where an escape counts as one character towards the limit
 * however long it is written.
 */
#include "engine/shown_text.h"

#include <cstdio>

namespace engine {

std::string shownText(std::string_view text, std::size_t longest) {
  std::string shown;
  std::size_t characters = 0;
  for (std::size_t i = 0; i < text.size(); ++i) {
    // Tested only while text remains, so exactly `longest` characters get no dots.
    if (characters == longest) return shown + "...";
    const auto byte = static_cast<unsigned char>(text[i]);
    if (text.substr(i, 3) == "\xEF\xBB\xBF") {
      shown += "\\uFEFF";
      // With the loop's own step this passes the mark's three bytes.
      i += 2;
    } else if (byte >= 0x20 && byte < 0x7f) {
      shown += static_cast<char>(byte);
    } else {
      char escaped[8];
      std::snprintf(escaped, sizeof escaped, "\\x%02X", byte);
      shown += escaped;
    }
    ++characters;
  }
  return shown;
}

}  // namespace engine
