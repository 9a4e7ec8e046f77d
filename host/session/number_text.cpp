#include "host/session/number_text.h"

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

std::string shortestText(float value) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  if (value == 0) return std::signbit(value) ? "-0" : "0";
  // The first precision whose correctly rounded decimal reads back as the same float is the shortest, and of
  // the decimals that short it is the nearest one, as to_chars chooses.
  char text[48];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(text, sizeof text, "%.*e", digits - 1, static_cast<double>(value));
    if (std::strtof(text, nullptr) == value) break;
  }
  // text is "-d.ddde+XX": its digits and exponent, then spelled both ways.
  std::string scientific(text);
  const bool negative = scientific[0] == '-';
  const std::size_t e = scientific.find('e');
  std::string digits;
  for (std::size_t i = negative ? 1 : 0; i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  const int count = static_cast<int>(digits.size());
  std::string plain;
  if (exponent >= count - 1) {
    // A whole number: of the plain spellings that long, to_chars takes the nearest, its exact digits.
    std::snprintf(text, sizeof text, "%.0f", std::fabs(static_cast<double>(value)));
    plain = text;
  } else if (exponent >= 0) {
    plain = digits.substr(0, static_cast<std::size_t>(exponent) + 1) + "." +
            digits.substr(static_cast<std::size_t>(exponent) + 1);
  } else {
    plain = "0." + std::string(static_cast<std::size_t>(-exponent - 1), '0') + digits;
  }
  if (negative) plain = "-" + plain;
  return plain.size() <= scientific.size() ? plain : scientific;
}

double shortestDecimal(float value) {
  if (!std::isfinite(value) || value == 0) return static_cast<double>(value);
  return std::strtod(shortestText(value).c_str(), nullptr);
}

}  // namespace host
