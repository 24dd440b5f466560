// The exercise catalogue's pictures: what the build's generator drew, and what the window embeds.
#include <gtest/gtest.h>
#include <webp/decode.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <set>

#include "shell/asset_table.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

namespace fs = std::filesystem;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

const fs::path kPictures = fs::path(KELVARA_PICTURES_DIR) / "repdb";

// Site path -> file for every picture the build drew.
std::map<std::string, fs::path> drawn_pictures() {
  // The keys have the form under which the window looks pictures up, so flat/plank-main.webp
  // becomes /repdb/flat/plank-main.webp.
  std::map<std::string, fs::path> out;
  for (const auto& entry : fs::recursive_directory_iterator(kPictures))
    if (entry.is_regular_file()) out["/repdb/" + fs::relative(entry.path(), kPictures).generic_string()] = entry.path();
  return out;
}

std::string unpack(const AssetTable& table, const AssetEntry& entry) {
  // The buffer gets its full size first, because decompress writes into the memory handed to it. A
  // failure is recorded, and the buffer is returned all the same.
  std::string out(entry.size, '\0');
  EXPECT_TRUE(table.decompress(entry, {reinterpret_cast<unsigned char*>(out.data()), out.size()})) << entry.path;
  return out;
}

int run_tool(const std::string& arguments) {
  // The arguments pass through a shell without quoting, so paths in them must not contain spaces.
  // Output is thrown away; callers look just at whether the result is 0.
  return std::system((std::string(KELVARA_PICTURES_TOOL) + " " + arguments + " >/dev/null 2>&1").c_str());
}

TEST(CatalogPictures, EveryPictureIsAWebpOfOneSizeAndEmbeddedAsDrawn) {
  const auto pictures = drawn_pictures();
  std::map<std::string, int> per_folder;
  for (const auto& [path, file] : pictures) {
    const std::string bytes = read_file(file);
    int w = 0, h = 0;
    // Reads the size from the header without decoding the picture. It has to stop the test on
    // failure, since w and h would then mean nothing.
    ASSERT_TRUE(WebPGetInfo(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size(), &w, &h)) << path;
    EXPECT_EQ(w, 320) << path;
    EXPECT_EQ(h, 320) << path;
    EXPECT_LT(bytes.size(), 24u * 1024) << path;
    const AssetEntry* entry = embedded_assets().find(path);
    ASSERT_NE(entry, nullptr) << path;
    EXPECT_EQ(unpack(embedded_assets(), *entry), bytes) << path;
    EXPECT_EQ(asset_mime_type(path), "image/webp");
    ++per_folder[path.substr(0, path.rfind('/'))];
  }
  // Lower bounds keep the loop above from passing on an empty or half-filled folder.
  EXPECT_GT(per_folder["/repdb/flat"], 1000);
  EXPECT_GT(per_folder["/repdb/muscles"], 20);
  // Nothing under /repdb/ that the generator did not draw.
  for (const AssetEntry& entry : embedded_assets().entries()) {
    // The reverse direction: the loop above finds pictures that were not embedded, this one finds
    // embedded pictures that no longer exist on disk.
    const std::string path = entry.path;
    if (path.starts_with("/repdb/")) {
      EXPECT_TRUE(pictures.count(path)) << path;
    }
  }
}

TEST(CatalogPictures, StartAndPeakPicturesDiffer) {
  int pairs = 0;
  for (const auto& [path, file] : drawn_pictures()) {
    if (!path.ends_with("-start.webp")) continue;
    // Eleven is the length of "-start.webp", so back-squat-start.webp, 21 characters long, is cut
    // to back-squat and gets its peak name.
    const fs::path peak =
        file.parent_path() / (file.filename().string().substr(0, file.filename().string().size() - 11) + "-peak.webp");
    ASSERT_TRUE(fs::exists(peak)) << path;
    EXPECT_NE(read_file(file), read_file(peak)) << path;
    ++pairs;
  }
  // Fails if the naming changes and the suffix test above quietly matches too few files.
  EXPECT_GT(pairs, 400);
}

