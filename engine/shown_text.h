#pragma once
// Text from outside the game (a file name, a line of a script, a decoder's message) as a message shows it: one
// line that cannot move the cursor, set a terminal's title or pass a NUL along.

#include <cstddef>
#include <string>
#include <string_view>

namespace engine {

// Printable ASCII as it is; every other byte escaped as "\x1B" (a byte-order mark as "\uFEFF"). At most
// `longest` characters of the text are shown, followed by "..." when there was more.
std::string shownText(std::string_view text, std::size_t longest = std::string_view::npos);

}  // namespace engine
