// Feeds arbitrary bytes to the script reader: it must answer with commands or one short, printable reason,
// never crash, hang, or echo what it was given raw.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include "host/session/script.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const host::ParsedScript parsed = host::parseScript(std::string(reinterpret_cast<const char*>(data), size));
  if (parsed.commands) {
    for (const host::ScriptCommand& command : *parsed.commands) {
      if (command.frames < 0 || command.frames > 60'000'000) __builtin_trap();
      if (!std::isfinite(command.x) || !std::isfinite(command.y) || command.finger < 0) __builtin_trap();
    }
    return 0;
  }
  // "line N: " and a reason that quotes at most three words, each cut to 40 characters, each of which is
  // escaped to at most 6 ("\uFEFF").
  if (parsed.error.empty() || parsed.error.size() > 1000) __builtin_trap();
  for (char c : parsed.error)
    if (static_cast<unsigned char>(c) < 0x20 || static_cast<unsigned char>(c) >= 0x7f) __builtin_trap();
  return 0;
}
