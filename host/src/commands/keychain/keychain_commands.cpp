/*
 * Turns credential store calls into command outcomes: each function makes one call on the store it
 * is given and hands the result to answer, which maps errors, texts and empty successes in one
 * place.
 */
#include "commands/keychain/keychain_commands.h"

namespace kelvara::commands {
namespace {

template <class T>
Outcome answer(const CredentialResult<T>& result) {
  if (const auto* error = std::get_if<CredentialError>(&result)) return Outcome::error(error->message);
  // The compile-time test removes this std::get for results that hold no text, where it would not
  // compile.
  if constexpr (std::is_same_v<T, std::string>) return Outcome::ok(std::get<std::string>(result));
  return Outcome::ok();
}

}  // namespace

Outcome keychain_set(CredentialStore& store, const std::string& key, const std::string& value) {
  return answer(store.set(key, value));
}

Outcome keychain_get(CredentialStore& store, const std::string& key) { return answer(store.get(key)); }

Outcome keychain_delete(CredentialStore& store, const std::string& key) { return answer(store.remove(key)); }

}  // namespace kelvara::commands
