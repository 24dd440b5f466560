// Turns a drawn cairo surface into the WebP or PNG bytes written to disk.
#pragma once

#include <cairo.h>

#include <filesystem>
#include <string>

namespace pictures {

// Lossy WebP of an opaque RGB24/ARGB32 surface (the drawing preset, fixed settings: the same
// surface always gives the same bytes). Empty on failure.
std::string encode_webp(cairo_surface_t* surface, float quality);

// Writes `bytes` to `file` (creating folders) unless it already holds exactly them.
bool write_if_changed(const std::filesystem::path& file, const std::string& bytes);

}  // namespace pictures
