/*
 * Dispatches commands by name through one constant table that pairs each name with its argument
 * specs, its body and whether it runs inline or on a task. invoke_handler finds the entry, and run
 * then reads the payload into an object of checked arguments and passes that to the body, so the
 * lambdas can use at() without testing for missing keys. read_arguments goes through the same
 * specs but stops before the body. The table is not changed after start-up, so pointers into it
 * can be returned to callers and captured by tasks.
 */
#include "commands/registry.h"

#include <array>

#include "commands/ai/ai_commands.h"
#include "commands/args.h"
#include "commands/command_records.h"
#include "commands/device/device_commands.h"
#include "commands/fatsecret/fatsecret_commands.h"
#include "commands/file_scan/file_scan_commands.h"
#include "commands/google_oauth/google_oauth_command.h"
#include "commands/hevy/hevy_command.h"
#include "commands/keychain/keychain_commands.h"
#include "commands/sync_request/sync_request_command.h"
#include "commands/wallet_batch/wallet_batch_command.h"

namespace kelvara::commands {
namespace {

using Body = Outcome (*)(const Json& args, AppHandle&);
using K = FieldKind;

// One table entry. The names in `arguments` must match the keys its body looks up, because the
// body sees only what ArgReader produced from these specs; a misspelt key compiles and then throws
// from at() when the command is called.
struct Command {
  std::string_view name;
  CommandKind kind;
  std::vector<FieldSpec> arguments;  // read in this order before the body runs; the first that fails answers
  Body body;
};

// Returns a reference into `args`, so it is valid only while run is still inside the body; work
// that outlives the body needs its own copy. Throws when the value is not a string, which a
// K::Text spec rules out beforehand.
const std::string& text(const Json& args, const char* key) { return args.at(key).get_ref<const std::string&>(); }

// Every return from here is an error, since a successful restart does not come back. The first
// test covers a host that has set no restart callback, as calling an empty one would throw or
// crash.
Outcome restart(const Json&, AppHandle& app) {
  if (!app.restart) return Outcome::error("restart is not available");
  auto error = app.restart();  // returns only when the new process could not start
  return Outcome::error(error.value_or("restart failed"));
}

// The array size has to equal the number of entries. One entry too many fails to compile, but a
// size set too high leaves a last entry with an empty name and a null body, which find would match
// for an empty name.
const std::array<Command, 20> kCommands{{
    {"restart_app", CommandKind::Sync, {}, restart},
    {"keychain_set",
     CommandKind::Sync,
     {{"key", K::Text}, {"value", K::Text}},
     [](const Json& a, AppHandle&) { return keychain_set(text(a, "key"), text(a, "value")); }},
    {"keychain_get",
     CommandKind::Sync,
     {{"key", K::Text}},
     [](const Json& a, AppHandle&) { return keychain_get(text(a, "key")); }},
    {"keychain_delete",
     CommandKind::Sync,
     {{"key", K::Text}},
     [](const Json& a, AppHandle&) { return keychain_delete(text(a, "key")); }},
    {"derive_sync_key",
     CommandKind::Sync,
     {{"password", K::Text}, {"accountId", K::Text}},
     [](const Json& a, AppHandle&) { return derive_sync_key(text(a, "password"), text(a, "accountId")); }},
    {"get_stable_device_id", CommandKind::Sync, {}, [](const Json&, AppHandle&) { return get_stable_device_id(); }},
    {"get_or_create_device_fingerprint",
     CommandKind::Sync,
     {},
     [](const Json&, AppHandle&) { return get_or_create_device_fingerprint(); }},
    {"load_file_scans",
     CommandKind::Sync,
     {{"known", K::Any, true}},
     [](const Json& a, AppHandle& app) { return load_file_scans(app, a.at("known")); }},
    {"cancel_file_scan", CommandKind::Sync, {}, [](const Json&, AppHandle&) { return cancel_file_scan(); }},
    {"delete_file_scan",
     CommandKind::Sync,
     {{"folderId", K::Text}},
     [](const Json& a, AppHandle& app) { return delete_file_scan(app, text(a, "folderId")); }},
    {"scan_backup_folder",
     CommandKind::Async,
     {{"folderId", K::Text},
      {"sourcePath", K::Text},
      {"destinations", K::Records, false, &kScanDestinationInput},
      {"compact", K::Any, true}},
     [](const Json& a, AppHandle& app) {
       // Only the JSON value true selects compact: null, 1 and "true" all compare unequal to it
       // and count as false.
       return scan_backup_folder(app, text(a, "folderId"), text(a, "sourcePath"), a.at("destinations"),
                                 a.at("compact") == true);
     }},
    {"post_sync_request",
     CommandKind::Async,
     {{"input", K::Record, false, &kSyncRequestInput}},
     [](const Json& a, AppHandle&) { return post_sync_request(a.at("input")); }},
    {"start_google_oauth",
     CommandKind::Async,
     {{"input", K::Record, false, &kGoogleOAuthCommandInput}},
     [](const Json& a, AppHandle& app) { return start_google_oauth(app, a.at("input")); }},
    {"fetch_hevy_workouts",
     CommandKind::Async,
     {{"apiKey", K::Text}},
     [](const Json& a, AppHandle&) { return fetch_hevy_workouts(text(a, "apiKey")); }},
    {"execute_wallet_batch",
     CommandKind::Async,
     {{"db", K::Text}, {"statements", K::Records, false, &kWalletStatement}},
     [](const Json& a, AppHandle& app) { return execute_wallet_batch(app, text(a, "db"), a.at("statements")); }},
    {"start_fatsecret_oauth",
     CommandKind::Async,
     {{"consumerKey", K::Text}, {"consumerSecret", K::Text}},
     [](const Json& a, AppHandle&) {
       return start_fatsecret_oauth(text(a, "consumerKey"), text(a, "consumerSecret"));
     }},
    {"finish_fatsecret_oauth",
     CommandKind::Async,
     {{"consumerKey", K::Text},
      {"consumerSecret", K::Text},
      {"requestToken", K::Text},
      {"requestTokenSecret", K::Text},
      {"verifier", K::Text}},
     [](const Json& a, AppHandle&) {
       // All five parameters are strings, so a swapped pair would still compile; keep this order
       // in step with the declaration of finish_fatsecret_oauth.
       return finish_fatsecret_oauth(text(a, "consumerKey"), text(a, "consumerSecret"), text(a, "requestToken"),
                                     text(a, "requestTokenSecret"), text(a, "verifier"));
     }},
    {"fetch_fatsecret_food_entries_for_date",
     CommandKind::Async,
     {{"consumerKey", K::Text},
      {"consumerSecret", K::Text},
      {"oauthToken", K::Text},
      {"oauthTokenSecret", K::Text},
      {"date", K::Text}},
     [](const Json& a, AppHandle&) {
       return fetch_fatsecret_food_entries_for_date(text(a, "consumerKey"), text(a, "consumerSecret"),
                                                    text(a, "oauthToken"), text(a, "oauthTokenSecret"),
                                                    text(a, "date"));
     }},
    {"stream_kelvara_ai_message",
     CommandKind::Async,
     {{"input", K::Record, false, &kStreamMessageInput}},
     [](const Json& a, AppHandle& app) { return stream_kelvara_ai_message(app, a.at("input")); }},
    {"call_kelvara_ai",
     CommandKind::Async,
     {{"input", K::Record, false, &kAiHttpInput}},
     [](const Json& a, AppHandle&) { return call_kelvara_ai(a.at("input")); }},
}};

// Compares whole names with case, so "Keychain_get" finds nothing. The search is linear and the
// first match wins, which means a duplicate name further down would never be reached.
const Command* find(std::string_view name) {
  for (const auto& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

// Shared by the inline and the task path. Reading the arguments inside the try block turns a bad
// argument and an exception from the body alike into a failed answer, so neither escapes into the
// window's call or the task runtime.
void run(const Command& command, const Json& payload, AppHandle& app, const Responder& responder) {
  try {
    const Json args = ArgReader(std::string(command.name), payload).arguments(command.arguments);
    responder.answer(command.body(args, app));
  } catch (const std::exception& e) {
    responder.fail(e.what());
  }
}

}  // namespace

// The result points into the static table, so callers may keep it and must not free it.
const CommandKind* command_kind(std::string_view name) {
  const Command* c = find(name);
  return c ? &c->kind : nullptr;
}

std::optional<Outcome> read_arguments(std::string_view name, const Json& payload) {
  const Command* command = find(name);
  if (!command) return std::nullopt;
  try {
    return Outcome::ok(ArgReader(std::string(command->name), payload).arguments(command->arguments));
  } catch (const ArgError& e) {
    // Only ArgError becomes an outcome here; another exception reaches the caller, whereas run
    // answers with it.
    return Outcome::error(e.what());
  }
}

bool invoke_handler(const std::string& name, const Json& payload, AppHandle& app, const Responder& responder) {
  const Command* command = find(name);
  if (!command) return false;
  if (command->kind == CommandKind::Sync) {
    run(*command, payload, app, responder);
  } else {
    // The task may start after this function has returned, so it copies the payload and the
    // responder. `app` is captured by reference and must outlive the task, while `command` points
    // into the static table.
    app.tasks.spawn([command, payload, &app, responder] { run(*command, payload, app, responder); });
  }
  return true;
}

}  // namespace kelvara::commands
