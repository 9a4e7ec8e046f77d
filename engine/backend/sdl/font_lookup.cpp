/*
 * Maps a font name to a font file through fontconfig and judges whether the result keeps the
 * widths of the font asked for. The constructor loads the configuration that each find() queries
 * and the destructor releases. A failed step in find() returns the match as it stands, so callers
 * see an empty file name rather than an error.
 */
#include "engine/backend/sdl/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <memory>
#include <string_view>
#include <utility>

namespace engine {

namespace {

// The lambda takes unsigned char because std::tolower is undefined for the negative values a plain
// char can hold.
std::string lower(std::string_view s) {
  std::string out(s);
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// fontconfig answers every query with some font; these pairs are the stand-ins that keep a font's metrics.
bool isMetricStandIn(const std::string& asked, const std::string& found) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kStandIns{{
      {"arial", "liberation sans"},
      {"helvetica", "liberation sans"},
      {"times new roman", "liberation serif"},
      {"times", "liberation serif"},
      {"courier new", "liberation mono"},
      {"courier", "liberation mono"},
  }};
  // Both names are lowercased, so entries in the table must be lowercase too. The pairs work one
  // way: "Arial" answered by "Liberation Sans" passes, the reverse does not.
  const std::string a = lower(asked), f = lower(found);
  if (a == f) return true;
  return std::any_of(kStandIns.begin(), kStandIns.end(), [&](const auto& p) { return p.first == a && p.second == f; });
}

}  // namespace

FontLookup::FontLookup() : config_(FcInitLoadConfigAndFonts()) {}

FontLookup::~FontLookup() {
  if (config_) FcConfigDestroy(config_);
}

FontMatch FontLookup::find(const std::string& name) const {
  FontMatch match;
  if (!config_) return match;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> pattern(
      FcNameParse(reinterpret_cast<const FcChar8*>(name.c_str())), FcPatternDestroy);
  if (!pattern) return match;
  // FcFontMatch expects a pattern that has been through both substitutions, the configuration's
  // rules first and the defaults for unset properties after them.
  FcConfigSubstitute(config_, pattern.get(), FcMatchPattern);
  FcDefaultSubstitute(pattern.get());
  FcResult result = FcResultNoMatch;
  std::unique_ptr<FcPattern, decltype(&FcPatternDestroy)> found(FcFontMatch(config_, pattern.get(), &result),
                                                                FcPatternDestroy);
  if (!found) return match;
  FcChar8* file = nullptr;
  FcChar8* family = nullptr;
  // The strings fontconfig hands back belong to the found pattern, so they are copied into the
  // match before that pattern is destroyed on return.
  if (FcPatternGetString(found.get(), FC_FILE, 0, &file) == FcResultMatch) match.file = reinterpret_cast<char*>(file);
  if (FcPatternGetString(found.get(), FC_FAMILY, 0, &family) == FcResultMatch)
    match.family = reinterpret_cast<char*>(family);
  match.faithful = !match.file.empty() && isMetricStandIn(name, match.family);
  return match;
}

}  // namespace engine
