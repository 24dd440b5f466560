// Random arguments for every command the page can call, through the real dispatch: each
// call must be answered with a value or a clear error, and nothing may crash. The run is
// seeded (KELVARA_FUZZ_SEED) and bounded in calls and time (KELVARA_FUZZ_SECONDS).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <map>
#include <random>

#include "commands/command_records.h"
#include "commands/registry.h"
#include "platform/json_parse.h"
#include "shell/permissions.h"
#include "support/core_call.h"

namespace kelvara {
namespace {

using namespace std::chrono_literals;
using commands::FieldKind;
using commands::RecordSpec;

// What a known argument holds, so that well-shaped calls reach the bodies too.
enum class Shape { Text, Number, List, Any, Record, Records, TextPairs };
// record must be set for Record and Records, whose branches in shaped() dereference it; for the
// other shapes it stays null.
struct Arg {
  const char* key;
  Shape shape;
  const RecordSpec* record = nullptr;
};

// A command that the page may call but that is not listed here is still fuzzed, though with no
// known arguments, so its calls will rarely get past argument checks. Add new commands with their
// arguments to reach their bodies.
const std::map<std::string, std::vector<Arg>>& known_arguments() {
  using S = Shape;
  static const std::map<std::string, std::vector<Arg>> table{
      {"restart_app", {}},
      {"keychain_set", {{"key", S::Text}, {"value", S::Text}}},
      {"keychain_get", {{"key", S::Text}}},
      {"keychain_delete", {{"key", S::Text}}},
      {"derive_sync_key", {{"password", S::Text}, {"accountId", S::Text}}},
      {"get_stable_device_id", {}},
      {"get_or_create_device_fingerprint", {}},
      {"load_file_scans", {}},
      {"cancel_file_scan", {}},
      {"delete_file_scan", {{"folderId", S::Text}}},
      {"scan_backup_folder",
       {{"folderId", S::Text},
        {"sourcePath", S::Text},
        {"destinations", S::Records, &commands::kScanDestinationInput}}},
      {"post_sync_request", {{"input", S::Record, &commands::kSyncRequestInput}}},
      {"start_google_oauth", {{"input", S::Record, &commands::kGoogleOAuthCommandInput}}},
      {"fetch_hevy_workouts", {{"apiKey", S::Text}}},
      {"execute_wallet_batch", {{"db", S::Text}, {"statements", S::Records, &commands::kWalletStatement}}},
      {"start_fatsecret_oauth", {{"consumerKey", S::Text}, {"consumerSecret", S::Text}}},
      {"finish_fatsecret_oauth",
       {{"consumerKey", S::Text},
        {"consumerSecret", S::Text},
        {"requestToken", S::Text},
        {"requestTokenSecret", S::Text},
        {"verifier", S::Text}}},
      {"fetch_fatsecret_food_entries_for_date",
       {{"consumerKey", S::Text},
        {"consumerSecret", S::Text},
        {"oauthToken", S::Text},
        {"oauthTokenSecret", S::Text},
        {"date", S::Text}}},
      {"stream_kelvara_ai_message", {{"input", S::Record, &commands::kStreamMessageInput}}},
      {"call_kelvara_ai", {{"input", S::Record, &commands::kAiHttpInput}}},
      {"plugin:sql|load", {{"db", S::Text}}},
      {"plugin:sql|execute", {{"db", S::Text}, {"query", S::Text}, {"values", S::List}}},
      {"plugin:sql|select", {{"db", S::Text}, {"query", S::Text}, {"values", S::List}}},
      {"plugin:sql|close", {{"db", S::Text}}},
      {"plugin:event|listen", {{"event", S::Text}, {"target", S::Any}, {"handler", S::Number}}},
      {"plugin:event|unlisten", {{"event", S::Text}, {"eventId", S::Number}}},
      {"plugin:event|emit", {{"event", S::Text}, {"payload", S::Any}}},
      {"plugin:event|emit_to", {{"target", S::Any}, {"event", S::Text}, {"payload", S::Any}}},
      {"plugin:resources|close", {{"rid", S::Number}}},
      {"plugin:updater|check", {{"headers", S::TextPairs}, {"timeout", S::Number}}},
      {"plugin:updater|download", {{"onEvent", S::Text}, {"rid", S::Number}, {"headers", S::TextPairs}}},
      {"plugin:updater|download_and_install", {{"onEvent", S::Text}, {"rid", S::Number}}},
      {"plugin:updater|install", {{"updateRid", S::Number}, {"bytesRid", S::Number}}},
      {"plugin:opener|open_url", {{"url", S::Text}, {"with", S::Text}}},
      {"plugin:opener|reveal_item_in_dir", {{"paths", S::List}}},
      {"plugin:dialog|open", {{"options", S::Any}}},
      {"plugin:app|register_listener", {{"event", S::Text}, {"handler", S::Number}}},
      {"plugin:app|remove_listener", {{"event", S::Text}, {"handler", S::Number}}},
      {"plugin:path|resolve_directory", {{"directory", S::Number}, {"path", S::Text}}},
      {"plugin:path|join", {{"paths", S::List}}},
      {"plugin:path|basename", {{"path", S::Text}, {"ext", S::Text}}},
  };
  return table;
}

// Texts that mean something to some command, but none that names a real folder to walk, an
// address outside loopback, or begins a transaction (a batch would wait for its end).
const std::vector<std::string> kTexts = {"",
                                         " ",
                                         "main",
                                         "sqlite:quorvel.db",
                                         "sqlite:fuzz.db",
                                         "sqlite:../escape.db",
                                         "sqlite:",
                                         "select 1",
                                         "select * from projects",
                                         "COMMIT",
                                         "ROLLBACK",
                                         "PRAGMA page_count",
                                         "PRAGMA synchronous=OFF",
                                         "insert into projects (id, name, created_at) values ($1, $2, $3)",
                                         "select $2, $1, ?",
                                         "VACUUM",
                                         "ATTACH 'x.db' AS x",
                                         "e2e",
                                         "file-scan-progress",
                                         "kelvara-ai-token",
                                         "__CHANNEL__:1",
                                         "__CHANNEL__:x",
                                         "3f1c-ab_9",
                                         "a/b",
                                         "../nonexistent-kelvara-fuzz",
                                         "/nonexistent-kelvara-fuzz",
                                         "~/nonexistent-kelvara-fuzz",
                                         "\xc3\xa9-id",
                                         "\xff\xfe\xfd",
                                         std::string("nul\0inside", 10),
                                         "\xe2\x80\xa8",
                                         "Bearer token",
                                         "GET",
                                         "POST",
                                         "DELETE",
                                         "TRACE",
                                         "http://127.0.0.1:1/",
                                         "https://127.0.0.1:1/x?y=1",
                                         "mailto:someone@127.0.0.1",
                                         "file:///etc/hostname",
                                         "/me",
                                         "2026-02-30",
                                         "2026-01-15",
                                         "[]",
                                         "{}",
                                         "[[[[",
                                         "null",
                                         "-1",
                                         "1e400",
                                         "x-fuzz-header",
                                         "line\r\nbreak",
                                         "\t"};

// All draws come from one generator, so a seed repeats the same sequence of calls. One draw more
// or less anywhere shifts everything after it, and a seed noted before such a change then gives
// other calls. The standard leaves the distributions' algorithms open, so another standard library
// may differ too.
class ArgumentFuzzer {
 public:
  explicit ArgumentFuzzer(std::uint64_t seed) : rng_(seed) {}

