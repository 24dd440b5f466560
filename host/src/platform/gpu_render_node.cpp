/*
 * Lists the directory through the error_code overloads, so a missing or unreadable one gives false
 * instead of an exception.
 */
#include "platform/gpu_render_node.h"

#include <system_error>

namespace kelvara {

bool has_gpu_render_node(const std::filesystem::path& dri_dir) {
  std::error_code error;
  for (std::filesystem::directory_iterator it(dri_dir, error), end; !error && it != end; it.increment(error))
    if (it->path().filename().string().starts_with("renderD")) return true;
  return false;
}

}  // namespace kelvara
