/*
 * Tests the command that compares a source folder with its copies, the store that keeps one result
 * file per folder id, and the load, delete and cancel commands around them. Most tests make files
 * of chosen size and time in a temporary directory, scan them, and check both the answer and the
 * stored file. Progress reaches the tests through an event sink attached to the app, and its
 * callback can also cancel the scan that is running. One test goes through the dispatcher to cover
 * the reading of arguments, and another kills a writing child process to check that a stored
 * result stays whole.
 */
#include "commands/file_scan/file_scan_commands.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <future>
#include <mutex>
#include <thread>

#include "app/host_core.h"
#include "commands/file_scan/scan_store.h"
#include "support/scan_tree.h"

namespace kelvara::commands {
namespace {

using testing::make_file;
using testing::read_file;
using testing::TempDir;
using testing::write_file;

// Time stamp given to the files the tests make. Compact answers write it back as a number, so a
// fixed value lets them be compared exactly.
constexpr std::int64_t kT = 1'700'000'000'000;

// Receives the host's events; `on_event` runs on the emitting thread.
struct EventLog : PageSink {
  // Guards events while a scan is emitting; the tests read the list after the scan has returned.
  std::mutex mutex;
  std::vector<Json> events;
  std::function<void(const Json&)> on_event;
  void run_callback(std::uint64_t, const Json&) override {}
  void event_emitted(const std::string& name, const Json& payload) override {
    EXPECT_EQ(name, "file-scan-progress");
    {
      std::lock_guard lock(mutex);
      events.push_back(payload);
    }
    // Called after the lock is released. std::mutex is not recursive, so a callback that led to
    // another event would deadlock if the lock were still held.
    if (on_event) on_event(payload);
  }
};

struct FileScanCommands : ::testing::Test {
  // Declared first and so destroyed last, after the app that works inside it.
  TempDir dir;
  AppHandle app;
  std::shared_ptr<EventLog> log = std::make_shared<EventLog>();
  void SetUp() override {
    app.paths.data_dir = dir / "data";
    app.events.attach(log);
  }
  // Path of a file in the store, used to read what a scan wrote and to plant files the commands
  // did not write.
  std::filesystem::path stored(const std::string& name) { return dir / "data/file-scans" / name; }
  // Gives the folders the ids b1, b2 and so on by position, so the same folder may be listed
  // several times and still count as separate copies.
  Json destinations(std::initializer_list<std::string> folders) {
    Json list = Json::array();
    int n = 0;
    for (const auto& f : folders) list.push_back({{"backupId", "b" + std::to_string(++n)}, {"path", f}});
    return list;
  }
};

TEST_F(FileScanCommands, ScanAnswersAndStoresTheResult) {
  make_file(dir / "src/a.txt", 3, kT);
  make_file(dir / "dst/a.txt", 3, kT);
  Outcome o = scan_backup_folder(app, "3f1c-ab_9", (dir / "src").string(), destinations({(dir / "dst").string()}));
  ASSERT_TRUE(o.is_ok()) << o.error();
  EXPECT_EQ(o.value()["folderId"], "3f1c-ab_9");
  EXPECT_EQ(o.value()["root"]["dest"][0]["present"], 1);
  EXPECT_EQ(Json::parse(read_file(stored("3f1c-ab_9.json"))), o.value());
  ASSERT_NE(o.json_text(), nullptr) << "the answer leaves as the stored text, without being written again";
  EXPECT_EQ(*o.json_text(), read_file(stored("3f1c-ab_9.json")));
  struct stat st {};
  // st_mode also holds the file type; the mask leaves just the permission bits to compare.
  ASSERT_EQ(::stat(stored("3f1c-ab_9.json").c_str(), &st), 0);
  EXPECT_EQ(st.st_mode & 0777, 0600u) << "results list private folders";

  Outcome loaded = load_file_scans(app);
  ASSERT_TRUE(loaded.is_ok());
  EXPECT_EQ(loaded.value(), Json::array({o.value()}));
}

TEST_F(FileScanCommands, ACompactAnswerStoresTheFullResult) {
  // Each entry is a different case: a.txt has an older time in the first copy, d/b.txt is missing
  // there, d/x.txt exists in that copy alone, and the second copy does not exist.
  make_file(dir / "src/a.txt", 3, kT);
  make_file(dir / "src/d/b.txt", 4, kT);
  make_file(dir / "dst/a.txt", 3, kT - 5000);
  make_file(dir / "dst/d/x.txt", 1, kT);
  const Json copies = destinations({(dir / "dst").string(), (dir / "absent").string()});
  Outcome full = scan_backup_folder(app, "f", (dir / "src").string(), copies);
  ASSERT_TRUE(full.is_ok()) << full.error();
  // The same id is used again, so the file read below was written by the compact run. That its
  // root equals the first full answer shows that the flag shapes the answer and not what is
  // stored.
  Outcome compact = scan_backup_folder(app, "f", (dir / "src").string(), copies, true);
  ASSERT_TRUE(compact.is_ok()) << compact.error();

  Json stored_result = Json::parse(read_file(stored("f.json")));
  ASSERT_TRUE(stored_result["root"].is_object()) << "the store keeps the full form";
  EXPECT_EQ(stored_result["root"], full.value()["root"]);
  Json answer = compact.value();
  // A file is written as name, size and time, then one value per copy. b.txt is in neither copy
  // and gets 0 twice; a.txt gets the differing size and time of the first copy, 3 and 5000 less
  // than its own, and 0 for the absent second copy.
  EXPECT_EQ(answer["root"],
            Json::parse(R"(["",[["d",[["b.txt",4,)" + std::to_string(kT) + R"(,0,0]],1,0],)" + R"(["a.txt",3,)" +
                        std::to_string(kT) + ",[3," + std::to_string(kT - 5000) + "],0]]]"));
  // The roots have been compared in their two forms; with them removed, everything else in the
  // answer and the file must be equal.
  answer.erase("root");
  stored_result.erase("root");
  EXPECT_EQ(answer, stored_result);
}

TEST_F(FileScanCommands, WithTheKnownStampsALoadReadsOnlyWhatChangedOnDisk) {
  make_file(dir / "src/a.txt", 3, kT);
  const std::string src = (dir / "src").string();
  Outcome first = scan_backup_folder(app, "uno", src, destinations({(dir / "dst").string()}));
  Outcome second = scan_backup_folder(app, "due", src, destinations({(dir / "dst").string()}));
  ASSERT_TRUE(first.is_ok() && second.is_ok());

  // An empty object is not the same as no argument: it says that no stamps are known yet and asks
  // for the form with results and stamps.
  Json all = load_file_scans(app, Json::object()).value();
  ASSERT_EQ(all["results"].size(), 2u) << "nothing known: everything is read";
  ASSERT_EQ(all["stamps"].size(), 2u);
  const Json stamps = all["stamps"];

  Json none = load_file_scans(app, stamps).value();
  EXPECT_EQ(none["results"], Json::array()) << "nothing changed: nothing is read";
  EXPECT_EQ(none["stamps"], stamps);

  // "uno" scanned again (as a scan does after the page closed), "due" forgotten, "tre" new.
  make_file(dir / "src/b.txt", 5, kT);
  Outcome again = scan_backup_folder(app, "uno", src, destinations({(dir / "dst").string()}));
  ASSERT_TRUE(again.is_ok());
  ASSERT_TRUE(delete_file_scan(app, "due").is_ok());
  // Written straight into the store, this result has no stamp the caller could know, so the load
  // has to read it.
  write_file(stored("tre.json"), R"({"folderId":"tre"})");
  Json changed = load_file_scans(app, stamps).value();
  std::vector<std::string> read;
  for (const auto& r : changed["results"]) read.push_back(r["folderId"]);
  // Sorted so that the check does not depend on the order in which the store is read.
  std::sort(read.begin(), read.end());
  EXPECT_EQ(read, (std::vector<std::string>{"tre", "uno"}));
  for (const auto& r : changed["results"]) {
    // The answer must carry the second scan of "uno", so it is compared with that outcome and not
    // with the first.
    if (r["folderId"] == "uno") {
      EXPECT_EQ(r, again.value());
    }
  }
  EXPECT_NE(changed["stamps"]["uno"], stamps["uno"]);
  // The returned stamps describe what is on disk now, so a deleted id drops out and the caller can
  // replace its old set with this one.
  EXPECT_FALSE(changed["stamps"].contains("due"));

  // A broken file is left out of both, so it is read again next time.
  write_file(stored("quattro.json"), "{broken");
  EXPECT_FALSE(load_file_scans(app, changed["stamps"]).value()["stamps"].contains("quattro"));
  EXPECT_EQ(load_file_scans(app).value().size(), 2u) << "without known stamps the answer is the plain array";
}

TEST_F(FileScanCommands, TheResultOfADeepFolderTreeLoadsBack) {
  // 400 nested folders: the stored result nests far deeper than JSON read from outside may.
  std::filesystem::path deepest = dir / "src";
  for (int i = 0; i < 400; ++i) deepest /= "d";
  std::filesystem::create_directories(deepest);
  make_file(deepest / "f", 1, kT);
  Outcome o = scan_backup_folder(app, "deep", (dir / "src").string(), destinations({(dir / "dst").string()}));
  ASSERT_TRUE(o.is_ok()) << o.error();
  Outcome loaded = load_file_scans(app);
  ASSERT_TRUE(loaded.is_ok());
  // A load skips a file it cannot parse instead of failing, so a refusal because of depth would
  // show up as an empty array and not as an error.
  ASSERT_EQ(loaded.value().size(), 1u) << "the stored result is left out";
  EXPECT_TRUE(loaded.value()[0] == o.value());
}

TEST_F(FileScanCommands, ScanLoadAndDeleteRefuseAnIdThatCannotBeStoredAsItself) {
  make_file(dir / "src/a.txt", 1, kT);
  const std::string src = (dir / "src").string();
  // These two are accepted, and the second sits exactly on the limit of 200 characters; the same
  // id with one more is refused below.
  ASSERT_TRUE(scan_backup_folder(app, "ab", src, Json::array()).is_ok());
  ASSERT_TRUE(scan_backup_folder(app, std::string(200, 'L'), src, Json::array()).is_ok());
  const std::string refused =
      "invalid folder id: a scan result is stored under 1 to 200 letters, digits, \"-\" or \"_\"";
  // Ids are refused rather than cleaned up. Dropping the separators would map both "a/b" and "a\b"
  // onto "ab", whose result exists at this point and would be overwritten or deleted.
  for (const std::string& id : std::vector<std::string>{"", "..", "!!!", "a/b", "a\\b", "\xc3\xa9-id", "-id ",
                                                        "ab.json", std::string(201, 'L')}) {
    Outcome scanned = scan_backup_folder(app, id, src, Json::array());
    ASSERT_FALSE(scanned.is_ok()) << id;
    EXPECT_EQ(scanned.error(), refused);
    Outcome deleted = delete_file_scan(app, id);
    ASSERT_FALSE(deleted.is_ok()) << id;
    EXPECT_EQ(deleted.error(), refused);
  }
  EXPECT_TRUE(log->events.empty()) << "a refused scan walks nothing";
  EXPECT_TRUE(std::filesystem::exists(stored("ab.json"))) << "deleting \"a/b\" left \"ab\" alone";

  // A result stored under another id (as an earlier version did for "a/b") is not loaded
  // as that folder's; nor is a file whose name is no id.
  write_file(stored("cd.json"), R"({"folderId":"c/d"})");
  write_file(stored("c d.json"), R"({"folderId":"c d"})");
  write_file(stored("plain.json"), R"([1,2])");
  // The folderId in the text has to agree with the file name, so cd.json, which says "c/d", is
  // skipped. plain.json holds an array, which has no folderId to disagree with its name, and is
  // kept.
  Json loaded = load_file_scans(app).value();
  std::vector<Json> ids;
  // The array from plain.json cannot be indexed by a key, so it stands for itself in the list.
  for (const auto& r : loaded) ids.push_back(r.is_object() ? r["folderId"] : r);
  std::sort(ids.begin(), ids.end());
  std::vector<Json> expected{Json::array({1, 2}), std::string(200, 'L'), "ab"};
  // Json can order values of different types, so the array and the strings sort together in both
  // lists.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(ids, expected);
}

TEST_F(FileScanCommands, LeftOverTemporaryFilesGoAtTheNextSaveOrLoad) {
  make_file(dir / "src/a.txt", 1, kT);
  ASSERT_TRUE(load_file_scans(app).is_ok());
  // These names are a result's file name followed by a dot and six letters or digits.
  // notes.json.txt below has a shorter ending and falls outside that pattern.
  for (const char* left : {"f1.json.Ab12Cd", "f2.json.zz99YY"}) write_file(stored(left), "{\"folderId\":");
  // A write under way holds its file locked: it is left alone.
  write_file(stored("f3.json.Wr1tng"), "{");
  int busy = ::open(stored("f3.json.Wr1tng").c_str(), O_RDONLY);
  ASSERT_GE(busy, 0);
  // A flock lock belongs to the open file description, so it also holds against the store opening
  // the same file within this process.
  ASSERT_EQ(::flock(busy, LOCK_EX), 0);
  write_file(stored("notes.json.txt"), "kept: not a name the store writes");

  ASSERT_TRUE(load_file_scans(app).is_ok());
  EXPECT_FALSE(std::filesystem::exists(stored("f1.json.Ab12Cd")));
  EXPECT_FALSE(std::filesystem::exists(stored("f2.json.zz99YY")));
  EXPECT_TRUE(std::filesystem::exists(stored("f3.json.Wr1tng")));
  EXPECT_TRUE(std::filesystem::exists(stored("notes.json.txt")));

  ::close(busy);
  // Closing the descriptor released the lock, so f3 is now a left-over like f4. This time a save
  // has to remove them, not a load.
  write_file(stored("f4.json.Qq11Rr"), "{");
  ASSERT_TRUE(scan_backup_folder(app, "f5", (dir / "src").string(), Json::array()).is_ok());
  EXPECT_FALSE(std::filesystem::exists(stored("f3.json.Wr1tng")));
  EXPECT_FALSE(std::filesystem::exists(stored("f4.json.Qq11Rr")));
  EXPECT_TRUE(std::filesystem::exists(stored("f5.json")));
}

TEST_F(FileScanCommands, CancelDuringTheSecondCopyLeavesTheStoredResult) {
  // Progress is reported at every 400 files, so 500 entries give each walk exactly one event.
  // Empty files are enough, as the entries are what is counted.
  for (int i = 0; i < 500; ++i) {
    make_file(dir / "src" / std::to_string(i), 0, kT);
    make_file(dir / "dst" / std::to_string(i), 0, kT);
  }
  // Listing one folder three times gives three equal walks, which lets the callback tell them
  // apart by counting.
  const Json three = destinations({(dir / "dst").string(), (dir / "dst").string(), (dir / "dst").string()});
  ASSERT_TRUE(scan_backup_folder(app, "f1", (dir / "src").string(), three).is_ok());
  const std::string before = read_file(stored("f1.json"));

  int backup_walks = 0;
  log->on_event = [&](const Json& p) {
    // The counter goes up only when the first two conditions hold, so it counts copies that
    // reached 400 files. At the second one the scan is cancelled from inside its own event.
    if (p["phase"] == "backup" && p["files"] == 400 && ++backup_walks == 2) cancel_file_scan();
  };
  Outcome o = scan_backup_folder(app, "f1", (dir / "src").string(), three);
  ASSERT_FALSE(o.is_ok());
  EXPECT_EQ(o.error(), "cancelled");
  EXPECT_EQ(backup_walks, 2) << "the third copy fails at its first entry";
  // A cancelled scan must not replace the earlier result with a partial one, so the file has to be
  // the same byte for byte.
  EXPECT_EQ(read_file(stored("f1.json")), before);

  // The flag stays set until the next scan starts, which clears it.
  log->on_event = nullptr;
  EXPECT_TRUE(cancel_file_scan().is_ok());
  EXPECT_TRUE(scan_backup_folder(app, "f1", (dir / "src").string(), three).is_ok());
}

TEST_F(FileScanCommands, ProgressEventsNameTheFolderAndPhase) {
  // Each of the five subfolders gets 160 files, so a count that restarted in every folder would
  // never reach 400.
  for (int i = 0; i < 800; ++i) make_file(dir / "src" / std::to_string(i % 5) / std::to_string(i), 0, kT);
  // The copy is one of those subfolders. Its 160 files stay below the step of 400, which is why no
  // event with the phase "backup" is expected.
  ASSERT_TRUE(scan_backup_folder(app, "f2", (dir / "src").string(), destinations({(dir / "src/0").string()})).is_ok());
  EXPECT_EQ(log->events, (std::vector<Json>{{{"folderId", "f2"}, {"phase", "source"}, {"files", 400}},
                                            {{"folderId", "f2"}, {"phase", "source"}, {"files", 800}}}));
}

TEST_F(FileScanCommands, TildeUsesHomeOnlyWhenSet) {
  make_file(dir / "home/Docs/a.txt", 1, kT);
  ASSERT_EQ(::setenv("HOME", (dir / "home").c_str(), 1), 0);
  Outcome with_home = scan_backup_folder(app, "h", " ~/Docs ", destinations({"~/Docs"}));
  ASSERT_TRUE(with_home.is_ok());
  EXPECT_EQ(with_home.value()["sourceError"], nullptr);
  // Blanks around the path are dropped for the lookup, but the answer repeats the text as it was
  // given.
  EXPECT_EQ(with_home.value()["sourcePath"], " ~/Docs ");
  // The copy's "~" is expanded as well: it names the same folder as the source, so a.txt is found
  // there.
  EXPECT_EQ(with_home.value()["root"]["dest"][0]["present"], 1);

  ASSERT_EQ(::unsetenv("HOME"), 0);
  ASSERT_EQ(::chdir(dir.path().c_str()), 0);  // "~/Docs" is now a relative path here
  // A source that cannot be read does not fail the command. The outcome is ok and the system's
  // error text is in sourceError.
  Outcome without = scan_backup_folder(app, "h", " ~/Docs ", Json::array());
  ASSERT_TRUE(without.is_ok());
  EXPECT_EQ(without.value()["sourceError"], "No such file or directory");
  // With a folder really named "~" in the working directory the path resolves as written, so no
  // other home is put in when HOME is unset.
  std::filesystem::create_directories(dir / "~/Docs");
  EXPECT_EQ(scan_backup_folder(app, "h", "~/Docs", Json::array()).value()["sourceError"], nullptr);
}

TEST_F(FileScanCommands, LoadSkipsWhatIsNotAStoredResult) {
  EXPECT_EQ(load_file_scans(app).value(), Json::array()) << "the store is created on first use";
  EXPECT_TRUE(std::filesystem::is_directory(dir / "data/file-scans"));
  // good.json is the one file that should come back. The others each miss one condition, such as a
  // lower-case extension, a name before it or complete JSON.
  write_file(stored("good.json"), R"({"folderId":"good"})");
  write_file(stored("a.JSON"), R"({"folderId":"upper"})");
  write_file(stored("notes.txt"), R"({"folderId":"txt"})");
  write_file(stored("broken.json"), R"({"folderId":)");
  write_file(stored(".json"), R"({"folderId":"no extension"})");
  write_file(stored("good.json.Ab12Cd"), R"({"folderId":"left by a crash"})");
  std::filesystem::create_directories(stored("folder.json"));
  // Opening a FIFO for reading normally waits for a writer, so a load that opened every matching
  // name in the plain way would hang here.
  ASSERT_EQ(::mkfifo(stored("pipe.json").c_str(), 0600), 0);  // must not block the load
  EXPECT_EQ(load_file_scans(app).value(), Json::array({{{"folderId", "good"}}}));
}

TEST_F(FileScanCommands, LoadAnswersEachStoredTextAsItIs) {
  // The top-level folderId decides whether a file is kept. If the key is repeated the last one
  // counts, one inside a nested object or array is ignored, and one that is not text does not
  // count as a mismatch. Text after the first value, invalid UTF-8 and an empty file are refused.
  const struct {
    const char* id;
    std::string content;
    bool kept;
  } cases[] = {
      {"plain", R"({"folderId":"plain","root":null})", true},
      {"spaced", " \n{ \"folderId\" : \"spaced\" , \"n\" : 1.50 }\n", true},
      {"bom", "\xEF\xBB\xBF{\"folderId\":\"bom\"}", true},
      {"other", R"({"folderId":"someone-else"})", false},
      {"last-wins", R"({"folderId":"x","folderId":"last-wins"})", true},
      {"last-differs", R"({"folderId":"last-differs","folderId":"x"})", false},
      {"not-text", R"({"folderId":5})", true},
      {"nested", R"({"a":{"folderId":"x"},"b":[{"folderId":"y"}],"folderId":"nested"})", true},
      {"array", R"([{"folderId":"x"}])", true},
      {"trailing", R"({"folderId":"trailing"} x)", false},
      {"two", "{} {}", false},
      {"bad-utf8", "{\"folderId\":\"bad-utf8\",\"n\":\"\xff\"}", false},
      {"empty", "", false},
  };
  Json expected = Json::array();
  for (const auto& c : cases) {
    write_file(stored(std::string(c.id) + ".json"), c.content);
    // Json::parse skips a leading byte order mark, so the stored content can serve as the expected
    // value unchanged.
    if (c.kept) expected.push_back(Json::parse(c.content));
  }
  Outcome loaded = load_file_scans(app);
  ASSERT_TRUE(loaded.is_ok()) << loaded.error();
  ASSERT_NE(loaded.json_text(), nullptr);
  const std::string& text = *loaded.json_text();
  for (const auto& c : cases) {
    // Kept texts go into the answer as they are, with blanks and "1.50" intact. The byte order
    // mark has to come off, because it is not allowed in the middle of the joined array.
    const std::string as_stored = c.content.starts_with("\xEF\xBB\xBF") ? c.content.substr(3) : c.content;
    // find() reports an empty string as present in any text, so the empty file would look kept
    // here; the comparison of whole lists covers it.
    if (!as_stored.empty()) EXPECT_EQ(text.find(as_stored) != std::string::npos, c.kept) << c.id;
  }
  auto sorted = [](Json list) {
    std::sort(list.begin(), list.end(), [](const Json& a, const Json& b) { return a.dump() < b.dump(); });
    return list;
  };
  EXPECT_EQ(sorted(loaded.value()), sorted(expected));
  EXPECT_EQ(sorted(load_file_scans(app, Json::object()).value()["results"]), sorted(expected));
}

TEST_F(FileScanCommands, DeleteTakesAFolderIdNeverAPath) {
  write_file(stored("abc.json"), "{}");
  // This is where "../outside" would lead if the id were simply joined to the store's path.
  write_file(dir / "data/outside.json", "{}");
  const struct {
    const char* folder_id;
    const char* error;  // nullptr: answers null
    const char* removes;
  } cases[] = {
      {"never-scanned", nullptr, nullptr},          {"abc", nullptr, "abc.json"},
      {"../outside", "invalid folder id", nullptr}, {"   ", "invalid folder id", nullptr},
      {"/..", "invalid folder id", nullptr},
  };
  for (const auto& c : cases) {
    Outcome o = delete_file_scan(app, c.folder_id);
    if (c.error) {
      ASSERT_FALSE(o.is_ok()) << c.folder_id;
      // rfind with position 0 can match only at the start, so it tests the prefix and leaves the
      // rest of the message open.
      EXPECT_EQ(o.error().rfind(c.error, 0), 0u) << o.error();
    } else {
      ASSERT_TRUE(o.is_ok()) << c.folder_id << ": " << o.error();
      EXPECT_TRUE(o.value().is_null());
    }
    if (c.removes) {
      EXPECT_FALSE(std::filesystem::exists(stored(c.removes)));
    }
  }
  EXPECT_TRUE(std::filesystem::exists(dir / "data/outside.json"));
  std::filesystem::create_directories(stored("dir.json"));
  EXPECT_TRUE(delete_file_scan(app, "dir").is_ok());
  EXPECT_TRUE(std::filesystem::is_directory(stored("dir.json"))) << "a folder is left alone";
}

TEST(FileScanDispatch, RunsAsATaskAndReadsDestinationsInBothForms) {
  TempDir dir;
  make_file(dir / "src/a.txt", 1, kT);
  AppPaths paths;
  paths.config_dir = dir / "config";
  paths.data_dir = dir / "data";
  std::string error;
  auto core = build_host_core(paths, error);
  ASSERT_TRUE(core) << error;
  auto call = [&](const Json& args) {
    // The command answers through a responder and may do so from another thread; the promise turns
    // that into a plain blocking call.
    std::promise<Outcome> answer;
    core->dispatcher.dispatch(
        Call{"scan_backup_folder", args, "main", Responder([&](Outcome o) { answer.set_value(std::move(o)); })});
    return answer.get_future().get();
  };
  const std::string src = (dir / "src").string();
  // A destination may be a pair of id and path or an object with named fields, whose order does
  // not matter: here "path" comes before "backupId".
  Outcome both = call({{"folderId", "f"},
                       {"sourcePath", src},
                       {"destinations", Json::array({Json::array({"b1", src}), {{"path", src}, {"backupId", "b2"}}})}});
  ASSERT_TRUE(both.is_ok()) << both.error();
  EXPECT_EQ(both.value()["destinations"][0]["backupId"], "b1");
  EXPECT_EQ(both.value()["destinations"][1]["backupId"], "b2");
  EXPECT_EQ(both.value()["root"]["dest"][1]["present"], 1);
  const Json compact = {{"folderId", "f"}, {"sourcePath", src}, {"destinations", Json::array()}, {"compact", true}};
  EXPECT_EQ(call(compact).value()["root"], Json::parse(R"(["",[["a.txt",1,)" + std::to_string(kT) + "]]]"));

  // The pair lacks its path. The failure comes from reading the arguments, so the message names
  // the argument and the command.
  Outcome bad = call({{"folderId", "f"}, {"sourcePath", src}, {"destinations", Json::array({Json::array({"b1"})})}});
  ASSERT_FALSE(bad.is_ok());
  EXPECT_EQ(bad.error().rfind("invalid args `destinations` for command `scan_backup_folder`: ", 0), 0u) << bad.error();
}

TEST(ScanStore, CrashDuringAWriteKeepsAWholeResult) {
  TempDir dir;
  const std::string old_result = R"({"folderId":"f","generation":"old"})";
  save_scan_result(dir.path(), "f", old_result);
  // 8 << 20 is 8,388,608 bytes, large enough for the kill to have a chance of landing in the
  // middle of a write.
  const std::string new_result = R"({"folderId":"f","padding":")" + std::string(8 << 20, 'p') + "\"}";
  const auto target = dir / "file-scans/f.json";