  // Gives 0 to n - 1. n must be at least 1, since the distribution needs a range that is not
  // empty.
  int below(int n) { return std::uniform_int_distribution<int>(0, n - 1)(rng_); }
  bool chance(int percent) { return below(100) < percent; }

  std::string text() {
    // Of ten draws, 0 to 5 take a listed text, 6 to 8 make a random one of up to 39 characters,
    // and 9 makes one of up to 19,999 to strain buffers and limits.
    const int kind = below(10);
    if (kind < 6) return kTexts[below(static_cast<int>(kTexts.size()))];
    static constexpr char kAlphabet[] = "abcXYZ019-_ :;$?'\"\\{}[]%&=+#@!";
    std::string out;
    const int length = kind < 9 ? below(40) : below(20000);
    // sizeof counts the closing null of the literal, which is taken off so that it is never drawn.
    for (int i = 0; i < length; ++i) out += kAlphabet[below(sizeof kAlphabet - 1)];
    if (chance(10)) out += "\xe2\x82";  // a cut UTF-8 sequence
    return out;
  }

  // Mixes small numbers, which can hit identifiers in use, with values at the edges of the integer
  // types and fractions that no integer field can hold.
  Json number() {
    switch (below(6)) {
      case 0:
        return below(10);
      case 1:
        return -below(1000);
      case 2:
        // The top three unsigned 64-bit values, which do not fit a signed 64-bit integer.
        return std::numeric_limits<std::uint64_t>::max() - static_cast<std::uint64_t>(below(3));
      case 3:
        // Just past 32 bits: cut down to 32 bits these would turn into 0, 1 and 2 and could pass
        // for real identifiers.
        return (std::uint64_t{1} << 32) + static_cast<std::uint64_t>(below(3));
      case 4:
        return std::numeric_limits<std::int64_t>::min();
      default:
        return std::uniform_real_distribution<double>(-1e300, 1e300)(rng_);
    }
  }

