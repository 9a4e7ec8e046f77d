#pragma once
// The pages of an Ogg file as a decoder's Ogg layer finds them. A page starts with the capture pattern "OggS" and
// is taken only whole and with its checksum right; anywhere else, and at a page that fails, the search moves on
// to the next "OggS", as the decoder does to find its way again after damage. So a stray byte between pages hides
// nothing from a measure that walks them, and a page the decoder would pass over is passed over here too.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <span>

namespace engine {

struct OggPage {
  std::uint8_t version = 0;
  std::uint8_t flags = 0;  // 1: the first packet continues one from the page before; 2: the stream's first page
  std::uint32_t serial = 0;
  std::uint32_t sequence = 0;
  std::span<const std::uint8_t> lacing;  // one length a segment; a segment of 255 continues its packet
  std::span<const std::uint8_t> body;
};

// The checksum a page carries: CRC-32 (polynomial 0x04C11DB7, not reflected, from 0) of the page with its own
// checksum field taken as zeros.
std::uint32_t oggPageChecksum(std::span<const std::uint8_t> page);

// Calls `onPage` for each page, in order. A file that makes the search check far more bytes than it holds (a
// capture pattern at every few bytes, each heading a long page that fails) is given up: false, and the pages
// after the point reached are left out. True when the whole file was searched.
bool forEachOggPage(std::span<const std::uint8_t> bytes, const std::function<void(const OggPage&)>& onPage);

}  // namespace engine