  for (int attempt = 0; attempt < 5; ++attempt) {
    pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // The child never gets back into the test framework, and SIGKILL runs no destructors, so it
      // cannot remove the temporary directory that the parent still uses.
      for (;;) save_scan_result(dir.path(), "f", new_result);  // until killed
    }
    // Kill it once a temporary file shows that a write is under way.
    bool writing = false;
    // At most 20000 polls with pauses of 100 microseconds, so about two seconds or more. Without a
    // bound, a child that never writes would hang the test.
    for (int i = 0; i < 20000 && !writing; ++i) {
      for (const auto& e : std::filesystem::directory_iterator(dir / "file-scans"))
        if (e.path().extension() != ".json") writing = true;
      if (!writing) std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    ::kill(child, SIGKILL);
    ::waitpid(child, nullptr, 0);
    EXPECT_TRUE(writing);
    // The child has been waited for, so nothing changes the folder any more. Both generations are
    // right, as the kill may come before or after the new text took the old one's place.
    const std::string content = read_file(target);
    EXPECT_TRUE(content == old_result || content == new_result) << "a torn file of " << content.size() << " bytes";
    // std::get throws if the load returned its other alternative, which fails the test at this
    // point.
    Json loaded = Json::parse(std::get<StoredScansText>(load_scan_results(dir.path())).json);
    ASSERT_EQ(loaded.size(), 1u) << "a left-over temporary file is never loaded";
    EXPECT_EQ(loaded[0]["folderId"], "f");
    for (const auto& e : std::filesystem::directory_iterator(dir / "file-scans"))
      EXPECT_EQ(e.path().filename(), "f.json") << "the load removed what the killed write left";
  }
}

TEST(ScanStore, AnIdIsStoredAsItself) {
  const struct {
    const char* id;
    const char* file;
  } cases[] = {
      {"3f1c-ab_9", "3f1c-ab_9.json"},
      {"6f1e2d3c-0000-4000-8000-000000000abc", "6f1e2d3c-0000-4000-8000-000000000abc.json"},
      {"../../etc/passwd", nullptr},
      {"caf\xc3\xa9 1", nullptr},
      {"..", nullptr},
      {"", nullptr},
  };
  for (const auto& c : cases) {
    // The result holds the file name at index 0 or the error at index 1. Reading it by index works
    // even if both have the same type.
    auto name = scan_file_name(c.id);
    if (c.file) {
      ASSERT_EQ(name.index(), 0u) << c.id;
      EXPECT_EQ(std::get<0>(name), c.file);
    } else {
      ASSERT_EQ(name.index(), 1u) << c.id;
      EXPECT_EQ(std::get<1>(name).rfind("invalid folder id", 0), 0u);
    }
  }
}

}  // namespace
}  // namespace kelvara::commands
