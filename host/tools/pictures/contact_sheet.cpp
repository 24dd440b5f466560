/*
 * Keeps labelled pictures in a map keyed by rank and paints them ten to a row on one PNG, so map
 * order alone sets the layout and gaps between ranks leave no empty cells.
 */
#include "contact_sheet.h"

#include <cmath>

namespace pictures {

void SheetBuilder::add(std::size_t rank, std::string label, Surface picture) {
  tiles_[rank] = {std::move(label), std::move(picture)};
}

bool SheetBuilder::write(const std::filesystem::path& file) const {
  // An empty sheet counts as success and writes nothing.
  if (tiles_.empty()) return true;
  constexpr int tile = 200, caption = 16, columns = 10;
  // Rounds up: 11 tiles give (11 + 9) / 10 = 2 rows.
  const int rows = static_cast<int>((tiles_.size() + columns - 1) / columns);
  Surface sheet = blank_surface(columns * tile, rows * (tile + caption));
  cairo_t* cr = cairo_create(sheet.get());
  cairo_set_source_rgb(cr, 0.93, 0.94, 0.95);
  cairo_paint(cr);
  cairo_select_font_face(cr, "sans-serif", CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_NORMAL);
  cairo_set_font_size(cr, 11);
  int i = 0;
  for (const auto& [rank, entry] : tiles_) {
    const auto& [label, picture] = entry;
    const int x = (i % columns) * tile, y = (i / columns) * (tile + caption);
    cairo_save(cr);
    cairo_translate(cr, x + 2, y + 2);
    // Fits the width only, to 196 pixels, which leaves a 2-pixel margin on both sides.
    const double k = (tile - 4.0) / cairo_image_surface_get_width(picture.get());
    cairo_scale(cr, k, k);
    cairo_set_source_surface(cr, picture.get(), 0, 0);
    cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
    cairo_paint(cr);
    cairo_restore(cr);
    cairo_set_source_rgb(cr, 0.2, 0.22, 0.26);
    cairo_move_to(cr, x + 4, y + tile + caption - 4);
    cairo_show_text(cr, label.substr(0, 32).c_str());
    ++i;
  }
  cairo_destroy(cr);
  std::error_code ec;
  // The error is dropped; a missing folder shows up as a failed PNG write.
  std::filesystem::create_directories(file.parent_path(), ec);
  return cairo_surface_write_to_png(sheet.get(), file.c_str()) == CAIRO_STATUS_SUCCESS;
}

}  // namespace pictures
