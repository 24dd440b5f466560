#pragma once

#include <filesystem>

namespace kelvara {

// Whether the machine has a GPU that renders for unprivileged programs: a "renderD" node in
// `dri_dir`. Without one, OpenGL is a software rasteriser.
bool has_gpu_render_node(const std::filesystem::path& dri_dir = "/dev/dri");

}  // namespace kelvara
