/*
 * Fills a temporary folder with symbolic links to a source folder's files and swaps single links
 * for damaged copies. Damaging reads the original from the source, computes the new bytes in
 * memory and writes them where the link was, so the source is only read. Clearing or damaging an
 * entry can be undone by linking it again.
 */
#include "reliability/damaged_folder.h"

#include <fstream>
#include <iterator>

namespace fs = std::filesystem;

std::string_view damageName(Damage damage) {
  switch (damage) {
    case Damage::Missing:
      return "missing";
    case Damage::Empty:
      return "empty";
    case Damage::Truncated:
      return "truncated";
    case Damage::BitFlipped:
      return "bit-flipped";
  }
  return "?";
}

std::string damagedBytes(const std::string& original, Damage damage, std::uint64_t variant) {
  switch (damage) {
    case Damage::Missing:
    case Damage::Empty:
      return {};
    case Damage::Truncated: {
      if (original.size() < 2) return {};
      // A nonzero variant keeps between 1 and size - 1 bytes: for 10 bytes, variant 12 keeps 1 +
      // 12 % 9 = 4.
      const std::size_t keep = variant == 0 ? original.size() / 2 : 1 + variant % (original.size() - 1);
      return original.substr(0, keep);
    }
    case Damage::BitFlipped: {
      std::string bytes = original;
      if (bytes.empty()) return bytes;
      // Variant 21 flips bit 21 % 8 = 5 of byte 21 / 8 = 2, wrapped to the file's size.
      const std::size_t at = variant == 0 ? 0 : (variant / 8) % bytes.size();
      bytes[at] = static_cast<char>(bytes[at] ^ (1 << (variant % 8)));
      return bytes;
    }
  }
  return original;
}

DamagedFolder::DamagedFolder(const fs::path& source) : source_(fs::absolute(source)) {
  for (const auto& entry : fs::directory_iterator(source_))
    if (entry.is_regular_file()) fs::create_symlink(entry.path(), path() / entry.path().filename());
}

bool DamagedFolder::damage(const std::string& name, Damage damage, std::uint64_t variant) {
  std::ifstream in(source_ / name, std::ios::binary);
  if (!in) return false;
  const std::string original((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The link must go first: opening it for writing would follow it and overwrite the original.
  fs::remove(path() / name);
  if (damage == Damage::Missing) return true;
  std::ofstream out(path() / name, std::ios::binary);
  const std::string bytes = damagedBytes(original, damage, variant);
  out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(out);
}

fs::path DamagedFolder::clear(const std::string& name) {
  fs::remove_all(path() / name);
  return path() / name;
}

void DamagedFolder::restore(const std::string& name) {
  fs::remove_all(path() / name);
  fs::create_symlink(source_ / name, path() / name);
}
