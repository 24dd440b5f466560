/*
 * Runs the updater facility end to end through core.call, against a loopback HTTPS server and a
 * stand-alone file that plays the installed program. A test publishes a signed manifest and
 * download, calls check to get an update's resource id (`rid`), then passes that id to download,
 * install or download_and_install. Results are read from three places: the Outcome, the messages
 * in RecordingSink, and the bytes and folder of the executable. The manifest, download and
 * redirect are fixture fields that the server reads at each request, under `mutex`, so a test can
 * change them while the server runs.
 */
#include "facilities/updater/updater_facility.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include "fakes/loopback_server.h"
#include "fakes/recording_server.h"
#include "fakes/test_tls.h"
#include "platform/crypto/base64.h"
#include "support/core_call.h"
#include "support/minisign_tool.h"

namespace kelvara::updater {
namespace {

using kelvara::testing::MinisignKeyPair;
using kelvara::testing::read_file;
using kelvara::testing::write_file;

// Records what the host sends to page callbacks (the download channel).
struct RecordingSink : PageSink {
  std::mutex mutex;
  std::vector<std::pair<std::uint64_t, Json>> calls;
  // Calls are kept in order of arrival, which the progress test relies on.
  void run_callback(std::uint64_t id, const Json& payload) override {
    std::lock_guard lock(mutex);
    calls.emplace_back(id, payload);
  }
};

// An update server on loopback HTTPS (a throw-away CA) and a core whose updater trusts it,
// checks a throw-away key and installs over a file of its own.
struct UpdaterTest : ::testing::Test {
  // Both pairs are made once for the whole suite, because each one starts the minisign program.
  // The updater is configured with the public key of `keys`; `other_keys` signs releases it must
  // refuse.
  static inline MinisignKeyPair* keys = nullptr;
  static inline MinisignKeyPair* other_keys = nullptr;
  static void SetUpTestSuite() {
    keys = new MinisignKeyPair;
    other_keys = new MinisignKeyPair;
  }
  static void TearDownTestSuite() {
    delete keys;
    delete other_keys;
  }

  kelvara::testing::TestCore core;
  kelvara::testing::LoopbackServer server{kelvara::testing::test_tls().cert_file,
                                          kelvara::testing::test_tls().key_file};
  std::shared_ptr<RecordingSink> sink = std::make_shared<RecordingSink>();
  // Members are initialised in the order they are declared, so `core` has to stay above this line.
  std::filesystem::path executable = core.core->app.paths.executable;
  const std::string old_build = "old build";
  // The literal is split because "\x7fE" would be read as one longer hex escape. With the 4 bytes
  // of the ELF mark the build is 300004 bytes long.
  std::string new_build = std::string(
                              "\x7f"
                              "ELF",
                              4) +
                          std::string(300000, 'n');
  // Guards `manifest`, `served` and `manifest_redirect`, which the server's threads read while
  // answering. It isn't recursive, so code holding it must not call publish.
  std::mutex mutex;
  std::string manifest;
  std::string served;                       // what "/kelvara" answers
  std::string manifest_redirect;            // where "/latest.json" sends the client instead, when set
  kelvara::testing::RecordingServer plain;  // plain http, which an update never reaches

  void SetUp() override {
    write_file(executable, old_build);
    ::chmod(executable.c_str(), 0755);
    // The handler looks at the fields on each request, so a later publish takes effect without a
    // restart.
    server.server().Get("/latest.json", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      if (!manifest_redirect.empty()) return res.set_redirect(manifest_redirect, 302);
      res.set_content(manifest, "application/json");
    });
    // An https address that leads to plain http, for testing a redirect in the middle of a
    // download.
    server.server().Get("/to-plain", [this](const httplib::Request&, httplib::Response& res) {
      res.set_redirect(plain.url("/kelvara"), 307);
    });
    // The plain server would answer with the real manifest and build, so a client that followed
    // the redirect would get usable data, and the test would notice.
    plain.reply([this](const httplib::Request& req, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.set_content(req.path == "/latest.json" ? manifest : served, "application/octet-stream");
    });
    server.server().Get("/kelvara", [this](const httplib::Request&, httplib::Response& res) {
      std::lock_guard lock(mutex);
      res.set_content(served, "application/octet-stream");
    });
    server.start();
    UpdaterConfig config;
    config.endpoint = server.url("/latest.json");
    config.pubkey = keys->pubkey_setting();
    // The loopback certificate comes from a throw-away CA that the system doesn't know, so the
    // updater is given it here.
    config.extra_ca_file = kelvara::testing::test_tls().ca_file;
    // Every offered version is compared with this one.
    config.current_version = "0.3.7";
    // Installs write over this file in the test's folder, not over the running test program.
    config.executable = executable;
    core.core->facilities.add("updater", std::make_shared<UpdaterFacility>(core.core->app, config));
    core.core->app.events.attach(sink);
  }

