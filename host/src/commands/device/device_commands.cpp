/*
 * Answers the commands that identify this device and derive its sync key. The key depends only on
 * the password and the account id, so it can be computed again without being stored. The device id
 * is derived from the machine id, while the fingerprint is random and lasts only because it is
 * kept in the credential store.
 */
#include "commands/device/device_commands.h"

#include <algorithm>

#include "platform/crypto/argon2id.h"
#include "platform/crypto/random.h"
#include "platform/machine_id.h"
#include "platform/unicode_space.h"
#include "platform/uuid.h"

namespace kelvara::commands {
namespace {

// Part of the sync format: every device derives the same key from the same password.
constexpr crypto::Argon2Params kSyncKeyParams{65536, 3, 4};
constexpr std::size_t kSaltBytes = 16;
const char* const kFingerprintKey = "device-fingerprint";

}  // namespace

std::string sync_key_salt(const std::string& account_id) {
  // Starting from 16 zero bytes gives the padding: "abc" becomes those three bytes and 13 zeros,
  // and a 36-byte id keeps its first 16 bytes. Any change here changes the derived keys.
  std::string salt(kSaltBytes, '\0');
  std::copy_n(account_id.begin(), std::min(account_id.size(), kSaltBytes), salt.begin());
  return salt;
}

Outcome derive_sync_key(const std::string& password, const std::string& account_id) {
  auto key = crypto::argon2id_32(password, sync_key_salt(account_id), kSyncKeyParams);
  if (auto* error = std::get_if<std::string>(&key)) return Outcome::error(*error);
  Json bytes = Json::array();
  for (auto b : std::get<0>(key)) bytes.push_back(b);
  return Outcome::ok(std::move(bytes));
}

Outcome get_stable_device_id(std::span<const std::filesystem::path> machine_id_paths) {
  auto id = read_machine_id(machine_id_paths);
  if (id.index() == 1) return Outcome::error(std::get<1>(id));
  return Outcome::ok(app_specific_machine_id(std::get<0>(id)));
}

Outcome get_stable_device_id() { return get_stable_device_id(default_machine_id_paths()); }

Outcome get_or_create_device_fingerprint(CredentialStore& store) {
  auto stored = store.get(kFingerprintKey);
  // Trimming serves only the test for blank; a stored value is returned exactly as it was saved.
  if (const auto* value = std::get_if<std::string>(&stored); value && !trim_unicode_space(*value).empty())
    return Outcome::ok(*value);
  std::array<unsigned char, 16> bytes{};
  try {
    std::string random = crypto::random_bytes(bytes.size());
    std::copy(random.begin(), random.end(), bytes.begin());
  } catch (const std::exception& e) {
    return Outcome::error(e.what());
  }
  std::string fingerprint = uuid_v4_text(bytes);
  // The fingerprint is answered only once it is saved. Otherwise the caller could keep a value
  // that the next call would replace with another.
  if (auto saved = store.set(kFingerprintKey, fingerprint); auto* error = std::get_if<CredentialError>(&saved))
    return Outcome::error(error->message);
  return Outcome::ok(fingerprint);
}

Outcome get_or_create_device_fingerprint() { return get_or_create_device_fingerprint(app_credential_store()); }

}  // namespace kelvara::commands
