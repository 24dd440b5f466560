#pragma once

#include <string>

#include "platform/credential_store.h"
#include "shell/app_handle.h"
#include "shell/outcome.h"

namespace kelvara::commands {

// Secrets of the page in the application's credential store; the key is the entry's account.
Outcome keychain_set(CredentialStore& store, const std::string& key, const std::string& value);
Outcome keychain_get(CredentialStore& store, const std::string& key);
Outcome keychain_delete(CredentialStore& store, const std::string& key);

inline Outcome keychain_set(const std::string& key, const std::string& value) {
  return keychain_set(app_credential_store(), key, value);
}
inline Outcome keychain_get(const std::string& key) { return keychain_get(app_credential_store(), key); }
inline Outcome keychain_delete(const std::string& key) { return keychain_delete(app_credential_store(), key); }

}  // namespace kelvara::commands