  // Publishes `version` whose download serves `bytes`, with a signature of `signed_bytes`.
  void publish(const std::string& version, const std::string& bytes, const std::string& signed_bytes,
               const MinisignKeyPair& signer, bool legacy = false, std::string url = "") {
    // The signature covers `signed_bytes` while the server hands out `bytes`; passing two
    // different values makes a release whose signature doesn't fit.
    write_file(core.dir / "to-sign", signed_bytes);
    const std::string signature = signer.sign(core.dir / "to-sign", legacy);
    // The signature field holds the whole minisign file text as Base64. The second platform entry
    // is there to be passed over: the tests expect the linux-x86_64 release.
    Json m{{"version", version},
           {"notes", "Novità"},
           {"pub_date", "2026-05-01T12:00:00Z"},
           {"platforms",
            {{"linux-x86_64",
              {{"url", url.empty() ? server.url("/kelvara") : url}, {"signature", crypto::base64_encode(signature)}}},
             {"linux-aarch64", {{"url", "https://example.test/other"}, {"signature", "eA=="}}}}}};
    // Taken only once signing is done, so the server's handlers aren't held up while minisign
    // runs.
    std::lock_guard lock(mutex);
    manifest = m.dump();
    served = bytes;
  }

  // Gives null both when no update is offered and when the check fails; a failure is also reported
  // as a test failure here.
  Json check() {
    Outcome found = core.call("plugin:updater|check", Json::object());
    EXPECT_TRUE(found.is_ok()) << found.error();
    return found.is_ok() ? found.value() : Json();
  }

  // The executable is the old build and nothing else was left in its folder.
  void expect_untouched() {
    EXPECT_EQ(read_file(executable), old_build);
    // Counting the folder's entries reveals a temporary file left beside the executable.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(executable.parent_path()),
                            std::filesystem::directory_iterator()),
              1);
  }
};

TEST_F(UpdaterTest, NewerSignedReleaseInstallsOverTheExecutable) {
  // The two rounds cover both signature forms and both ways to install: the prehashed one with the
  // single command, the legacy one with download followed by install.
  for (bool legacy : {false, true}) {
    publish("0.3.8", new_build, new_build, *keys, legacy);
    Json update = check();
    ASSERT_TRUE(update.is_object()) << update.dump();
    EXPECT_EQ(update["currentVersion"], "0.3.7");
    EXPECT_EQ(update["version"], "0.3.8");
    EXPECT_EQ(update["date"], "2026-05-01T12:00:00Z");
    EXPECT_EQ(update["body"], "Novità");
    EXPECT_EQ(update["rawJson"], Json::parse(manifest));

    if (!legacy) {
      Outcome done =
          core.call("plugin:updater|download_and_install", {{"rid", update["rid"]}, {"onEvent", "__CHANNEL__:41"}});
      ASSERT_TRUE(done.is_ok()) << done.error();
      EXPECT_EQ(done.value(), nullptr);
    } else {
      // The value returned is a resource id for the downloaded bytes, which install takes as
      // `bytesRid`.
      Outcome bytes = core.call("plugin:updater|download", {{"rid", update["rid"]}, {"onEvent", "__CHANNEL__:42"}});
      ASSERT_TRUE(bytes.is_ok()) << bytes.error();
      EXPECT_EQ(read_file(executable), old_build) << "a download alone replaces nothing";
      Outcome done = core.call("plugin:updater|install", {{"updateRid", update["rid"]}, {"bytesRid", bytes.value()}});
      ASSERT_TRUE(done.is_ok()) << done.error();
    }
    EXPECT_EQ(read_file(executable), new_build) << "legacy=" << legacy;
    struct stat st {};
    ASSERT_EQ(::stat(executable.c_str(), &st), 0);
    // The installed file must be executable, or the program could not start again.
    EXPECT_EQ(st.st_mode & 0777, 0755u);
    // Puts the old build back so that the second round can tell a real install from what the first
    // one left.
    write_file(executable, old_build);
  }
}

