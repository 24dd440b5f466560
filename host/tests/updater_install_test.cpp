/*
 * Calls replace_executable directly on files in a temporary folder, without a server or
 * signatures. It returns nullopt on success and a reason on failure. Both tests count the folder's
 * entries afterwards, since a new build written beside the target must not stay behind under
 * another name.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "facilities/updater/installer.h"
#include "support/temp_dir.h"

namespace kelvara::updater {
namespace {

using kelvara::testing::read_file;
using kelvara::testing::TempDir;
using kelvara::testing::write_file;

// Counts direct entries only; what lies inside subfolders is left out.
std::size_t entries(const std::filesystem::path& folder) {
  return std::distance(std::filesystem::directory_iterator(folder), std::filesystem::directory_iterator());
}

TEST(ReplaceExecutableTest, ReplacesTheFileInOneStep) {
  TempDir dir;
  const auto target = dir / "kelvara";
  write_file(target, "old build");
  struct stat before {};
  ASSERT_EQ(::stat(target.c_str(), &before), 0);
  // A process running the old build keeps its file: the new one is a new inode.
  const std::string bytes = std::string("new\0build", 9) + std::string(300000, 'n');

  ASSERT_EQ(replace_executable(target, bytes), std::nullopt);

  EXPECT_EQ(read_file(target), bytes);
  struct stat after {};
  ASSERT_EQ(::stat(target.c_str(), &after), 0);
  // The target was created as a plain data file, so the 0755 mode comes from the replacement. The
  // mask 07777 also rules out set-id and sticky bits.
  EXPECT_EQ(after.st_mode & 07777, 0755u);
  EXPECT_NE(after.st_ino, before.st_ino);
  EXPECT_EQ(entries(dir.path()), 1u) << "no temporary file is left";
}

TEST(ReplaceExecutableTest, FailureLeavesEverythingAsItWas) {
  TempDir dir;
  write_file(dir / "kept", "x");
  std::filesystem::create_directory(dir / "folder-in-the-way");
  struct Case {
    const char* name;
    std::filesystem::path target;
  };
  // The folder in the way is empty, so it could be lost unnoticed if the target's type weren't
  // respected.
  const Case cases[] = {
      {"target is a folder", dir / "folder-in-the-way"},
      {"folder missing", dir / "missing" / "kelvara"},
      {"relative path", "kelvara"},
      {"empty path", ""},
  };
  for (const auto& c : cases) {
    auto error = replace_executable(c.target, "new build");
    ASSERT_TRUE(error) << c.name;
    EXPECT_FALSE(error->empty());
  }
  EXPECT_TRUE(std::filesystem::is_directory(dir / "folder-in-the-way"));
  EXPECT_TRUE(std::filesystem::is_empty(dir / "folder-in-the-way"));
  // The two entries are "kept" and "folder-in-the-way", both made above.
  EXPECT_EQ(entries(dir.path()), 2u) << "no temporary file is left";
}

}  // namespace
}  // namespace kelvara::updater
