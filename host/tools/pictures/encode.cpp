/*
 * Turns a cairo surface into WebP bytes in memory, and puts bytes on disk only when they differ
 * from what is there. The two functions share no state, so the bytes can come from anywhere. Both
 * report failure through the return value: an empty string or false.
 */
#include "encode.h"

#include <webp/encode.h>

#include <fstream>
#include <iterator>
#include <vector>

namespace pictures {

namespace {
int writer(const uint8_t* data, size_t size, const WebPPicture* picture) {
  // Appends, because the encoder may deliver its output in several pieces; returning 1 tells it to
  // carry on.
  static_cast<std::string*>(picture->custom_ptr)->append(reinterpret_cast<const char*>(data), size);
  return 1;
}
}  // namespace

std::string encode_webp(cairo_surface_t* surface, float quality) {
  // Finishes pending drawing before the pixels are read directly.
  cairo_surface_flush(surface);
  const int w = cairo_image_surface_get_width(surface), h = cairo_image_surface_get_height(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const unsigned char* data = cairo_image_surface_get_data(surface);
  std::vector<uint8_t> rgb(static_cast<size_t>(w) * h * 3);
  for (int y = 0; y < h; ++y) {
    // Rows are stepped by the stride, which may be wider than the pixels.
    const auto* row = reinterpret_cast<const uint32_t*>(data + static_cast<size_t>(y) * stride);
    for (int x = 0; x < w; ++x) {
      const uint32_t p = row[x];
      uint8_t* out = &rgb[(static_cast<size_t>(y) * w + x) * 3];
      // Shifts on the whole 32-bit word work in either byte order; the top byte is ignored.
      out[0] = (p >> 16) & 255;
      out[1] = (p >> 8) & 255;
      out[2] = p & 255;
    }
  }
  WebPConfig config;
  if (!WebPConfigPreset(&config, WEBP_PRESET_DRAWING, quality)) return {};
  config.method = 4;
  config.thread_level = 0;
  WebPPicture picture;
  if (!WebPPictureInit(&picture)) return {};
  picture.width = w;
  picture.height = h;
  picture.use_argb = 0;
  std::string out;
  if (!WebPPictureImportRGB(&picture, rgb.data(), w * 3)) return {};
  picture.writer = writer;
  picture.custom_ptr = &out;
  const bool ok = WebPEncode(&config, &picture);
  WebPPictureFree(&picture);
  return ok ? out : std::string();
}

bool write_if_changed(const std::filesystem::path& file, const std::string& bytes) {
  std::error_code ec;
  std::filesystem::create_directories(file.parent_path(), ec);
  {
    std::ifstream in(file, std::ios::binary);
    if (in && std::string(std::istreambuf_iterator<char>(in), {}) == bytes) return true;
  }
  // Written beside the target and then renamed, so a failed write leaves the old file intact.
  const std::filesystem::path temp = file.string() + ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out.write(bytes.data(), static_cast<std::streamsize>(bytes.size()));
    if (!out) return false;
  }
  std::filesystem::rename(temp, file, ec);
  return !ec;
}

}  // namespace pictures