TEST_F(UpdaterTest, ProgressReachesTheChannelInOrder) {
  publish("0.4.0", new_build, new_build, *keys);
  Json update = check();
  ASSERT_TRUE(update.is_object());
  // The number after "__CHANNEL__:" is the callback id under which the sink receives each message,
  // here 7.
  ASSERT_TRUE(core.call("plugin:updater|download", {{"rid", update["rid"]}, {"onEvent", "__CHANNEL__:7"}}).is_ok());

  std::lock_guard lock(sink->mutex);
  // The shortest valid run is Started, one Progress, Finished and the end mark.
  ASSERT_GE(sink->calls.size(), 4u);
  std::uint64_t total = 0;
  for (std::size_t i = 0; i < sink->calls.size(); ++i) {
    const auto& [id, payload] = sink->calls[i];
    EXPECT_EQ(id, 7u);
    // Indexes count up from 0 without gaps, so the receiver can restore the order.
    EXPECT_EQ(payload["index"], i);
    const bool last = i + 1 == sink->calls.size();
    if (last) {
      // The end mark takes the next index but carries no message.
      EXPECT_EQ(payload, (Json{{"index", i}, {"end", true}}));
      continue;
    }
    const Json& message = payload["message"];
    // With five calls, 0 is Started, 1 and 2 are Progress, 3 is Finished and 4 is the end mark.
    if (i == 0) {
      EXPECT_EQ(message, (Json{{"event", "Started"}, {"data", {{"contentLength", new_build.size()}}}}));
    } else if (i + 2 == sink->calls.size()) {
      EXPECT_EQ(message, (Json{{"event", "Finished"}}));
    } else {
      EXPECT_EQ(message["event"], "Progress");
      total += message["data"]["chunkLength"].get<std::uint64_t>();
    }
  }
  // The chunk lengths add up to the content length announced by Started, 300004 bytes.
  EXPECT_EQ(total, new_build.size());
}

TEST_F(UpdaterTest, UntrustedDownloadsAreRefusedAndNothingIsReplaced) {
  std::string tampered = new_build;
  // One changed byte keeps the length the same, so only the signature check can notice it.
  tampered[1000] = 'X';
  struct Case {
    const char* name;
    std::string served;
    std::string signed_bytes;
    const MinisignKeyPair* signer;
    const char* error;
  };
  // In the first two cases the key is right but the signed bytes differ from the served ones. In
  // the third the signature fits the bytes but comes from the other key, which has its own error.
  const Case cases[] = {
      {"tampered file", tampered, new_build, keys, "the update signature does not match the downloaded file"},
      {"signature of another file", new_build, "something else", keys,
       "the update signature does not match the downloaded file"},
      {"signed with another key", new_build, new_build, other_keys, "the update was signed with another key"},
  };
  for (const auto& c : cases) {
    publish("0.3.8", c.served, c.signed_bytes, *c.signer);
    Json update = check();
    // The check still succeeds, because the signature can be compared with the file only after the
    // download.
    ASSERT_TRUE(update.is_object()) << c.name;
    // Drops the messages of the case before, so the end mark found below belongs to this one.
    sink->calls.clear();
    Outcome done =
        core.call("plugin:updater|download_and_install", {{"rid", update["rid"]}, {"onEvent", "__CHANNEL__:9"}});
    ASSERT_FALSE(done.is_ok()) << c.name;
    EXPECT_EQ(done.error(), c.error) << c.name;
    expect_untouched();
    // Download on its own must refuse as well, or its bytes could be passed on to install. It
    // names no channel, so the sink's last message is still from the call above.
    Outcome bytes = core.call("plugin:updater|download", {{"rid", update["rid"]}});
    ASSERT_FALSE(bytes.is_ok()) << c.name;
    EXPECT_EQ(bytes.error(), c.error) << c.name;
    std::lock_guard lock(sink->mutex);
    ASSERT_FALSE(sink->calls.empty());
    EXPECT_EQ(sink->calls.back().second.value("end", false), true) << "the channel is ended on failure";
  }
}

TEST_F(UpdaterTest, OnlyNewerVersionsAreOffered) {
  struct Case {
    const char* version;
    bool offered;
  };
  // Numbers are compared as numbers, so 0.3.10 is newer than 0.3.7. A pre-release sorts below its
  // own release: 0.3.7-rc.1 is older than 0.3.7, but 0.3.8-beta.1 is newer. A leading "v" is
  // accepted.
  const Case cases[] = {{"0.3.7", false},       {"0.3.6", false}, {"0.3.7-rc.1", false}, {"0.2.99", false},
                        {"0.3.8-beta.1", true}, {"0.3.10", true}, {"v1.0.0", true}};
  for (const auto& c : cases) {
    publish(c.version, new_build, new_build, *keys);
    Json update = check();
    if (c.offered) {
      EXPECT_TRUE(update.is_object()) << c.version << ": " << update.dump();
    } else {
      // No newer version is a normal result: the call succeeds with null.
      EXPECT_TRUE(update.is_null()) << c.version << ": " << update.dump();
    }
  }
  expect_untouched();
}