  // Any JSON value; a few reach past the depth limit.
  Json value(int depth = 0) {
    // Runs from two levels below the limit to two above it, so both sides of the boundary are
    // tried. Calls with a depth of 1 or more skip this branch.
    if (depth == 0 && chance(2)) return nested(static_cast<int>(kMaxJsonDepth) - 2 + below(5));
    // Beyond depth 4 the draw is limited to the first five cases, none of which recurses; this is
    // what ends the recursion.
    switch (below(depth > 4 ? 5 : 8)) {
      case 0:
        return nullptr;
      case 1:
        return chance(50);
      case 2:
      case 3:
        return number();
      case 4:
        return text();
      case 5: {
        Json list = Json::array();
        // Usually at most five elements, but one list in twenty may have up to 299.
        for (int n = below(chance(5) ? 300 : 6); n > 0; --n) list.push_back(value(depth + 1));
        return list;
      }
      default: {
        Json object = Json::object();
        // A key drawn twice replaces its earlier value, so the object can end up smaller than n.
        for (int n = below(6); n > 0; --n) object[text()] = value(depth + 1);
        return object;
      }
    }
  }

  // Wraps a text in the given number of arrays and objects from the inside out, in a loop, so
  // building a very deep value takes no recursion here.
  Json nested(int depth) {
    Json inner = text();
    for (int i = 0; i < depth; ++i)
      inner = chance(50) ? Json::array({std::move(inner)}) : Json{{"k", std::move(inner)}};
    return inner;
  }

  // Mostly a value of the expected shape, sometimes anything.
  Json shaped(const Arg& arg) {
    // One argument in five ignores its shape, so the handling of wrong types is exercised along
    // with the command bodies.
    if (chance(20)) return value();
    switch (arg.shape) {
      case Shape::Text:
        // Mostly a loaded database, so that statements run.
        if (std::string_view(arg.key) == "db" && chance(70)) return chance(80) ? "sqlite:quorvel.db" : "sqlite:fuzz.db";
        return text();
      case Shape::Number:
        return number();
      case Shape::List: {
        Json list = Json::array();
        // Starts other values at depth 1, which keeps the deep nesting of value() out of a list
        // that is meant to be well shaped.
        for (int n = below(5); n > 0; --n) list.push_back(chance(60) ? Json(text()) : value(1));
        return list;
      }
      case Shape::Record:
        return record(*arg.record);
      case Shape::Records: {
        Json list = Json::array();
        for (int n = below(4); n > 0; --n) list.push_back(record(*arg.record));
        return list;
      }
      case Shape::TextPairs: {
        Json list = Json::array();
        for (int n = below(4); n > 0; --n) list.push_back(Json::array({text(), text()}));
        return list;
      }
      default:
        return value();
    }
  }

  // A record by field name or in field order, fields mostly of their kind.
  Json record(const RecordSpec& spec) {
    // Records are sent in both spellings, as an object keyed by name or as an array in the order
    // of the fields.
    const bool as_array = chance(25);
    Json out = as_array ? Json::array() : Json::object();
    for (const auto& field : spec.fields) {
      // Fields are dropped from objects only. In an array a gap would move the later values to the
      // wrong fields.
      if (!as_array && chance(10)) continue;  // missing
      Json v;
      switch (field.kind) {
        case FieldKind::Text:
          v = chance(85) ? Json(text()) : value(1);
          break;
        case FieldKind::List:
          // Goes through shaped() again, so a field has its own one-in-five chance of being
          // something else.
          v = shaped({field.name, Shape::List});
          break;
        case FieldKind::TextPairs:
          v = shaped({field.name, Shape::TextPairs});
          break;
        case FieldKind::Records:
          // Hands on the spec of the inner records, which shaped() needs to build them.
          v = shaped({field.name, Shape::Records, field.nested});
          break;
        default:
          v = value(1);
      }
      // null is tried for optional fields on purpose, as a value that differs from leaving the
      // field out.
      if (field.optional && chance(30)) v = nullptr;
      if (as_array)
        out.push_back(std::move(v));
      else
        out[field.name] = std::move(v);
    }
    if (as_array && chance(15)) out.push_back(value(1));  // one element too many
    return out;
  }

