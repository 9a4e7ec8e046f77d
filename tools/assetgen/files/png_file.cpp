/*
 * Encodes a cairo ARGB32 surface as a PNG in memory. encodePng first scans for any pixel that
 * isn't opaque, which decides between three and four channels; straightRows then unpacks the
 * pixels into tightly packed rows of that many channels, and libpng compresses them, handing its
 * output piece by piece to appendBytes.
 */
#include "tools/assetgen/files/png_file.h"

#include <png.h>
#include <zlib.h>

#include <cstring>
#include <stdexcept>

namespace assetgen {
namespace {

// The io pointer is the vector that encodePng registered with png_set_write_fn, so it must outlive
// the writing.
void appendBytes(png_structp png, png_bytep data, png_size_t length) {
  auto* out = static_cast<std::vector<std::uint8_t>*>(png_get_io_ptr(png));
  out->insert(out->end(), data, data + length);
}

// The vector has nothing to flush, but given a null function libpng would fall back on its own,
// which takes the io pointer for a FILE.
void noFlush(png_structp) {}

// Cairo keeps 32-bit native-endian words of premultiplied alpha: 0xAARRGGBB.
std::vector<std::uint8_t> straightRows(cairo_surface_t* surface, bool withAlpha) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  const int channels = withAlpha ? 4 : 3;
  std::vector<std::uint8_t> rows(static_cast<size_t>(width) * height * channels);
  std::uint8_t* out = rows.data();
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const unsigned a = p >> 24;
      unsigned r = (p >> 16) & 0xFF, g = (p >> 8) & 0xFF, b = p & 0xFF;
      // Undoes the premultiplication, rounding to nearest: alpha 128 with a stored red of 64 gives
      // (64 * 255 + 64) / 128 = 128. Alpha 0 would divide by zero, and at 255 the values are
      // already straight.
      if (a != 0 && a != 255) {
        r = (r * 255 + a / 2) / a;
        g = (g * 255 + a / 2) / a;
        b = (b * 255 + a / 2) / a;
      }
      *out++ = static_cast<std::uint8_t>(r > 255 ? 255 : r);
      *out++ = static_cast<std::uint8_t>(g > 255 ? 255 : g);
      *out++ = static_cast<std::uint8_t>(b > 255 ? 255 : b);
      if (withAlpha) *out++ = static_cast<std::uint8_t>(a);
    }
  }
  return rows;
}

// Stops at the first pixel whose alpha is below 255; a single one makes the whole picture RGBA.
bool isOpaque(cairo_surface_t* surface) {
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  for (int y = 0; y < height; ++y) {
    const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < width; ++x) {
      if ((row[x] >> 24) != 0xFF) return false;
    }
  }
  return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(cairo_surface_t* surface) {
  // Cairo may still hold drawing back; the flush must come before the pixels are read directly.
  cairo_surface_flush(surface);
  if (cairo_image_surface_get_format(surface) != CAIRO_FORMAT_ARGB32) {
    throw std::runtime_error("encodePng wants an ARGB32 picture");
  }
  const int width = cairo_image_surface_get_width(surface);
  const int height = cairo_image_surface_get_height(surface);
  const bool withAlpha = !isOpaque(surface);
  std::vector<std::uint8_t> pixels = straightRows(surface, withAlpha);

  std::vector<std::uint8_t> out;
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!png || !info) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng could not start");
  }
  // libpng reports an error by jumping back to here, where its structs are freed before the
  // exception leaves.
  if (setjmp(png_jmpbuf(png))) {
    png_destroy_write_struct(&png, &info);
    throw std::runtime_error("libpng failed to write a picture");
  }
  png_set_write_fn(png, &out, appendBytes, noFlush);
  png_set_compression_level(png, Z_BEST_SPEED);
  // One cheap filter instead of libpng's per-row search: most of our pictures are smooth gradients.
  png_set_filter(png, PNG_FILTER_TYPE_BASE, PNG_FILTER_SUB);
  png_set_IHDR(png, info, static_cast<png_uint_32>(width), static_cast<png_uint_32>(height), 8,
               withAlpha ? PNG_COLOR_TYPE_RGBA : PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_BASE,
               PNG_FILTER_TYPE_BASE);
  png_write_info(png, info);
  // Must agree with the channel count in straightRows: a row of 10 pixels is 30 bytes as RGB and
  // 40 as RGBA.
  const size_t rowBytes = static_cast<size_t>(width) * (withAlpha ? 4 : 3);
  for (int y = 0; y < height; ++y) png_write_row(png, pixels.data() + rowBytes * y);
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return out;
}

}  // namespace assetgen
