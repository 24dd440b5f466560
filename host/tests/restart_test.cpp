/*
 * Runs restart_process against a real shell and against a path that does not exist, to check what
 * the new program receives and when the finishing callback runs.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "platform/process.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

using testing::read_file;

// Waits for a file that another process writes.
std::string wait_for_file(const std::filesystem::path& file) {
  for (int i = 0; i < 200 && !std::filesystem::exists(file); ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
  // The shell creates the file when it opens the redirection, before printf writes to it, so this
  // pause lets the text arrive.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  return read_file(file);
}

TEST(Restart, StartsTheProgramWithTheSameArgumentsThenFinishes) {
  testing::TempDir dir;
  const auto out = dir / "args.txt";
  // The "program" records the arguments it was given, one per line.
  const std::vector<std::string> args{
      "-c", "printf '%s\\n' \"$@\" > \"$0\"", out.string(), "--automation", "two words", "", "--x=$HOME;`id`"};
  int finished = 0;
  // With -c, sh takes the argument after the script as $0, so the output path names the file and
  // "$@" holds just the four after it.
  auto error = restart_process("/bin/sh", args, [&] { ++finished; });
  EXPECT_FALSE(error) << *error;
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(wait_for_file(out), "--automation\ntwo words\n\n--x=$HOME;`id`\n");
}

TEST(Restart, AFailedStartKeepsThisProcessAndReportsWhy) {
  int finished = 0;
  auto error = restart_process("/nonexistent/kelvara", {"--automation"}, [&] { ++finished; });
  ASSERT_TRUE(error);
  EXPECT_NE(error->find("/nonexistent/kelvara"), std::string::npos) << *error;
  EXPECT_EQ(finished, 0);
}

}  // namespace
}  // namespace kelvara
