// The project's number text against the standard library's own from_chars and to_chars, which the native
// build has: the WebAssembly build, which lacks them, must read scripts and write dumps the same way.

#include "host/session/number_text.h"

#include <gtest/gtest.h>

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

// Holds the project's number reading and writing to the standard library's results, word by word
// and float by float. This helper turns from_chars into the same optional result that parseNumber
// gives, counting a word as a number only when it is consumed to its end. "1.2.3" stops after
// "1.2" and "0x10" after "0", so both are refused, as is "1e400", which is out of range.
std::optional<double> standardParse(const std::string& text) {
  double value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

TEST(NumberText, ReadsWhatFromCharsReadsAndRefusesWhatItRefuses) {
  const std::vector<std::string> words{
      "0",      "1",        "-2.5", "2.",   ".5",  "1e3", "1E-3", "575.8784", "-0", "00012", "1e400", "1e-400",
      "-1e400", "4.9e-324", "inf",  "-inf", "nan", "",    "-",    "+1",       " 1", "1 ",    "0x10",  "1,5",
      "1e",     "1.2.3",    "abc",  "--1",  "1e+", "-.5", "e5",   ".",        "1f", "INF",   "0X1",   "\t2"};
  for (const std::string& word : words) {
    const auto expected = standardParse(word);
    const auto actual = host::parseNumber(word);
    ASSERT_EQ(expected.has_value(), actual.has_value()) << "\"" << word << "\"";
    // Two refusals leave no value to compare, and NaN is unequal even to itself, so agreeing that
    // it parses is enough.
    if (!expected || std::isnan(*expected)) continue;
    EXPECT_EQ(*expected, *actual) << "\"" << word << "\"";
  }
}

TEST(NumberText, ShortestTextIsToCharsShortestSpellingAndItsDouble) {
  // A fixed seed repeats the same values on each run with the same library, so a failure can be
  // reproduced.
  std::mt19937 random(15);
  std::vector<float> values{0.1f,    1.0f / 3.0f, 575.8784f, -1.8651123f, 1e-7f, 3.4e38f, 0.0f,   -0.0f,   1024.0f,
                            1500.0f, 100000.0f,   1e20f,     123456.0f,   1e-3f, 0.5f,    1e-45f, 16384.0f};
  // Separate tiny and huge ranges reach the exponent spellings that values within 2000 of zero
  // would seldom need.
  std::uniform_real_distribution<float> tiny(-1e-3f, 1e-3f);
  std::uniform_real_distribution<float> huge(-1e12f, 1e12f);
  for (int i = 0; i < 5000; ++i) values.push_back(tiny(random));
  for (int i = 0; i < 5000; ++i) values.push_back(huge(random));
  std::uniform_real_distribution<float> anywhere(-2000.0f, 2000.0f);
  for (int i = 0; i < 20000; ++i) values.push_back(anywhere(random));
  for (float value : values) {
    // Room for any shortest float spelling plus the terminator, which to_chars does not write and
    // strtod needs.
    char text[32];
    const auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    ASSERT_EQ(ec, std::errc{});
    *end = '\0';
    ASSERT_EQ(std::string(text), host::shortestText(value));
    // The double is the one the text names, not the float widened: 0.1f is written "0.1" and must
    // give 0.1, where widening would give about 0.10000000149.
    ASSERT_EQ(std::strtod(text, nullptr), host::shortestDecimal(value)) << text;
  }
}

}  // namespace
