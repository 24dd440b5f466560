/*
 * Builds small folder trees on disk, runs the backup scan over them and checks the tree of counts,
 * sizes and times that comes back, then checks the JSON forms of such a result. Tests that leave
 * the walk at its defaults go through scan(), which also checks the sums in each node; those that
 * set threads, progress or cancel call run_backup_scan themselves. Copies are matched by position:
 * a node's dest[i] belongs to result.destinations[i], for unreachable copies too. The JSON tests
 * fill in a result by hand and touch no disk. Expected totals follow from the files each test
 * writes, so a changed fixture means changed totals.
 */
#include "commands/file_scan/backup_scan.h"

#include <dirent.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <limits>
#include <map>

#include "commands/file_scan/home_prefix.h"
#include "commands/file_scan/scan_json.h"
#include "shell/outcome.h"
#include "support/scan_tree.h"

namespace kelvara::commands {
namespace {

using testing::make_file;
using testing::TempDir;

constexpr std::int64_t kT = 1'700'000'000'000;  // a time with whole seconds

// Searches depth first for an exact path relative to the scan root, whose own path is empty. The
// pointer leads into the caller's tree and lives no longer than it. A path that is not there gives
// null, so a caller that dereferences the result at once relies on the node being present.
const ScanTreeNode* find_node(const ScanTreeNode& node, const std::string& path) {
  if (node.path == path) return &node;
  for (const auto& c : node.children)
    if (auto* found = find_node(c, path)) return found;
  return nullptr;
}

// Every folder's counts agree with its files, as the front end relies on.
void expect_consistent(const ScanTreeNode& node, const FileScanResult& result) {
  for (std::size_t i = 0; i < node.dest.size(); ++i) {
    const auto& s = node.dest[i];
    // Against a reachable copy each source file is either present or missing, so the two add up to
    // the node's file count. An unreachable copy says nothing about its files, so both stay 0
    // rather than all counting as missing.
    if (result.destinations[i].reachable)
      EXPECT_EQ(s.present + s.missing, node.file_count) << node.path;
    else
      EXPECT_EQ(s.present + s.missing, 0u) << node.path;
    // Outdated files are a part of the present ones, not a third group beside present and missing.
    // Extra files have no such bound, because they are not source files at all.
    EXPECT_LE(s.outdated, s.present) << node.path;
  }
  for (const auto& c : node.children) expect_consistent(c, result);
}

// Joins the source to the temporary folder but passes destination paths on as given, so a test can
// hand in blank or missing ones.
FileScanResult scan(const TempDir& dir, std::vector<ScanDestinationInput> destinations, std::string source = "src") {
  ScanHooks hooks;
  auto result = run_backup_scan("folder-1", (dir / source).string(), destinations, hooks);
  // A source that cannot be read leaves no root, and then there is no tree to check.
  if (result.root) expect_consistent(*result.root, result);
  return result;
}

// The table pins the rule for outdated: a copy 2000 ms older than the source still passes, one
// 2001 ms older does not. A newer copy passes even a day ahead, but a different size makes it
// outdated although it is 5 s newer.
TEST(BackupScan, ComparesEachFileWithEachCopy) {
  TempDir dir;
  const struct {
    const char* path;
    std::int64_t source_ms;
    std::size_t source_size;
    std::int64_t copy_ms;  // < 0: no copy
    std::size_t copy_size;
    bool present, outdated;
  } cases[] = {
      {"same.txt", kT, 10, kT, 10, true, false},
      {"copy-2000ms-older.txt", kT, 10, kT - 2000, 10, true, false},
      {"copy-2001ms-older.txt", kT, 10, kT - 2001, 10, true, true},
      {"copy-much-newer.txt", kT, 10, kT + 86'400'000, 10, true, false},
      {"other-size.txt", kT, 10, kT + 5000, 11, true, true},
      {"sub/missing.txt", kT, 3, -1, 0, false, false},
      {"sub/deeper/same.bin", kT + 123, 7, kT + 123, 7, true, false},
  };
  for (const auto& c : cases) {
    make_file(dir / "src" / c.path, c.source_size, c.source_ms);
    if (c.copy_ms >= 0) make_file(dir / "dst" / c.path, c.copy_size, c.copy_ms);
  }
  // Has no row in the table because the tree is built from source files; it shows up in the extra
  // count and in the destination's own totals.
  make_file(dir / "dst/only-in-copy.txt", 1, kT);

  FileScanResult r = scan(dir, {{"b1", (dir / "dst").string()}});
  ASSERT_TRUE(r.source_reachable) << r.source_error.value_or("");
  ASSERT_TRUE(r.root);
  for (const auto& c : cases) {
    const ScanTreeNode* node = find_node(*r.root, c.path);
    ASSERT_TRUE(node) << c.path;
    ASSERT_EQ(node->dest.size(), 1u);
    const auto& s = node->dest[0];
    EXPECT_EQ(s.present, c.present ? 1u : 0u) << c.path;
    EXPECT_EQ(s.missing, c.present ? 0u : 1u) << c.path;
    EXPECT_EQ(s.outdated, c.outdated ? 1u : 0u) << c.path;
    // Size and time of a copy are filled in just when the copy exists, so a missing copy can be
    // told from an empty one.
    EXPECT_EQ(s.size.has_value(), c.present) << c.path;
    if (c.present) {
      EXPECT_EQ(*s.size, c.copy_size) << c.path;
      // The copy's own time is reported as found, for instance kT - 2001, and is not replaced by
      // the source's.
      EXPECT_EQ(*s.modified, c.copy_ms) << c.path;
    }
    EXPECT_EQ(node->modified, c.source_ms) << c.path;
  }
  const auto& root = r.root->dest[0];
  // Seven source files, of which sub/missing.txt has no copy, leave 6 present and 1 missing. The
  // two outdated ones are copy-2001ms-older.txt and other-size.txt.
  EXPECT_EQ(r.root->file_count, 7u);
  EXPECT_EQ(root.present, 6u);
  EXPECT_EQ(root.missing, 1u);
  EXPECT_EQ(root.outdated, 2u);
  EXPECT_EQ(root.extra, 1u);
  // A folder takes the newest time among its source files, here sub/deeper/same.bin. The copy that
  // is a day newer must not leak into it.
  EXPECT_EQ(r.root->modified, kT + 123);
  // Source bytes only: five files of 10 bytes, one of 3 and one of 7 make 60. The 11 bytes of the
  // differing copy do not count.
  EXPECT_EQ(r.root->size, 10u * 5 + 3 + 7);
  EXPECT_EQ(r.destinations[0].file_count, 7u);  // extra file included
  // Unlike the tree, the destination's own totals come from the copy's side, so the copy dated a
  // day later sets the newest time.
  EXPECT_EQ(r.destinations[0].latest_modified, kT + 86'400'000);
}

TEST(BackupScan, ExtraFilesCountUnderTheNearestSourceFolder) {
  TempDir dir;
  make_file(dir / "src/a/kept.txt", 1, kT);
  make_file(dir / "dst/a/kept.txt", 1, kT);
  make_file(dir / "dst/a/b/c.txt", 1, kT);  // the source has a, not a/b
  make_file(dir / "dst/x/y/z.txt", 1, kT);  // nothing of it in the source
  make_file(dir / "dst/top-extra.txt", 1, kT);
  FileScanResult r = scan(dir, {{"b1", (dir / "dst").string()}});
  ASSERT_TRUE(r.root);
  // a/b/c.txt goes to folder a, because a/b does not exist in the source and gets no node of its
  // own.
  EXPECT_EQ(find_node(*r.root, "a")->dest[0].extra, 1u);
  // Extras add up towards the root: one from a, plus x/y/z.txt and top-extra.txt, which have no
  // source folder nearer than the root.
  EXPECT_EQ(r.root->dest[0].extra, 3u);
  EXPECT_EQ(find_node(*r.root, "a/kept.txt")->dest[0].extra, 0u);
}

TEST(BackupScan, NamesMatchAfterNormalisationButNotAcrossCase) {
  TempDir dir;
  // The same visible name in two encodings: one code point U+00E9, or a plain e followed by the
  // combining accent U+0301. The bytes differ, so a comparison without normalisation would report
  // one missing and one extra file.
  const std::string composed = "caf\xc3\xa9.txt", decomposed = "cafe\xcc\x81.txt";
  make_file(dir / "src" / composed, 4, kT);
  make_file(dir / "dst" / decomposed, 4, kT);
  make_file(dir / "src/Foto.JPG", 4, kT);
  make_file(dir / "dst/foto.jpg", 4, kT);
  make_file(dir / "src/bad-\xff-name", 2, kT);  // not UTF-8
  FileScanResult r = scan(dir, {{"b1", (dir / "dst").string()}});
  ASSERT_TRUE(r.root);
  const ScanTreeNode* cafe = find_node(*r.root, composed);
  ASSERT_TRUE(cafe) << "the decomposed name is stored composed";
  EXPECT_EQ(cafe->dest[0].present, 1u);
  // A difference in case makes two names: Foto.JPG is missing from the copy, and foto.jpg there is
  // an extra file.
  EXPECT_EQ(find_node(*r.root, "Foto.JPG")->dest[0].missing, 1u);
  EXPECT_TRUE(find_node(*r.root, "bad-\xef\xbf\xbd-name")) << "invalid bytes read as U+FFFD";
  EXPECT_EQ(r.root->dest[0].present, 1u);
  // Foto.JPG and the name with the invalid byte. The latter stays in the tree under its replaced
  // name and is counted like other files.
  EXPECT_EQ(r.root->dest[0].missing, 2u);
  EXPECT_EQ(r.root->dest[0].extra, 1u);  // foto.jpg
}

TEST(BackupScan, EqualNormalisedNamesAreOneEntryAndTheOneListedLaterWins) {
  TempDir dir;
  // The test needs a file system that stores both spellings side by side. The sizes 1 to 4 tell
  // afterwards which of the two files or folders supplied the surviving entry.
  const std::string composed = "\xc3\xa9", decomposed = "e\xcc\x81";
  make_file(dir / "src" / (composed + ".txt"), 1, kT);
  make_file(dir / "src" / (decomposed + ".txt"), 2, kT);
  make_file(dir / "src" / composed / "x", 3, kT);  // two folders that normalise alike
  make_file(dir / "src" / decomposed / "x", 4, kT);
  // The listing order decides; read it the way the walk does.
  std::vector<std::string> listed;
  DIR* d = opendir((dir / "src").c_str());
  while (auto* e = readdir(d)) listed.push_back(e->d_name);
  closedir(d);
  // Position in the raw listing. The names are compared byte for byte here, so the two spellings
  // stay apart.
  auto pos = [&](const std::string& n) { return std::find(listed.begin(), listed.end(), n) - listed.begin(); };
  // If the listing has the composed file at 5 and the decomposed one at 2, the composed one is
  // read later and its size, 1, is expected; the other way round it is 2.
  const std::size_t later_file = pos(composed + ".txt") > pos(decomposed + ".txt") ? 1 : 2;
  // A single-threaded walk pops the folder listed last first, so the one listed first is read last.
  const std::size_t later_folder = pos(composed) < pos(decomposed) ? 3 : 4;
  // Four threads must settle on the same winner as one, so the choice may not depend on which
  // thread finishes first.
  for (unsigned threads : {1u, 4u}) {
    ScanHooks hooks;
    hooks.threads = threads;
    auto r = run_backup_scan("f", (dir / "src").string(), {}, hooks);
    ASSERT_TRUE(r.root);
    // Four files were written, but each pair shares one entry: one .txt file and one x inside the
    // merged folder.
    EXPECT_EQ(r.root->file_count, 2u);
    EXPECT_EQ(find_node(*r.root, composed + ".txt")->size, later_file) << threads;
    EXPECT_EQ(find_node(*r.root, composed + "/x")->size, later_folder) << threads;
  }
}

TEST(BackupScan, PassesOverSystemNamesDotFilesAndLinks) {
  TempDir dir;
  for (const char* skipped : {"Thumbs.db", "desktop.ini", ".DS_Store", "Icon\r", "@eaDir/t.jpg", "#recycle/old.txt",
                              ".git/config", "sub/lost+found/f", "$RECYCLE.BIN/f", "System Volume Information/f"}) {
    // The same names go into source and copy, so the checks below show that both walks pass over
    // them.
    make_file(dir / "src" / skipped, 1, kT);
    make_file(dir / "dst" / skipped, 1, kT);
  }
  make_file(dir / "src/thumbs.db", 1, kT);  // only the exact names are skipped
  make_file(dir / "outside/target.txt", 1, kT);
  // Links inside the tree are left out, both to folders and to files; following them would bring
  // target.txt in and raise the file count above 1.
  std::filesystem::create_directory_symlink(dir / "outside", dir / "src/linked-dir");
  std::filesystem::create_symlink(dir / "outside/target.txt", dir / "src/linked-file");
  std::filesystem::create_directory_symlink(dir / "src", dir / "src-link");

  FileScanResult r = scan(dir, {{"b1", (dir / "dst").string()}}, "src-link");  // a link as the root is followed
  ASSERT_TRUE(r.root) << r.source_error.value_or("");
  // thumbs.db alone is left. It needs a case-sensitive file system, since Thumbs.db lies in the
  // same folder.
  EXPECT_EQ(r.root->file_count, 1u);
  EXPECT_TRUE(find_node(*r.root, "thumbs.db"));
  EXPECT_TRUE(find_node(*r.root, "sub")) << "a folder holding only skipped names still counts as a folder";
  EXPECT_FALSE(find_node(*r.root, "linked-dir"));
  EXPECT_EQ(r.root->dest[0].extra, 0u);
  // Names passed over on purpose are not reported as skipped, so a folder full of them still gives
  // a skipped count of 0.
  EXPECT_EQ(r.skipped, 0u);
}

TEST(BackupScan, EmptySourceAndNoDestinations) {
  TempDir dir;
  std::filesystem::create_directories(dir / "src");
  make_file(dir / "dst/a.txt", 1, kT);
  make_file(dir / "dst/b/c.txt", 1, kT);
  FileScanResult r = scan(dir, {{"b1", (dir / "dst").string()}});
  ASSERT_TRUE(r.root);
  EXPECT_EQ(r.root->file_count, 0u);
  // With no files there is no newest time, and the field stays empty instead of becoming 0, which
  // would read as 1970.
  EXPECT_FALSE(r.root->modified);
  EXPECT_TRUE(r.root->children.empty());
  // Both files count at the root: the source has no folder b to carry b/c.txt.
  EXPECT_EQ(r.root->dest[0].extra, 2u);
  EXPECT_EQ(scan_result_json(r).find("\"children\""), std::string::npos);

  // Five seconds before 1970 gives a negative time, which the scan raises to 0, as the last check
  // of this test expects.
  make_file(dir / "src/old.txt", 1, -5000);  // before 1970
  FileScanResult none = scan(dir, {});
  ASSERT_TRUE(none.root);
  EXPECT_TRUE(none.destinations.empty());
  EXPECT_TRUE(none.root->dest.empty());
  EXPECT_EQ(find_node(*none.root, "old.txt")->modified, 0);
}

TEST(BackupScan, UnreachableSourceAndDestinations) {
  TempDir dir;
  make_file(dir / "src/a.txt", 1, kT);
  make_file(dir / "file.txt", 1, kT);
  // When the source fails, its destinations report that instead of their own state, even where the
  // folder exists, as in the second row. A blank path is the exception and keeps its own error.
  // With a good source each destination fails or succeeds by itself.
  const struct {
    std::string source;
    std::vector<ScanDestinationInput> destinations;
    std::optional<std::string> source_error;
    std::vector<std::optional<std::string>> errors;
  } cases[] = {
      {"missing",
       {{"b1", (dir / "dst").string()}, {"b2", "  \t"}},
       "No such file or directory",
       {"source unavailable", "missing path"}},
      {"file.txt", {{"b1", (dir / "src").string()}}, "not a directory", {"source unavailable"}},
      {"src",
       {{"b1", (dir / "missing").string()}, {"b2", (dir / "file.txt").string()}, {"b3", (dir / "src").string()}},
       std::nullopt,
       {"No such file or directory", "not a directory", std::nullopt}},
  };
  for (const auto& c : cases) {
    FileScanResult r = scan(dir, c.destinations, c.source);
    EXPECT_EQ(r.source_error, c.source_error) << c.source;
    EXPECT_EQ(r.source_reachable, !c.source_error);
    EXPECT_EQ(r.root.has_value(), !c.source_error);
    ASSERT_EQ(r.destinations.size(), c.errors.size());
    for (std::size_t i = 0; i < c.errors.size(); ++i) {
      EXPECT_EQ(r.destinations[i].error, c.errors[i]) << c.source << " " << i;
      EXPECT_EQ(r.destinations[i].reachable, !c.errors[i]);
      EXPECT_EQ(r.destinations[i].path, c.destinations[i].path) << "copied untrimmed";
    }
  }
  // Scans the third case once more to look at its tree. The first two destinations fail, yet each
  // keeps its slot in dest, so the good one is still found at index 2.
  FileScanResult last = scan(dir, cases[2].destinations);
  EXPECT_EQ(last.root->dest[0].present + last.root->dest[0].missing, 0u) << "unreachable copies count nothing";
  EXPECT_EQ(last.root->dest[2].present, 1u);
}

TEST(BackupScan, ChildrenAreOrderedFoldersFirstByLowerCasedName) {
  TempDir dir;
  for (const char* f : {"b.txt", "A.txt", "\xc3\x84rger.txt", "Z.txt", "a", "B-dir/x", "a-dir/x", "\xc3\x9f/x"})
    make_file(dir / "src" / f, 1, kT);
  FileScanResult r = scan(dir, {});
  ASSERT_TRUE(r.root);
  std::vector<std::string> names;
  for (const auto& c : r.root->children) names.push_back(c.name);
  // Folders come before files, each group sorted by lower-cased name without language rules: B-dir
  // sorts as b-dir after a-dir, while Ä becomes ä, whose bytes lie above z, so it comes last.
  EXPECT_EQ(names, (std::vector<std::string>{"a-dir", "B-dir", "\xc3\x9f", "a", "A.txt", "b.txt", "Z.txt",
                                             "\xc3\x84rger.txt"}));
  // The two nodes differ in nothing but the name, so the name alone decides.
  ScanTreeNode upper, lower;
  upper.name = "\xce\xa3";  // Σ
  lower.name = "\xcf\x83\xcf\x83";
  EXPECT_TRUE(compare_scan_entries(upper, lower)) << "σ is a prefix of σσ";
}

TEST(BackupScan, ParallelWalkGivesTheSameResult) {
  TempDir dir;
  // Forty e folders share seven d parents, d0 holding e0, e7 and so on up to e35, so results from
  // several threads have to meet in one parent. Fifteen files in each make 600.
  for (int d = 0; d < 40; ++d)
    for (int f = 0; f < 15; ++f)
      make_file(dir / "src" / ("d" + std::to_string(d % 7)) / ("e" + std::to_string(d)) / ("f" + std::to_string(f)),
                static_cast<std::size_t>(f), kT + d * 1000 + f);
  std::string previous;
  for (unsigned threads : {1u, 2u, 8u}) {
    ScanHooks hooks;
    hooks.threads = threads;
    auto r = run_backup_scan("f", (dir / "src").string(), {{"b", (dir / "src").string()}}, hooks);
    // Start time and duration change from run to run and would spoil the comparison of the texts.
    r.scanned_at = 0;
    r.duration_ms = 0;
    std::string json = scan_result_json(r);
    if (!previous.empty()) {
      EXPECT_EQ(json, previous) << threads;
    }
    previous = json;
    EXPECT_EQ(scan_result_value(r), Json::parse(json)) << "the answer holds what is stored";
    EXPECT_EQ(r.root->file_count, 600u);
    EXPECT_EQ(r.root->dest[0].present, 600u);
  }
}

TEST(BackupScan, ProgressEveryFourHundredFilesInOrder) {
  TempDir dir;
  for (int i = 0; i < 399; ++i) make_file(dir / "small" / std::to_string(i), 0, kT);
  // 1300 files over 13 folders of 100 cross the step of 400 three times, the last 100 giving no
  // event. The 399 files above stay one short of the first step.
  for (int i = 0; i < 1300; ++i) make_file(dir / "big" / std::to_string(i % 13) / std::to_string(i), 0, kT);
  const struct {
    const char* source;
    const char* copy;
    std::vector<std::pair<std::string, std::uint64_t>> events;
  } cases[] = {
      {"small", "small", {}},
      {"big", "small", {{"source", 400}, {"source", 800}, {"source", 1200}}},
      {"small", "big", {{"backup", 400}, {"backup", 800}, {"backup", 1200}}},
  };
  for (const auto& c : cases) {
    ScanHooks hooks;
    hooks.threads = 4;
    std::vector<std::pair<std::string, std::uint64_t>> events;
    // The list has no lock, so this relies on progress calls not overlapping even with four
    // threads. The exact comparison below also requires them in rising order.
    hooks.progress = [&](const char* phase, std::uint64_t files) { events.emplace_back(phase, files); };
    run_backup_scan("f", (dir / c.source).string(), {{"b", (dir / c.copy).string()}}, hooks);
    EXPECT_EQ(events, c.events) << c.source << " " << c.copy;
  }
}

TEST(BackupScan, CancelStopsTheWalkUnderWay) {
  TempDir dir;
  for (int i = 0; i < 900; ++i) make_file(dir / "src" / std::to_string(i % 9) / std::to_string(i), 0, kT);
  std::atomic<bool> cancel{false};
  ScanHooks hooks;
  hooks.cancel = &cancel;
  // An uncancelled run would report 400 and 800 for the source and the same for the copy, four
  // events in all. Fewer than three shows that the walk stopped early.
  int events = 0;
  hooks.progress = [&](const char*, std::uint64_t) {
    ++events;
    cancel = true;
  };
  auto r = run_backup_scan("f", (dir / "src").string(), {{"b", (dir / "src").string()}}, hooks);
  EXPECT_EQ(r.source_error, "cancelled");
  EXPECT_FALSE(r.root);
  EXPECT_EQ(r.destinations[0].error, "source unavailable");
  EXPECT_LT(events, 3);

  // Set before the walk: a folder with entries fails at once; an empty one never looks.
  std::filesystem::create_directories(dir / "empty");
  // The flag is still set from the first run and hooks still points to it, so this run starts out
  // cancelled.
  EXPECT_EQ(run_backup_scan("f", (dir / "src").string(), {}, hooks).source_error, "cancelled");
  EXPECT_FALSE(run_backup_scan("f", (dir / "empty").string(), {}, hooks).source_error);
}

TEST(ExpandHomePrefix, TrimsThenConcatenatesHome) {
  const std::optional<std::string> home = "/home/ada";
  // The home folder is put in place of a leading tilde by plain joining, so ~x becomes /home/adax
  // and is not looked up as a user. A tilde further in stays, and without a home the path is
  // merely trimmed.
  const struct {
    const char* path;
    std::optional<std::string> home;
    const char* expected;
  } cases[] = {
      {"  ~/Docs \t", home, "/home/ada/Docs"},
      {"~x", home, "/home/adax"},
      {"~", home, "/home/ada"},
      {"\xe3\x80\x80~/Docs\xc2\xa0", home, "/home/ada/Docs"},  // Unicode white space
      {"/data/~/Docs", home, "/data/~/Docs"},
      {" ~/Docs ", std::nullopt, "~/Docs"},
      {"   ", home, ""},
  };
  for (const auto& c : cases) EXPECT_EQ(expand_home_prefix(c.path, c.home), c.expected) << c.path;
}

TEST(ScanJson, StoredFormKeepsKeyOrderAndLeavesOutEmptyFields) {
  FileScanResult r;
  r.folder_id = "f\"1";
  r.source_path = " ~/S ";
  r.scanned_at = 5;
  r.duration_ms = 6;
  r.source_reachable = true;
  r.skipped = 1;
  r.destinations = {{"b1", "/d", true, std::nullopt, 1, 9}, {"b2", "", false, "missing path", 0, std::nullopt}};
  // The numbers of a copy are present, missing, outdated, extra, size and modified. The empty
  // second entry stands for b2, which was not reachable.
  ScanTreeNode file{"x\n", "x\n", false, 3, 9, 1, {{1, 0, 1, 0, 4, 9}, {}}, {}};
  // The root's copies have no size or time, and the expected text leaves those keys out, whereas
  // an empty error or latestModified is written as null.
  ScanTreeNode root{"", "", true, 3, 9, 1, {{1, 0, 1, 2}, {}}, {file}};
  r.root = root;
  const std::string expected =
      R"({"folderId":"f\"1","sourcePath":" ~/S ","scannedAt":5,"durationMs":6,"sourceReachable":true,)"
      R"("sourceError":null,"skipped":1,"destinations":[{"backupId":"b1","path":"/d","reachable":true,)"
      R"("error":null,"fileCount":1,"latestModified":9},{"backupId":"b2","path":"","reachable":false,)"
      R"("error":"missing path","fileCount":0,"latestModified":null}],"root":{"name":"","path":"","isDir":true,)"
      R"("size":3,"modified":9,"fileCount":1,"dest":[{"present":1,"missing":0,"outdated":1,"extra":2},)"
      R"({"present":0,"missing":0,"outdated":0,"extra":0}],"children":[{"name":"x\n","path":"x\n","isDir":false,)"
      R"("size":3,"modified":9,"fileCount":1,"dest":[{"present":1,"missing":0,"outdated":1,"extra":0,"size":4,)"
      R"("modified":9},{"present":0,"missing":0,"outdated":0,"extra":0}]}]}})";
  // Compares text, so it also fixes the order of the keys; the next check covers the value built
  // without going through text.
  EXPECT_EQ(scan_result_json(r), expected);
  EXPECT_EQ(scan_result_value(r), Json::parse(expected));

