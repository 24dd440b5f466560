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

using Body = Outcome (*)(const ArgReader&, AppHandle&);

struct Command {
  std::string_view name;
  CommandKind kind;
  Body body;
};

Outcome restart(const ArgReader&, AppHandle& app) {
  if (!app.restart) return Outcome::error("restart is not available");
  auto error = app.restart();  // returns only when the new process could not start
  return Outcome::error(error.value_or("restart failed"));
}

// Arguments are read in the order the bodies take them; the first that fails answers.
const std::array<Command, 20> kCommands{{
    {"restart_app", CommandKind::Sync, restart},
    {"keychain_set", CommandKind::Sync,
     [](const ArgReader& a, AppHandle&) {
       auto key = a.text("key");
       auto value = a.text("value");
       return keychain_set(key, value);
     }},
    {"keychain_get", CommandKind::Sync, [](const ArgReader& a, AppHandle&) { return keychain_get(a.text("key")); }},
    {"keychain_delete", CommandKind::Sync,
     [](const ArgReader& a, AppHandle&) { return keychain_delete(a.text("key")); }},
    {"derive_sync_key", CommandKind::Sync,
     [](const ArgReader& a, AppHandle&) {
       auto password = a.text("password");
       auto account_id = a.text("accountId");
       return derive_sync_key(password, account_id);
     }},
    {"get_stable_device_id", CommandKind::Sync, [](const ArgReader&, AppHandle&) { return get_stable_device_id(); }},
    {"get_or_create_device_fingerprint", CommandKind::Sync,
     [](const ArgReader&, AppHandle&) { return get_or_create_device_fingerprint(); }},
    {"load_file_scans", CommandKind::Sync, [](const ArgReader&, AppHandle& app) { return load_file_scans(app); }},
    {"cancel_file_scan", CommandKind::Sync, [](const ArgReader&, AppHandle&) { return cancel_file_scan(); }},
    {"delete_file_scan", CommandKind::Sync,
     [](const ArgReader& a, AppHandle& app) { return delete_file_scan(app, a.text("folderId")); }},
    {"scan_backup_folder", CommandKind::Async,
     [](const ArgReader& a, AppHandle& app) {
       auto folder_id = a.text("folderId");
       auto source_path = a.text("sourcePath");
       auto destinations = a.records("destinations", kScanDestinationInput);
       return scan_backup_folder(app, folder_id, source_path, destinations);
     }},
    {"post_sync_request", CommandKind::Async,
     [](const ArgReader& a, AppHandle&) { return post_sync_request(a.record("input", kSyncRequestInput)); }},
    {"start_google_oauth", CommandKind::Async,
     [](const ArgReader& a, AppHandle& app) {
       return start_google_oauth(app, a.record("input", kGoogleOAuthCommandInput));
     }},
    {"fetch_hevy_workouts", CommandKind::Async,
     [](const ArgReader& a, AppHandle&) { return fetch_hevy_workouts(a.text("apiKey")); }},
    {"execute_wallet_batch", CommandKind::Async,
     [](const ArgReader& a, AppHandle& app) {
       auto db = a.text("db");
       auto statements = a.records("statements", kWalletStatement);
       return execute_wallet_batch(app, db, statements);
     }},
    {"start_fatsecret_oauth", CommandKind::Async,
     [](const ArgReader& a, AppHandle&) {
       auto key = a.text("consumerKey");
       auto secret = a.text("consumerSecret");
       return start_fatsecret_oauth(key, secret);
     }},
    {"finish_fatsecret_oauth", CommandKind::Async,
     [](const ArgReader& a, AppHandle&) {
       auto key = a.text("consumerKey");
       auto secret = a.text("consumerSecret");
       auto token = a.text("requestToken");
       auto token_secret = a.text("requestTokenSecret");
       auto verifier = a.text("verifier");
       return finish_fatsecret_oauth(key, secret, token, token_secret, verifier);
     }},
    {"fetch_fatsecret_food_entries_for_date", CommandKind::Async,
     [](const ArgReader& a, AppHandle&) {
       auto key = a.text("consumerKey");
       auto secret = a.text("consumerSecret");
       auto token = a.text("oauthToken");
       auto token_secret = a.text("oauthTokenSecret");
       auto date = a.text("date");
       return fetch_fatsecret_food_entries_for_date(key, secret, token, token_secret, date);
     }},
    {"stream_kelvara_ai_message", CommandKind::Async,
     [](const ArgReader& a, AppHandle& app) {
       return stream_kelvara_ai_message(app, a.record("input", kStreamMessageInput));
     }},
    {"call_kelvara_ai", CommandKind::Async,
     [](const ArgReader& a, AppHandle&) { return call_kelvara_ai(a.record("input", kAiHttpInput)); }},
}};

const Command* find(std::string_view name) {
  for (const auto& c : kCommands)
    if (c.name == name) return &c;
  return nullptr;
}

void run(const Command& command, const Json& payload, AppHandle& app, const Responder& responder) {
  try {
    ArgReader args(std::string(command.name), payload);
    responder.answer(command.body(args, app));
  } catch (const ArgError& e) {
    responder.fail(e.what());
  } catch (const std::exception& e) {
    responder.fail(e.what());
  }
}

}  // namespace

const CommandKind* command_kind(std::string_view name) {
  const Command* c = find(name);
  return c ? &c->kind : nullptr;
}

bool invoke_handler(const std::string& name, const Json& payload, AppHandle& app, const Responder& responder) {
  const Command* command = find(name);
  if (!command) return false;
  if (command->kind == CommandKind::Sync) {
    run(*command, payload, app, responder);
  } else {
    app.tasks.spawn([command, payload, &app, responder] { run(*command, payload, app, responder); });
  }
  return true;
}

}  // namespace kelvara::commands
