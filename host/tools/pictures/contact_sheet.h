// A contact sheet: a sample of the pictures tiled on one PNG with their names.
#pragma once

#include <filesystem>
#include <map>
#include <string>

#include "render.h"

namespace pictures {

class SheetBuilder {
 public:
  // Tiles are placed in the order of `rank`.
  void add(std::size_t rank, std::string label, Surface picture);
  bool write(const std::filesystem::path& file) const;

 private:
  std::map<std::size_t, std::pair<std::string, Surface>> tiles_;
};

}  // namespace pictures
