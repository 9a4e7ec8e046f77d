#include "engine/backend/png_codec.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <new>

namespace engine {

namespace {

// libpng reports through these instead of printing: an error ends the decoding (through the jump that
// setjmp set), a warning is kept in case an error follows without a reason of its own.
struct Reading {
  std::span<const std::uint8_t> bytes;
  std::size_t at = 0;
  std::string message;
};

[[noreturn]] void onError(png_structp png, png_const_charp message) {
  static_cast<Reading*>(png_get_error_ptr(png))->message = message;
  png_longjmp(png, 1);
}

void onWarning(png_structp png, png_const_charp message) {
  auto* reading = static_cast<Reading*>(png_get_error_ptr(png));
  if (reading->message.empty()) reading->message = message;
}

void onRead(png_structp png, png_bytep out, png_size_t length) {
  auto* reading = static_cast<Reading*>(png_get_io_ptr(png));
  if (length > reading->bytes.size() - reading->at) png_error(png, "the file ends inside the picture");
  std::memcpy(out, reading->bytes.data() + reading->at, length);
  reading->at += length;
}

// Decodes into `image`; false when libpng gave up. Kept apart from anything with a destructor: the error
// jump skips the frames between here and libpng.
bool readRgba(png_structp png, png_infop info, Image& image, std::vector<png_bytep>& rows) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_read_info(png, info);
  // Whatever the colour type and depth: 8-bit RGBA, opaque where the file has no alpha.
  png_set_expand(png);
  png_set_strip_16(png);
  png_set_gray_to_rgb(png);
  png_set_add_alpha(png, 0xff, PNG_FILLER_AFTER);
  png_set_interlace_handling(png);
  png_read_update_info(png, info);
  image.width = static_cast<int>(png_get_image_width(png, info));
  image.height = static_cast<int>(png_get_image_height(png, info));
  if (png_get_rowbytes(png, info) != static_cast<std::size_t>(image.width) * 4) png_error(png, "unexpected row size");
  // Memory that cannot be had fails this picture only; the error jump is taken once the handler is left.
  bool allocated = true;
  try {
    image.rgba.resize(static_cast<std::size_t>(image.width) * image.height * 4);
    rows.resize(static_cast<std::size_t>(image.height));
  } catch (const std::bad_alloc&) {
    allocated = false;
  }
  if (!allocated) png_error(png, "there is not enough memory for its pixels");
  for (int y = 0; y < image.height; ++y)
    rows[static_cast<std::size_t>(y)] = image.rgba.data() + std::size_t{4} * image.width * y;
  png_read_image(png, rows.data());
  png_read_end(png, nullptr);
  return true;
}

}  // namespace

std::optional<Image> decodePng(std::span<const std::uint8_t> bytes, std::string& error) {
  Reading reading{bytes, 0, {}};
  png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &reading, onError, onWarning);
  if (!png) {
    error = "out of memory";
    return std::nullopt;
  }
  png_infop info = png_create_info_struct(png);
  png_set_read_fn(png, &reading, onRead);
  Image image;
  std::vector<png_bytep> rows;
  const bool read = info && readRgba(png, info, image, rows);
  png_destroy_read_struct(&png, info ? &info : nullptr, nullptr);
  if (read) return image;
  error = reading.message.empty() ? "cannot be decoded" : reading.message;
  return std::nullopt;
}

std::vector<std::uint8_t> encodePng(const Image& image, std::string& error) {
  png_image png{};
  png.version = PNG_IMAGE_VERSION;
  png.width = static_cast<png_uint_32>(image.width);
  png.height = static_cast<png_uint_32>(image.height);
  png.format = PNG_FORMAT_RGBA;
  png_alloc_size_t size = 0;
  if (!png_image_write_get_memory_size(png, size, 0, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    return {};
  }
  std::vector<std::uint8_t> file(size);
  if (!png_image_write_to_memory(&png, file.data(), &size, 0, image.rgba.data(), 0, nullptr)) {
    error = png.message;
    return {};
  }
  file.resize(size);
  return file;
}

}  // namespace engine
