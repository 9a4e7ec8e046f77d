#include "host/desktop/number_text.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace host {

std::optional<double> parseNumber(std::string_view text) {
  std::string_view body = text;
  if (body.starts_with('-')) body.remove_prefix(1);
  // strtod would also take leading spaces, a '+' and hexadecimal, which from_chars refuses.
  if (body.empty() || !(std::isdigit(static_cast<unsigned char>(body[0])) || body[0] == '.' || body[0] == 'i' ||
                        body[0] == 'I' || body[0] == 'n' || body[0] == 'N'))
    return std::nullopt;
  if (body.size() > 1 && body[0] == '0' && (body[1] == 'x' || body[1] == 'X')) return std::nullopt;
  const std::string copy(text);
  char* end = nullptr;
  errno = 0;
  const double value = std::strtod(copy.c_str(), &end);
  if (end != copy.c_str() + copy.size()) return std::nullopt;
  // Beyond a double's range from_chars refuses the number, where strtod gives infinity or zero (it also says
  // ERANGE for the tiny numbers below the normal range, which from_chars reads).
  if (errno == ERANGE && (std::isinf(value) || value == 0)) return std::nullopt;
  return value;
}

double shortestDecimal(float value) {
  // The first precision whose correctly rounded decimal reads back as the same float is the shortest, and of
  // the decimals that short it is the nearest one, as to_chars would write.
  char text[48];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) return std::strtod(text, nullptr);
  }
  return static_cast<double>(value);
}

}  // namespace host
