#include "engine/backend/mp3_length.h"

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>

namespace engine {

namespace {
std::uint32_t bigEndian32(const unsigned char* p) {
  return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) | p[3];
}
}  // namespace

bool isCutShortMp3(const std::string& path) {
  std::error_code error;
  const std::uintmax_t size = std::filesystem::file_size(path, error);
  if (error) return false;
  std::ifstream in(path, std::ios::binary);
  unsigned char head[4096] = {};
  in.read(reinterpret_cast<char*>(head), sizeof head);
  const std::size_t got = static_cast<std::size_t>(in.gcount());

  // An ID3v2 tag comes first: its size is four 7-bit bytes, plus a 10-byte footer when flagged.
  std::size_t frame = 0;
  if (got >= 10 && std::memcmp(head, "ID3", 3) == 0) {
    frame = 10 + ((head[6] & 0x7fu) << 21 | (head[7] & 0x7fu) << 14 | (head[8] & 0x7fu) << 7 | (head[9] & 0x7fu));
    if (head[5] & 0x10) frame += 10;
  }
  // The tag stands after the frame header and its side information (9 to 32 bytes): within 40 bytes of the sync.
  if (frame + 60 > got || head[frame] != 0xff || (head[frame + 1] & 0xe0) != 0xe0) return false;
  for (std::size_t at = frame + 4; at < frame + 40; ++at) {
    if (std::memcmp(head + at, "Xing", 4) != 0 && std::memcmp(head + at, "Info", 4) != 0) continue;
    const std::uint32_t flags = bigEndian32(head + at + 4);
    if (!(flags & 2)) return false;                              // no byte count given
    const std::size_t bytesAt = at + 8 + ((flags & 1) ? 4 : 0);  // after the frame count, when there is one
    return size < bigEndian32(head + bytesAt);
  }
  return false;
}

}  // namespace engine