  Json arguments(const std::vector<Arg>& known) {
    if (chance(5)) return value();  // not an object at all
    Json args = Json::object();
    // One known argument in ten is left out, so calls with missing arguments occur as well.
    for (const auto& arg : known)
      if (chance(90)) args[arg.key] = shaped(arg);
    // Adds up to two arguments under drawn names. One that happens to equal a known name replaces
    // that value.
    for (int n = below(3); n > 0; --n) args[text()] = value(1);
    return args;
  }

 private:
  std::mt19937_64 rng_;
};

// An unset or empty variable gives the fallback. Text that does not start with a number reads as
// 0, which for the seconds means that no call is made.
std::uint64_t setting(const char* name, std::uint64_t fallback) {
  const char* text = std::getenv(name);
  return text && *text ? std::strtoull(text, nullptr, 10) : fallback;
}

TEST(CommandFuzz, EveryCallIsAnsweredWithAValueOrAClearError) {
  const std::uint64_t seed = setting("KELVARA_FUZZ_SEED", 20260522);
  // The run ends at the time budget or at the call limit, whichever comes first. Time is looked at
  // between calls, so a slow last call can run past it.
  const auto budget = std::chrono::seconds(setting("KELVARA_FUZZ_SECONDS", 4));
  constexpr int kMaxCalls = 3000;
  // Prints the seed with each failure, so that the run can be repeated.
  SCOPED_TRACE("KELVARA_FUZZ_SEED=" + std::to_string(seed));

  std::vector<std::string> known, others;
  for (const auto& [name, _] : known_arguments()) {
    // Guards the table against renamed commands, which would otherwise be fuzzed as unknown names.
    // Names starting with plugin: are left out of this check.
    if (!name.starts_with("plugin:")) EXPECT_NE(commands::command_kind(name), nullptr) << name << " is not registered";
    known.push_back(name);
  }
  for (const auto& name : permissions::allowed_commands())
    if (!known_arguments().contains(name)) others.push_back(name);  // queries and unsupported facilities

  testing::TestCore test;
  // Stands in for the desktop, so that drawn addresses do not open a browser on the machine
  // running the tests. It has to be in place before the first call.
  struct NoDesktop : UrlOpener {
    std::optional<std::string> open_url(const std::string&) override { return std::nullopt; }
  };
  test.core->app.opener = std::make_shared<NoDesktop>();
  ArgumentFuzzer fuzz(seed);
  const auto end = std::chrono::steady_clock::now() + budget;
  int calls = 0;
  for (; calls < kMaxCalls && std::chrono::steady_clock::now() < end; ++calls) {
    // Four calls in five go to commands with known arguments, since those get furthest. Both lists
    // must have entries, because below() cannot draw from an empty one.
    const auto& pool = fuzz.chance(80) ? known : others;
    const std::string& name = pool[fuzz.below(static_cast<int>(pool.size()))];
    // Hides the list of the same name for the rest of the loop body; pool was bound to that list
    // before.
    auto known = known_arguments().find(name);
    // Without a table entry the call gets an empty argument list, to which arguments() may still
    // add drawn names or answer with another value entirely.
    Json args = fuzz.arguments(known == known_arguments().end() ? std::vector<Arg>{} : known->second);
    // Arguments reach the host as text (always UTF-8), which is read as the page's are.
    const std::string text = args.dump(-1, ' ', false, Json::error_handler_t::replace);
    auto parsed = try_parse_json(text);
    // The text was written by dump and is well-formed, so being too deep is the one accepted
    // reason for a refusal. The call is not sent, but it counts towards the limit.
    if (!parsed) {
      EXPECT_TRUE(json_too_deep(text)) << name << " " << text.substr(0, 200);
      continue;
    }
    Outcome answer = testing::call_core(*test.core, name, *parsed, 20s);
    if (answer.is_ok()) {
      // An answer must also be writable as JSON, since it has to travel back to the page as text.
      EXPECT_NO_THROW(answer.value().dump(-1, ' ', false, Json::error_handler_t::replace)) << name;
    } else {
      EXPECT_FALSE(answer.error().empty()) << name << " " << text.substr(0, 200);
      // This is the text the test helper gives when the 20 seconds run out, so a call that hangs
      // counts as a failure and not as an ordinary error.
      EXPECT_NE(answer.error(), "test: no answer in time") << name << " " << text.substr(0, 200);
    }
    // Stops at the first failure, so that the report ends with the call that caused it.
    if (::testing::Test::HasFailure()) break;
  }
  // Puts the number of calls into the test report, where a run cut short by the time budget can be
  // recognised.
  RecordProperty("calls", calls);
}

}  // namespace
}  // namespace kelvara
