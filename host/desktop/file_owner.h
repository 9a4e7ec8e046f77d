#pragma once
// An open C file that is closed when its owner goes. Code that must know whether the close failed (a write that
// only fails when the buffer goes out) closes it itself: std::fclose(owner.release()).

#include <cstdio>
#include <memory>

namespace host {

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

using FileOwner = std::unique_ptr<std::FILE, FileCloser>;

}  // namespace host