  // The compact tree: the same record with the root's own extras after its children, each
  // file's copies as [size, modified] or 0.
  const std::string compact =
      expected.substr(0, expected.find(R"("root":)")) + R"("root":["",[["x\n",3,9,[4,9],0]],2,0]})";
  EXPECT_EQ(scan_result_compact_json(r), compact);
  r.root->dest[0].extra = 0;
  EXPECT_EQ(Json::parse(scan_result_compact_json(r))["root"], Json::parse(R"(["",[["x\n",3,9,[4,9],0]]])"))
      << "no extras: none written";

  // The compact form differs in the root alone, so without one both writers must agree.
  r.root.reset();
  EXPECT_EQ(scan_result_value(r), Json::parse(scan_result_json(r)));
  EXPECT_EQ(Json::parse(scan_result_compact_json(r)), Json::parse(scan_result_json(r)));
}

// A large answer is wrapped for the page in its own buffer: the text must keep that room
// however its names escape and however long its numbers are.
TEST(ScanJson, TheTextKeepsRoomForItsWrapper) {
  // The longest numbers of each type: both print as 20 characters, the signed one counting its
  // minus sign.
  constexpr auto kMax = std::numeric_limits<std::uint64_t>::max();
  constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
  const std::string names[] = {"plain", std::string(40, '\x01'), std::string(40, '\xff'), std::string(40, '"')};
  FileScanResult r;
  r.destinations = {{"b", "/d", true, std::nullopt, kMax, kMin}};
  ScanTreeNode root{"", "", true, kMax, kMin, kMax, {{kMax, kMax, kMax, kMax}}, {}};
  for (int i = 0; i < 200; ++i) {
    const std::string& name = names[i % 4];
    root.children.push_back(
        {name, name + "/" + name, false, kMax, kMin, kMax, {{kMax, kMax, kMax, kMax, kMax, kMin}}, {}});
  }
  r.root = root;
  for (auto* write : {&scan_result_json, &scan_result_compact_json}) {
    std::string text = write(r, Outcome::kTextRoom);
    const std::string plain = text;
    // Taken before the wrapping. Inserting beyond the string's capacity would move the text to new
    // memory and change this address.
    const char* buffer = text.data();
    text.insert(0, R"({"ok":)");
    text += '}';
    EXPECT_EQ(text.data(), buffer) << "wrapped without a new buffer";
    // The wrapper is six characters in front and one behind, so taking away seven must give back
    // the text untouched.
    EXPECT_EQ(text.substr(6, text.size() - 7), plain);
    EXPECT_EQ(plain, write(r, 0)) << "the room does not change the text";
    EXPECT_TRUE(Json::accept(plain));
  }
  EXPECT_EQ(Json::parse(scan_result_json(r))["root"]["children"].size(), 200u);
  EXPECT_EQ(Json::parse(scan_result_compact_json(r))["root"][1].size(), 200u);
}

}  // namespace
}  // namespace kelvara::commands
