#pragma once

#include <filesystem>
#include <span>
#include <string>

#include "platform/credential_store.h"
#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// The salt of the sync key: the UTF-8 account id cut or zero-padded to 16 bytes.
std::string sync_key_salt(const std::string& account_id);
// The 32-byte sync key as a JSON array of numbers.
Outcome derive_sync_key(const std::string& password, const std::string& account_id);

Outcome get_stable_device_id(std::span<const std::filesystem::path> machine_id_paths);
Outcome get_stable_device_id();

// The entry "device-fingerprint", created as a random UUID when it is missing or blank.
Outcome get_or_create_device_fingerprint(CredentialStore& store);
Outcome get_or_create_device_fingerprint();

}  // namespace kelvara::commands
