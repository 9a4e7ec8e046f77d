/*
 * Checks, reads and writes files through the operating system's calls and reports a failure as a
 * short text. One helper turns a file's status into a reason for refusal, and both the check by
 * path and the whole-file reader rely on it. The readers enforce their limit again while bytes
 * arrive, since a size known beforehand does not bind a growing file or a pipe. Descriptors and
 * streams opened here are closed here; one passed in stays the caller's.
 */
#include "engine/file_access.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>

namespace engine {

namespace {

// An empty result means acceptable. The size is compared last, once the file is known to be
// regular, and a file of exactly maxBytes passes.
std::string kindProblem(const struct stat& info, std::uintmax_t maxBytes) {
  if (S_ISDIR(info.st_mode)) return "is a folder, not a file";
  if (S_ISCHR(info.st_mode) || S_ISBLK(info.st_mode)) return "is a device, not a file";
  if (S_ISFIFO(info.st_mode)) return "is a pipe, not a file";
  if (S_ISSOCK(info.st_mode)) return "is a socket, not a file";
  if (!S_ISREG(info.st_mode)) return "is not a regular file";
  if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return "is larger than " + byteSize(maxBytes);
  return {};
}

// Closes the descriptor it holds, whatever way the reading ends.
struct Descriptor {
  int fd;
  ~Descriptor() {
    if (fd >= 0) ::close(fd);
  }
};

}  // namespace

// A larger unit is used only when it divides evenly, so no limit is rounded: 16384 gives "16 KB",
// 1536 stays "1536 bytes".
std::string byteSize(std::uintmax_t bytes) {
  if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MB";
  if (bytes >= (1u << 10) && bytes % (1u << 10) == 0) return std::to_string(bytes >> 10) + " KB";
  return std::to_string(bytes) + " bytes";
}

std::string regularFileProblem(const std::filesystem::path& path, std::uintmax_t maxBytes) {
  struct stat info {};
  if (::stat(path.c_str(), &info) != 0) return std::strerror(errno);
  return kindProblem(info, maxBytes);
}

bool readRegularFile(const std::filesystem::path& path, std::uintmax_t maxBytes, std::vector<std::uint8_t>& out,
                     std::string& error) {
  out.clear();
  // Non-blocking, so that a pipe under the file's name cannot hold the game before the check below refuses it.
  Descriptor file{::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)};
  if (file.fd < 0) {
    // Saved at once, because the stat call below may overwrite errno.
    const int openErrno = errno;
    // A socket cannot be opened at all ("No such device or address"): say what is there instead.
    struct stat info {};
    if (::stat(path.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) {
      error = kindProblem(info, maxBytes);
      return false;
    }
    error = "cannot open " + path.string() + ": " + std::strerror(openErrno);
    return false;
  }
  // The open descriptor is examined, not the path, so the file judged is the file read even if the
  // name is replaced meanwhile.
  struct stat info {};
  if (::fstat(file.fd, &info) != 0) {
    error = std::strerror(errno);
    return false;
  }
  if (error = kindProblem(info, maxBytes); !error.empty()) return false;
  // The file may grow while it is read: never past the limit.
  out.resize(static_cast<std::size_t>(info.st_size));
  std::size_t filled = 0;
  for (;;) {
    // A full buffer does not prove the end of the file; only a read of 0 bytes does, and that
    // needs spare room. A 10-byte file fills its 10 bytes, grows to 4106, reads 0 and is trimmed
    // back to 10.
    if (filled == out.size()) {
      if (out.size() > maxBytes) {
        error = "is larger than " + byteSize(maxBytes);
        out.clear();
        return false;
      }
      out.resize(out.size() + 4096);
    }
    const ssize_t got = ::read(file.fd, out.data() + filled, out.size() - filled);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      out.clear();
      return false;
    }
    if (got == 0) break;
    filled += static_cast<std::size_t>(got);
  }
  out.resize(filled);
  // Growth in 4096-byte steps can carry the buffer past the limit: with a limit of 100, a file
  // that grew to 150 bytes ends normally inside a 4196-byte buffer and is refused here.
  if (filled > maxBytes) {
    error = "is larger than " + byteSize(maxBytes);
    out.clear();
    return false;
  }
  return true;
}

bool readDescriptor(int fd, std::uintmax_t maxBytes, std::string& out, std::string& error) {
  out.clear();
  char buffer[65536];
  for (;;) {
    const ssize_t got = ::read(fd, buffer, sizeof buffer);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) {
      error = std::strerror(errno);
      return false;
    }
    if (got == 0) return true;
    // Tested before appending, so the result never holds more than maxBytes; exactly maxBytes is
    // accepted.
    if (out.size() + static_cast<std::size_t>(got) > maxBytes) {
      error = "is larger than " + byteSize(maxBytes);
      out.clear();
      return false;
    }
    out.append(buffer, static_cast<std::size_t>(got));
  }
}

bool writeWholeFile(const std::filesystem::path& path, const std::vector<std::uint8_t>& bytes, std::string& error) {
  std::FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) {
    error = std::strerror(errno);
    return false;
  }
  // Flushing here brings out errors of buffered writes while their errno can still be saved; the
  // fclose below runs in either case and may change it.
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  const int writeErrno = errno;
  const bool closed = std::fclose(out) == 0;
  if (written && closed) return true;
  error = std::strerror(written ? errno : writeErrno);
  return false;
}

}  // namespace engine