TEST_F(UpdaterTest, BrokenManifestsAndDownloadsFailWithAReason) {
  struct Case {
    const char* name;
    // Runs just before its case's check, not when the table is built, so each case changes the
    // shared fields in turn.
    std::function<void()> arrange;
    const char* command;  // where it fails
    const char* error;
  };
  // The order matters: the redirect set by the sixth case stays in force until the seventh clears
  // it.
  const Case cases[] = {
      {"not JSON", [&] { manifest = "<html>"; }, "check", "the update manifest is not a JSON object"},
      {"no version", [&] { manifest = R"({"platforms":{}})"; }, "check", "the update manifest has no valid `version`"},
      {"no release for this platform", [&] { manifest = R"({"version":"9.0.0","platforms":{"windows-x86_64":{}}})"; },
       "check", "the update manifest has no release for linux-x86_64"},
      {"plain http download", [&] { publish("0.3.8", new_build, new_build, *keys, false, "http://127.0.0.1:1/k"); },
       "check", "the update download address must use https"},
      {"download missing", [&] { publish("0.3.8", new_build, new_build, *keys, false, server.url("/missing")); },
       "download", "downloading the update failed: the server answered 404 Not Found"},
      {"manifest moved to plain http",
       [&] {
         // Publishes a valid release first, so the redirect is the only thing that can make the
         // check fail.
         publish("0.3.8", new_build, new_build, *keys);
         std::lock_guard lock(mutex);
         manifest_redirect = plain.url("/latest.json");
       },
       "check", "checking for updates failed: Redirect from https to http is not allowed"},
      {"download moved to plain http",
       [&] {
         {
           // The inner block releases the lock before publish takes it again; without it the test
           // would deadlock.
           std::lock_guard lock(mutex);
           manifest_redirect.clear();
         }
         // The address in the manifest is https and passes the check; only the server's redirect
         // leads to plain http.
         publish("0.3.8", new_build, new_build, *keys, false, server.url("/to-plain"));
       },
       "download", "downloading the update failed: Redirect from https to http is not allowed"},
  };
  for (const auto& c : cases) {
    c.arrange();
    Outcome found = core.call("plugin:updater|check", Json::object());
    // Cases that fail in check end here; the others must pass it and fail in the download.
    if (std::string(c.command) == "check") {
      ASSERT_FALSE(found.is_ok()) << c.name;
      EXPECT_EQ(found.error(), c.error) << c.name;
      continue;
    }
    ASSERT_TRUE(found.is_ok()) << c.name << ": " << found.error();
    Outcome done = core.call("plugin:updater|download_and_install", {{"rid", found.value()["rid"]}});
    ASSERT_FALSE(done.is_ok()) << c.name;
    EXPECT_EQ(done.error(), c.error) << c.name;
  }
  // The plain server saw no request, so the redirects were refused before connecting, not after
  // reading an answer.
  EXPECT_TRUE(plain.requests().empty());
  expect_untouched();
}

TEST_F(UpdaterTest, InstallNeedsTheBytesOfThatUpdate) {
  publish("0.3.8", new_build, new_build, *keys);
  // Two checks of the same manifest give separate updates with ids of their own.
  Json first = check();
  Json second = check();
  Outcome bytes = core.call("plugin:updater|download", {{"rid", first["rid"]}});
  ASSERT_TRUE(bytes.is_ok()) << bytes.error();
  struct Case {
    Json args;
    const char* error;
  };
  // Each id must exist, be of the right kind and fit the other one. The first case pairs the
  // second update with the first one's bytes, the next two use an id of the wrong kind, and the
  // last leaves out `bytesRid`, which counts as invalid.
  const Case cases[] = {
      {{{"updateRid", second["rid"]}, {"bytesRid", bytes.value()}}, "the downloaded bytes belong to another update"},
      {{{"updateRid", first["rid"]}, {"bytesRid", first["rid"]}}, "the downloaded update's resource id is invalid"},
      {{{"updateRid", bytes.value()}, {"bytesRid", bytes.value()}}, "the update's resource id is invalid"},
      {{{"updateRid", first["rid"]}}, "the downloaded update's resource id is invalid"},
  };
  for (const auto& c : cases) {
    Outcome o = core.call("plugin:updater|install", c.args);
    ASSERT_FALSE(o.is_ok()) << c.args.dump();
    EXPECT_EQ(o.error(), c.error);
  }
  expect_untouched();
  // A closed update can no longer be downloaded.
  ASSERT_TRUE(core.call("plugin:resources|close", {{"rid", second["rid"]}}).is_ok());
  Outcome closed = core.call("plugin:updater|download", {{"rid", second["rid"]}});
  ASSERT_FALSE(closed.is_ok());
  // A closed id gives the same error as an id of the wrong kind.
  EXPECT_EQ(closed.error(), "the update's resource id is invalid");
}

}  // namespace
}  // namespace kelvara::updater