// Every exercise, muscle and kind of equipment gets a picture of its own: a movement pattern
// that ignored what tells two exercises apart would draw the same picture twice.
TEST(CatalogPictures, NoTwoPicturesAreAlike) {
  std::map<std::string, std::string> seen;  // content -> path
  for (const auto& [path, file] : drawn_pictures()) {
    // emplace keeps the first entry when the content is already there, so on a clash it->second
    // names the earlier picture.
    auto [it, fresh] = seen.emplace(read_file(file), path);
    EXPECT_TRUE(fresh) << path << " is the same picture as " << it->second;
  }
  EXPECT_GT(seen.size(), 1100u);
}

TEST(CatalogPictures, GeneratorGivesTheSameBytesAgain) {
  TempDir dir;
  // Draws three exercises afresh with two jobs, to be compared with the files from the build.
  // Random or order-dependent drawing would show up as differing bytes.
  ASSERT_EQ(run_tool("--catalog " + std::string(KELVARA_CATALOG_DIR) + " --out " + dir.path().string() +
                     " --jobs 2 --only back-squat --only plank --only dumbbell-curl"),
            0);
  // plank has a single picture, the other two a start and a peak. Comparing whole sets also
  // catches files drawn beyond those asked for.
  const std::set<std::string> expected{"back-squat-start.webp", "back-squat-peak.webp", "plank-main.webp",
                                       "dumbbell-curl-start.webp", "dumbbell-curl-peak.webp"};
  std::set<std::string> got;
  for (const auto& entry : fs::directory_iterator(dir / "repdb/flat")) {
    got.insert(entry.path().filename().string());
    EXPECT_EQ(read_file(entry.path()), read_file(kPictures / "flat" / entry.path().filename())) << entry.path();
  }
  EXPECT_EQ(got, expected);
}

// A catalogue the generator cannot draw stops it with nothing written.
TEST(CatalogPictures, GeneratorRefusesABrokenCatalogue) {
  const fs::path catalog = KELVARA_CATALOG_DIR;
  // A row the generator can draw, placed before the broken one. Its picture would appear first if
  // rows were drawn while they are still being checked.
  const std::string good_row =
      "back-squat | strength push compound intermediate upper_legs | quadriceps > hamstrings | barbell | weight_reps | "
      "pair";
  const struct {
    const char* what;
    std::string row;
  } cases[] = {
      {"too few columns", "back-squat | strength push compound intermediate upper_legs | quadriceps"},
      {"unknown pictures column",
       "back-squat | strength push compound intermediate upper_legs | quadriceps | - | reps_only | both"},
      {"muscle without a place",
       "back-squat | strength push compound intermediate upper_legs | gills | - | reps_only | pair"},
      {"bad slug", "Back Squat | strength push compound intermediate upper_legs | quadriceps | - | reps_only | pair"},
  };
  for (const auto& c : cases) {
    TempDir dir;
    write_file(dir / "catalog/plan/legs.ts", "export const PLAN_ROWS = `\n" + good_row + "\n" + c.row + "\n`;\n");
    // The muscle and equipment lists are the real ones, so the good row can be resolved and the
    // refusal comes from the plan.
    fs::copy_file(catalog / "muscles.ts", dir / "catalog/muscles.ts");
    fs::copy_file(catalog / "equipment.ts", dir / "catalog/equipment.ts");
    EXPECT_NE(run_tool("--catalog " + (dir / "catalog").string() + " --out " + (dir / "out").string()), 0) << c.what;
    // Looks for the good row's picture: a refusal must come before the first file is written, not
    // merely end in an error code.
    EXPECT_FALSE(fs::exists(dir / "out/repdb/flat/back-squat-start.webp")) << c.what;
  }
}

}  // namespace
}  // namespace kelvara
