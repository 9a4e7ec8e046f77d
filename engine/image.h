#pragma once
// A decoded picture: straight (not premultiplied) RGBA, 8 bits a channel, rows from the top.

#include <cstdint>
#include <vector>

namespace engine {

struct Image {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // width * height * 4 bytes; may be empty where only the size matters
};

}  // namespace engine
