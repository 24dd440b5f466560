/*
 * Runs the embedgen program on small folder trees and reads back what it writes. The generated
 * index gives offset, stored length and original length for each path; the test uses them to cut
 * each Brotli stream out of the blob, decode it and compare it with the source. A second test
 * checks the exit status for clashing paths and missing roots.
 */
#include <brotli/decode.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <regex>

#include "support/temp_dir.h"

namespace kelvara {
namespace {

using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Returns the raw status of std::system, which is meaningful here only as zero or non-zero. The
// shell splits the arguments at spaces, so the folder paths passed in must not contain any.
int run_embedgen(const std::string& arguments) {
  return std::system((std::string(KELVARA_EMBEDGEN_PATH) + " " + arguments + " >/dev/null 2>&1").c_str());
}

// Several roots under their prefixes: every file comes back from its stream, listed
// once, sorted by path.
TEST(Embedgen, MapsRootsToPrefixesAndStoresEveryFile) {
  TempDir dir;
  // The keys are the paths expected in the index. The picture with a zero byte is built with an
  // explicit length of 9, as a plain literal would end at that byte; another file is empty.
  const std::map<std::string, std::string> site{
      {"/index.html", "<!doctype html><title>x</title>"},
      {"/assets/app.js", std::string(50000, 'a') + "console.log(1)"},
      {"/repdb/flat/push-up-start.webp", std::string("RIFF\x01\x02\x03\0\xff", 9)},
      {"/repdb/muscles/quadriceps.webp", ""},
      {"/repdb/name with space.webp", "quoted \"name\""},
  };
  for (const auto& [path, content] : site) {
    const bool picture = path.starts_with("/repdb/");
    // substr(6) takes off "/repdb", so /repdb/flat/x is written to pictures/flat/x and the tool
    // has to put the prefix back.
    write_file(dir / (picture ? "pictures" + path.substr(6) : "web" + path), content);
  }
  ASSERT_EQ(run_embedgen("--out-dir " + (dir / "out").string() + " --quality 9 --jobs 3 /=" + (dir / "web").string() +
                         " /repdb=" + (dir / "pictures").string()),
            0);

  const std::string index = read_file(dir / "out/assets_index.cpp");
  const std::string blob = read_file(dir / "out/assets.bin");
  // Captures the path and three numbers with a `u` suffix. Inside the path a backslash must be
  // followed by three octal digits.
  const std::regex entry_line(R"re(\{"((?:[^"\\]|\\[0-7]{3})*)", (\d+)u, (\d+)u, (\d+)u\})re");
  std::vector<std::string> listed;
  for (auto it = std::sregex_iterator(index.begin(), index.end(), entry_line); it != std::sregex_iterator(); ++it) {
    // Octal 042 is 34, the code of the double quote. Other escapes are not turned back, so a path
    // that needs one would not be found in `site`.
    std::string path = std::regex_replace((*it)[1].str(), std::regex(R"(\\042)"), "\"");
    const std::size_t offset = std::stoull((*it)[2]), stored = std::stoull((*it)[3]), size = std::stoull((*it)[4]);
    ASSERT_LE(offset + stored, blob.size());
    // The spare byte gives an empty file a buffer of one byte instead of none. `decoded` goes in
    // as the capacity and comes out as the real length.
    std::string out(size + 1, '\0');
    std::size_t decoded = out.size();
    ASSERT_EQ(BrotliDecoderDecompress(stored, reinterpret_cast<const std::uint8_t*>(blob.data()) + offset, &decoded,
                                      reinterpret_cast<std::uint8_t*>(out.data())),
              BROTLI_DECODER_RESULT_SUCCESS)
        << path;
    out.resize(decoded);
    ASSERT_TRUE(site.contains(path)) << path;
    EXPECT_EQ(out, site.at(path)) << path;
    listed.push_back(path);
  }
  EXPECT_EQ(listed.size(), site.size());
  EXPECT_TRUE(std::is_sorted(listed.begin(), listed.end()));
  EXPECT_NE(read_file(dir / "out/assets_blob.S").find(".incbin"), std::string::npos);
}

TEST(Embedgen, RefusesTwoFilesUnderOnePathAndMissingRoots) {
  TempDir dir;
  write_file(dir / "a/x/logo.png", "1");
  write_file(dir / "b/logo.png", "2");
  const std::string out = " --out-dir " + (dir / "out").string();
  // Both files would become /x/logo.png: one from a/x under "/", the other from b under "/x". The
  // last run mounts b at "/y" and succeeds, so the clash caused the refusal, not the folders.
  EXPECT_NE(run_embedgen(out + " /=" + (dir / "a").string() + " /x=" + (dir / "b").string()), 0);
  EXPECT_NE(run_embedgen(out + " /=" + (dir / "missing").string()), 0);
  EXPECT_EQ(run_embedgen(out + " /=" + (dir / "a").string() + " /y=" + (dir / "b").string()), 0);
}

}  // namespace
}  // namespace kelvara
