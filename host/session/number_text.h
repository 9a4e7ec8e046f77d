#pragma once
// Numbers to and from text the same way on every standard library the game is built with. (The WebAssembly
// build's libc++ has no floating-point std::from_chars or std::to_chars; these give what those would.)

#include <optional>
#include <string>
#include <string_view>

namespace host {

// A decimal number spelled the way std::from_chars reads one: an optional '-', digits with an optional
// fraction and exponent, nothing before or after it, within a double's range. Also "inf" and "nan", as
// from_chars accepts them.
std::optional<double> parseNumber(std::string_view text);

// The shortest decimal that reads back as `value`, spelled as std::to_chars spells it: plain or with an
// exponent, whichever is shorter ("0.1", "575.8784", "1e+20").
std::string shortestText(float value);

// The double that the shortest decimal which reads back as `value` stands for: 0.1f gives 0.1, not
// 0.10000000149011612.
double shortestDecimal(float value);

}  // namespace host
