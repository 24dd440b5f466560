#include "platform/gpu_render_node.h"

#include <gtest/gtest.h>

#include <fstream>

namespace kelvara {
namespace {

TEST(GpuRenderNode, OnlyARenderNodeCountsAsAGpu) {
  const auto root = std::filesystem::path(::testing::TempDir()) / "gpu_render_node_test";
  std::filesystem::remove_all(root);
  const struct {
    const char* name;
    bool exists;
    std::initializer_list<const char*> entries;
    bool gpu;
  } cases[] = {
      {"missing", false, {}, false},
      {"empty", true, {}, false},
      {"card only", true, {"card0", "by-path"}, false},
      {"render node", true, {"card0", "renderD128"}, true},
  };
  for (const auto& c : cases) {
    const auto dir = root / c.name;
    if (c.exists) {
      std::filesystem::create_directories(dir);
      for (const char* entry : c.entries) std::ofstream(dir / entry).put('\n');
    }
    EXPECT_EQ(has_gpu_render_node(dir), c.gpu) << c.name;
  }
  std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace kelvara
