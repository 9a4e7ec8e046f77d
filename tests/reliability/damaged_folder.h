#pragma once
// A copy of an asset folder in which one file at a time is damaged: missing, empty, truncated or with a bit
// flipped. The other files are links to the originals, so making one costs almost nothing.

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

#include "support/test_files.h"

enum class Damage { Missing, Empty, Truncated, BitFlipped };

std::string_view damageName(Damage damage);

// The bytes of a damaged file. With variant 0 the damage is the plain one: cut in half, or the lowest bit of the
// first byte (the format's signature) flipped; another variant cuts or flips at a place that it picks.
std::string damagedBytes(const std::string& original, Damage damage, std::uint64_t variant = 0);

class DamagedFolder {
 public:
  // A fresh temporary folder of links to every file in `source`; removed again with the object.
  explicit DamagedFolder(const std::filesystem::path& source);

  const std::filesystem::path& path() const { return temp_.path(); }
  // Replaces the link of `name` with a damaged copy (or nothing, for Missing); false when `source` has no such file.
  bool damage(const std::string& name, Damage damage, std::uint64_t variant = 0);
  // Takes the link of `name` away and gives the path, for a test to put something else there.
  std::filesystem::path clear(const std::string& name);
  // Puts the link back.
  void restore(const std::string& name);

 private:
  std::filesystem::path source_;
  testing_support::TempFolder temp_{"ho-damaged-"};
};
