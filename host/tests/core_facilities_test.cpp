/*
 * Drives a host core through its command dispatcher and checks the lexical path functions
 * directly. The fixture builds a new core over a temporary folder for each test, and its `call`
 * helper turns a dispatched command into an Outcome. The tests then compare values and refusal
 * texts for the application's identity, paths, resources and events. The id test also looks behind
 * the commands, into core->app, to see that a refused call left the resource and the listener in
 * place.
 */
#include <glib.h>
#include <gtest/gtest.h>

#include "app/host_core.h"
#include "build_settings.h"
#include "shell/path_facility.h"
#include "shell/path_functions.h"
#include "support/temp_dir.h"

namespace kelvara {
namespace {

namespace pf = path_functions;

struct CoreFacilities : ::testing::Test {
  testing::TempDir dir;
  std::unique_ptr<HostCore> core;
  void SetUp() override {
    std::string error;
    core = build_host_core(AppPaths{dir / "config", dir / "data", "/opt/kelvara/bin/kelvara", {}}, error);
    // A fatal failure in SetUp keeps the test body from running, so `call` does not reach a null
    // core.
    ASSERT_TRUE(core) << error;
  }
  // Works only for commands that answer before dispatch returns: the responder writes into a local
  // variable by reference. A silent command fails the test and yields an error Outcome, so the
  // caller still has something to read.
  Outcome call(const std::string& name, const Json& args = Json::object()) {
    std::optional<Outcome> got;
    core->dispatcher.dispatch(Call{name, args, "main", Responder([&](Outcome o) { got = std::move(o); })});
    EXPECT_TRUE(got) << name << " did not answer at once";
    return got.value_or(Outcome::error("no answer"));
  }
};

TEST_F(CoreFacilities, AppAnswersItsIdentity) {
  EXPECT_EQ(call("plugin:app|name").value(), "Kelvara");
  EXPECT_EQ(call("plugin:app|version").value(), "0.3.7");
  EXPECT_EQ(call("plugin:app|identifier").value(), "com.dravin.quorvel");
  EXPECT_EQ(call("plugin:app|shell_version").value(), build::kVersion);
  EXPECT_TRUE(call("plugin:app|bundle_type").value().is_null());
  EXPECT_TRUE(call("plugin:app|register_listener", {{"event", "back"}, {"handler", 7}}).is_ok());
  EXPECT_TRUE(call("plugin:app|remove_listener", {{"event", "back"}, {"handler", 7}}).is_ok());
  // The handler must be a JSON number; the text "7" is refused, not converted.
  EXPECT_EQ(call("plugin:app|register_listener", {{"event", "back"}, {"handler", "7"}}).error(),
            "missing or invalid `handler`");
}

TEST(PathFunctions, LexicalOperations) {
  const struct {
    const char* in;
    const char* normalized;
  } normalize_cases[] = {
      {"", "."},       {".", "."},        {"./", "./"},           {"a//b/./c", "a/b/c"}, {"a/b/../c/", "a/c/"},
      {"/../a", "/a"}, {"../a/..", ".."}, {"../../x", "../../x"}, {"/a/b/..", "/a"},     {"///", "/"},
  };
  // A trailing slash survives normalizing ("a/b/../c/" gives "a/c/"), and `..` at the root is
  // dropped, while leading `..` parts of a relative path stay because nothing before them can be
  // removed.
  for (const auto& c : normalize_cases) EXPECT_EQ(pf::normalize(c.in), c.normalized) << c.in;

  EXPECT_EQ(pf::join({"a", "b/", "../c", "d.txt"}), "a/c/d.txt");
  EXPECT_EQ(pf::join({"/root", "", "x"}), "/root/x");
  // join takes a later "/b" as one more part, whereas resolve, below, starts again from the last
  // absolute part.
  EXPECT_EQ(pf::join({"a", "/b"}), "a/b");
  EXPECT_EQ(pf::join({}), ".");
  EXPECT_EQ(pf::resolve({"a", "/b", "c/"}, "/cwd"), "/b/c");
  // No part is absolute, so the working directory comes first: /cwd/a/../b becomes /cwd/b.
  EXPECT_EQ(pf::resolve({"a", "../b"}, "/cwd"), "/cwd/b");
  EXPECT_EQ(pf::resolve({}, "/cwd"), "/cwd");
  EXPECT_EQ(pf::resolve({"/.."}, "/cwd"), "/");

  const struct {
    const char* path;
    // An empty optional means that the path has no such part. A leading dot (".bashrc") or a final
    // one ("b.") starts no extension, and "a/.." has a parent but no base name.
    std::optional<std::string> base, dir, ext;
  } parts_cases[] = {
      {"/home/u/notes.md", "notes.md", "/home/u", "md"}, {"notes.tar.gz", "notes.tar.gz", ".", "gz"},
      {"/home/u/", "u", "/home", std::nullopt},          {"/file", "file", "/", std::nullopt},
      {".bashrc", ".bashrc", ".", std::nullopt},         {"a/b.", "b.", "a", std::nullopt},
      {"/", std::nullopt, std::nullopt, std::nullopt},   {"", std::nullopt, std::nullopt, std::nullopt},
      {"a/..", std::nullopt, "a", std::nullopt},
  };
  for (const auto& c : parts_cases) {
    EXPECT_EQ(pf::basename(c.path), c.base) << c.path;
    EXPECT_EQ(pf::dirname(c.path), c.dir) << c.path;
    EXPECT_EQ(pf::extname(c.path), c.ext) << c.path;
  }
  EXPECT_EQ(pf::basename("/x/report.pdf", ".pdf"), "report");
  // The suffix is not removed when it is the whole name, which would leave an empty text.
  EXPECT_EQ(pf::basename("/x/.pdf", ".pdf"), ".pdf");
  EXPECT_TRUE(pf::is_absolute("/x"));
  EXPECT_FALSE(pf::is_absolute("x/y"));
}

TEST_F(CoreFacilities, HandleIdsAreReadWholeNeverCutTo32Bits) {
  struct Callbacks : PageSink {
    std::vector<std::uint64_t> ids;
    void run_callback(std::uint64_t id, const Json&) override { ids.push_back(id); }
  };
  auto callbacks = std::make_shared<Callbacks>();
  core->app.events.attach(callbacks);
  // Adding 2^32 leaves the low 32 bits unchanged: id 1 becomes 4294967297, which a 32-bit read
  // would cut back to 1 and so hit the real resource or listener.
  const std::uint64_t wrap = std::uint64_t{1} << 32;

  auto refusal = [](const Outcome& o) { return o.is_ok() ? std::string("(accepted)") : o.error(); };
  const std::uint32_t rid = core->app.resources.add(std::make_shared<int>(1));
  EXPECT_EQ(refusal(call("plugin:resources|close", {{"rid", rid + wrap}})),
            "resource id " + std::to_string(rid + wrap) + " is invalid");
  // The refusal text alone would not prove that the resource survived, so the table is asked as
  // well.
  EXPECT_NE(core->app.resources.get<int>(rid), nullptr) << "another id closed this resource";
  EXPECT_TRUE(call("plugin:resources|close", {{"rid", rid}}).is_ok());
  EXPECT_EQ(core->app.resources.get<int>(rid), nullptr);

  const std::uint64_t event_id =
      call("plugin:event|listen", {{"event", "e"}, {"target", {{"kind", "Any"}}}, {"handler", 9u}}).value();
  EXPECT_EQ(refusal(call("plugin:event|unlisten", {{"event", "e"}, {"eventId", event_id + wrap}})),
            "missing or invalid `eventId`");
  // The listener still has to receive this event. After the real unlisten, the second emit must
  // leave the recorded list at its single 9.
  core->app.events.emit("e", 1);
  EXPECT_EQ(callbacks->ids, std::vector<std::uint64_t>{9}) << "another id removed this listener";
  EXPECT_TRUE(call("plugin:event|unlisten", {{"event", "e"}, {"eventId", event_id}}).is_ok());
  core->app.events.emit("e", 2);
  EXPECT_EQ(callbacks->ids, std::vector<std::uint64_t>{9});
}

TEST_F(CoreFacilities, PathCommandsAnswerAndRefuseBadInput) {
  EXPECT_EQ(call("plugin:path|join", {{"paths", {"a", "b", "../c"}}}).value(), "a/c");
  EXPECT_EQ(call("plugin:path|basename", {{"path", "/x/y.txt"}, {"ext", ".txt"}}).value(), "y");
  EXPECT_EQ(call("plugin:path|extname", {{"path", "/x/y"}}).error(), "path has no extension");
  EXPECT_EQ(call("plugin:path|dirname", {{"path", "/"}}).error(), "path has no parent folder");
  EXPECT_EQ(call("plugin:path|is_absolute", {{"path", "/x"}}).value(), true);
  EXPECT_EQ(call("plugin:path|normalize", {{"path", 5}}).error(), "missing or invalid `path`");
  EXPECT_EQ(call("plugin:path|join", {{"paths", {"a", 1}}}).error(), "missing or invalid `paths`");

  // Base directories: the application's own folders, and relative paths inside them.
  EXPECT_EQ(call("plugin:path|resolve_directory", {{"directory", 13}}).value(), (dir / "config").string());
  EXPECT_EQ(call("plugin:path|resolve_directory", {{"directory", 14}, {"path", "file-scans/x.json"}}).value(),
            (dir / "data/file-scans/x.json").lexically_normal().string());
  // This answer is the parent folder of the executable path that SetUp gave to build_host_core.
  EXPECT_EQ(call("plugin:path|resolve_directory", {{"directory", 19}}).value(), "/opt/kelvara/bin");
  EXPECT_EQ(call("plugin:path|resolve_directory", {{"directory", 21}}).value(), g_get_home_dir());
  // The second text starts inside the base but climbs out: a/../../x normalizes to ../x. Checking
  // only the first part would let it through.
  for (const char* escape : {"../x", "a/../../x", "/etc/passwd"})
    EXPECT_EQ(call("plugin:path|resolve_directory", {{"directory", 14}, {"path", escape}}).error(),
              "path must be relative and stay inside the base directory")
        << escape;
  EXPECT_FALSE(call("plugin:path|resolve_directory", {{"directory", 99}}).is_ok());
  EXPECT_FALSE(call("plugin:path|resolve_directory", {{"directory", -1}}).is_ok());
}

}  // namespace
}  // namespace kelvara
