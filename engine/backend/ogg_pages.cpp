/*
 * Walks a byte buffer from front to back and hands the callback each stretch that starts with the
 * OggS mark, fits in the buffer and matches its stored checksum. A stretch that passes is skipped
 * whole; one that fails moves the search only to the next 'O', so a real page inside it can still
 * be found. The lacing and body spans point into the caller's bytes and last no longer than they
 * do.
 */
#include "engine/backend/ogg_pages.h"

#include <array>
#include <cstring>

namespace engine {

namespace {

constexpr std::size_t kHeaderBytes = 27;  // before the lacing values
constexpr std::size_t kChecksumAt = 22;

constexpr std::array<std::uint32_t, 256> checksumTable() {
  std::array<std::uint32_t, 256> table{};
  for (std::uint32_t i = 0; i < 256; ++i) {
    std::uint32_t r = i << 24;
    // Division by the polynomial, top bit first: entry 1 comes out as 0x04C11DB7 itself.
    for (int bit = 0; bit < 8; ++bit) r = (r & 0x80000000u) ? (r << 1) ^ 0x04C11DB7u : r << 1;
    table[i] = r;
  }
  return table;
}
constexpr std::array<std::uint32_t, 256> kChecksumTable = checksumTable();

// A little-endian field of a page header.
std::uint32_t fieldAt(const std::uint8_t* p) {
  return p[0] | static_cast<std::uint32_t>(p[1]) << 8 | static_cast<std::uint32_t>(p[2]) << 16 |
         static_cast<std::uint32_t>(p[3]) << 24;
}

}  // namespace

std::uint32_t oggPageChecksum(std::span<const std::uint8_t> page) {
  std::uint32_t crc = 0;
  for (std::size_t i = 0; i < page.size(); ++i) {
    // The stored checksum was computed with its own field zeroed, so bytes 22 to 25 count as zero.
    const std::uint8_t byte = i >= kChecksumAt && i < kChecksumAt + 4 ? 0 : page[i];
    crc = (crc << 8) ^ kChecksumTable[((crc >> 24) ^ byte) & 0xFF];
  }
  return crc;
}

bool forEachOggPage(std::span<const std::uint8_t> bytes, const std::function<void(const OggPage&)>& onPage) {
  // Each page is checked once in a sound file; a few times the file's size leaves room for any real damage.
  std::size_t budget = 4 * bytes.size() + (1u << 20);
  const std::uint8_t* const data = bytes.data();
  std::size_t at = 0;
  while (at + kHeaderBytes <= bytes.size()) {
    const std::size_t segments = data[at + 26];
    const std::size_t headerEnd = at + kHeaderBytes + segments;
    bool whole = std::memcmp(data + at, "OggS", 4) == 0 && headerEnd <= bytes.size();
    std::size_t end = headerEnd;
    if (whole) {
      // Lacing values 255, 255 and 10 make a body of 520 bytes.
      for (std::size_t s = 0; s < segments; ++s) end += data[at + kHeaderBytes + s];
      whole = end <= bytes.size();
    }
    if (whole) {
      const std::span<const std::uint8_t> page = bytes.subspan(at, end - at);
      // Overlapping candidates could otherwise be summed again and again, quadratic in the file's
      // size. Pages found before giving up have already reached the callback.
      if (page.size() > budget) return false;
      budget -= page.size();
      if (oggPageChecksum(page) == fieldAt(data + at + kChecksumAt)) {
        onPage({.version = data[at + 4],
                .flags = data[at + 5],
                .serial = fieldAt(data + at + 14),
                .sequence = fieldAt(data + at + 18),
                .lacing = bytes.subspan(at + kHeaderBytes, segments),
                .body = bytes.subspan(headerEnd, end - headerEnd)});
        at = end;
        continue;
      }
    }
    // Not a page here: on to the next byte that could start one.
    const void* next = std::memchr(data + at + 1, 'O', bytes.size() - at - 1);
    if (!next) break;
    at = static_cast<std::size_t>(static_cast<const std::uint8_t*>(next) - data);
  }
  return true;
}

}  // namespace engine
