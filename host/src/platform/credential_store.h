#pragma once

#include <memory>
#include <string>
#include <variant>

namespace kelvara {

// Text the page receives for a key with no entry; the front end looks for "No matching entry".
inline constexpr const char* kNoMatchingEntry = "No matching entry found in secure storage";

// A credential-store failure. `NotFound` is only ever reported for an entry that is known to be
// absent; a store that cannot be reached or read is `Unavailable`, whose text never reads like a
// missing entry.
struct CredentialError {
  enum class Kind { NotFound, Unavailable };
  Kind kind;
  std::string message;
};

template <class T>
using CredentialResult = std::variant<T, CredentialError>;

struct Done {};

// Secrets of the application, one text value per (service, account) pair.
class CredentialStore {
 public:
  virtual ~CredentialStore() = default;
  virtual CredentialResult<Done> set(const std::string& account, const std::string& value) = 0;
  virtual CredentialResult<std::string> get(const std::string& account) = 0;
  // Removing an absent entry succeeds.
  virtual CredentialResult<Done> remove(const std::string& account) = 0;
};

// The desktop's Secret Service (libsecret), entries under `service`. It never asks to unlock a
// keyring: a locked one is reported as unavailable.
std::unique_ptr<CredentialStore> make_secret_service_store(std::string service);

// The store of the application's own entries (service "kelvara-sync" unless the build names another).
CredentialStore& app_credential_store();

// The error text for `detail` from an unreachable or unreadable store: it names the store as
// unavailable and never contains the words the page reads as a missing entry.
std::string credential_unavailable_text(const std::string& detail);

}  // namespace kelvara
