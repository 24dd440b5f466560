/*
 * Keeps text secrets in the desktop's Secret Service through libsecret, one entry per service and
 * account. Each operation opens the service, searches for matching items and then acts on what it
 * found, with library objects held by smart pointers whose deleters call the matching release
 * function. Locked keyrings are detected and reported instead of being unlocked. Error texts are
 * filtered so that a store failure cannot be mistaken for a missing entry.
 */
#include "platform/credential_store.h"

#include <libsecret/secret.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include "build_settings.h"

namespace kelvara {
namespace {

struct GObjectUnref {
  void operator()(gpointer p) const { g_object_unref(p); }
};
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

struct GErrorFree {
  void operator()(GError* e) const { g_error_free(e); }
};
using ErrorPtr = std::unique_ptr<GError, GErrorFree>;

// Releases the list nodes and the reference held on each item. GLib represents an empty list as a
// null pointer, so a null ItemList means no matches.
struct ItemListFree {
  void operator()(GList* l) const { g_list_free_full(l, g_object_unref); }
};
using ItemList = std::unique_ptr<GList, ItemListFree>;

struct HashTableUnref {
  void operator()(GHashTable* t) const { g_hash_table_unref(t); }
};
using Attributes = std::unique_ptr<GHashTable, HashTableUnref>;

struct SecretValueUnref {
  void operator()(SecretValue* v) const { secret_value_unref(v); }
};
using ValuePtr = std::unique_ptr<SecretValue, SecretValueUnref>;

const SecretSchema* credential_schema() {
  // Zero-initialised, so the unused attribute slots end the list. With SECRET_SCHEMA_NONE the
  // schema name takes part in matching, and changing it would hide entries already stored.
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "com.dravin.quorvel.Credential";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return &schema;
}

CredentialError unavailable(const std::string& detail) {
  return {CredentialError::Kind::Unavailable, credential_unavailable_text(detail)};
}

// Only borrows the error and copies its message. Callers pass a temporary ErrorPtr, which frees
// the error at the end of the return expression.
CredentialError unavailable(GError* error) { return unavailable(error ? error->message : std::string()); }

const char* const kLocked = "the keyring is locked";

class SecretServiceStore : public CredentialStore {
 public:
  explicit SecretServiceStore(std::string service) : service_(std::move(service)) {}

  CredentialResult<Done> set(const std::string& account, const std::string& value) override {
    auto found = search(account);
    if (auto* e = std::get_if<CredentialError>(&found)) return *e;
    auto& [service, items] = std::get<Found>(found);
    ValuePtr secret(secret_value_new(value.c_str(), static_cast<gssize>(value.size()), "text/plain"));
    GError* raw = nullptr;
    if (items) {
      // One locked match is enough to refuse, even if the first item, the one to be updated, is
      // unlocked.
      if (any_locked(items.get())) return unavailable(kLocked);
      auto* item = static_cast<SecretItem*>(items->data);
      if (!secret_item_set_secret_sync(item, secret.get(), nullptr, &raw)) return unavailable(ErrorPtr(raw).get());
      return Done{};
    }
    // Checked first because storing into a locked collection could raise an unlock prompt.
    if (auto locked = default_collection_locked(service.get())) return *locked;
    std::string label = service_ + ": " + account;
    if (!secret_service_store_sync(service.get(), credential_schema(), attributes(account).get(),
                                   SECRET_COLLECTION_DEFAULT, label.c_str(), secret.get(), nullptr, &raw))
      return unavailable(ErrorPtr(raw).get());
    return Done{};
  }

  CredentialResult<std::string> get(const std::string& account) override {
    auto found = search(account);
    if (auto* e = std::get_if<CredentialError>(&found)) return *e;
    auto& [service, items] = std::get<Found>(found);
    if (!items) {
      // NotFound may be answered only once the default keyring is known not to be locked, since
      // callers take it to mean that the entry does not exist.
      if (auto locked = default_collection_locked(service.get())) return *locked;
      return CredentialError{CredentialError::Kind::NotFound, kNoMatchingEntry};
    }
    SecretItem* item = nullptr;
    // Reading needs just one unlocked match, so locked duplicates are passed over here, whereas
    // set and remove refuse them.
    for (GList* l = items.get(); l && !item; l = l->next)
      if (!secret_item_get_locked(static_cast<SecretItem*>(l->data))) item = static_cast<SecretItem*>(l->data);
    if (!item) return unavailable(kLocked);
    GError* raw = nullptr;
    // The search returned items without their secrets, so the secret has to be loaded before it
    // can be fetched.
    if (!secret_item_load_secret_sync(item, nullptr, &raw)) return unavailable(ErrorPtr(raw).get());
    ValuePtr secret(secret_item_get_secret(item));
    if (!secret) return unavailable("the entry could not be read");
    gsize length = 0;
    // `bytes` points into `secret`, so the text is copied into the result before that reference is
    // released.
    const gchar* bytes = secret_value_get(secret.get(), &length);
    if (!g_utf8_validate(bytes, static_cast<gssize>(length), nullptr)) return unavailable("the entry is not text");
    return std::string(bytes, length);
  }

  CredentialResult<Done> remove(const std::string& account) override {
    auto found = search(account);
    if (auto* e = std::get_if<CredentialError>(&found)) return *e;
    auto& [service, items] = std::get<Found>(found);
    if (!items) {
      if (auto locked = default_collection_locked(service.get())) return *locked;
      return Done{};
    }
    // Tested before the first deletion, so a locked match cannot leave the set half removed. If a
    // deletion itself fails, the loop stops and items already deleted stay deleted.
    if (any_locked(items.get())) return unavailable(kLocked);
    for (GList* l = items.get(); l; l = l->next) {
      GError* raw = nullptr;
      if (!secret_item_delete_sync(static_cast<SecretItem*>(l->data), nullptr, &raw))
        return unavailable(ErrorPtr(raw).get());
    }
    return Done{};
  }

 private:
  // Members are destroyed in reverse order, so the items are released before the service they came
  // from.
  struct Found {
    GObjectPtr<SecretService> service;
    ItemList items;  // locked ones included, secrets not loaded
  };

  // The table has no free functions and only borrows its strings, so it must not outlive `account`
  // or this store. Callers use it as a temporary within a single call.
  Attributes attributes(const std::string& account) const {
    Attributes a(g_hash_table_new(g_str_hash, g_str_equal));
    g_hash_table_insert(a.get(), const_cast<char*>("service"), const_cast<char*>(service_.c_str()));
    g_hash_table_insert(a.get(), const_cast<char*>("account"), const_cast<char*>(account.c_str()));
    return a;
  }

  std::variant<Found, CredentialError> search(const std::string& account) const {
    GError* raw = nullptr;
    GObjectPtr<SecretService> service(secret_service_get_sync(SECRET_SERVICE_OPEN_SESSION, nullptr, &raw));
    if (!service) return unavailable(ErrorPtr(raw).get());
    // SECRET_SEARCH_ALL asks for every match, not just one, and leaving out the unlock flag keeps
    // locked items locked.
    ItemList items(secret_service_search_sync(service.get(), credential_schema(), attributes(account).get(),
                                              SECRET_SEARCH_ALL, nullptr, &raw));
    // A null list is also the normal result for no matches, so only `raw` tells a failure apart.
    if (raw) return unavailable(ErrorPtr(raw).get());
    return Found{std::move(service), std::move(items)};
  }

  static bool any_locked(GList* items) {
    for (GList* l = items; l; l = l->next)
      if (secret_item_get_locked(static_cast<SecretItem*>(l->data))) return true;
    return false;
  }

  // An absent entry cannot be told from one hidden in a locked keyring: report the lock.
  static std::optional<CredentialError> default_collection_locked(SecretService* service) {
    GError* raw = nullptr;
    GObjectPtr<SecretCollection> collection(
        secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, &raw));
    if (raw) return unavailable(ErrorPtr(raw).get());
    // With no default collection at all there is nothing locked: get then answers NotFound, and
    // set goes on to store.
    if (collection && secret_collection_get_locked(collection.get())) return unavailable(kLocked);
    return std::nullopt;
  }

  std::string service_;
};

}  // namespace

std::string credential_unavailable_text(const std::string& detail) {
  std::string lower(detail);
  // Lower-casing makes "Not Found" match the markers as well. The `unsigned char` parameter
  // matters because tolower is undefined for negative values.
  std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
  static constexpr std::array<const char*, 3> kMissingMarkers{"not found", "no matching entry", "noentry"};
  bool reads_as_missing = std::any_of(kMissingMarkers.begin(), kMissingMarkers.end(),
                                      [&](const char* m) { return lower.find(m) != std::string::npos; });
  std::string text = "KEYCHAIN_UNAVAILABLE: secure storage cannot be used";
  // A detail containing a marker is dropped whole: "Object not found" leaves just the fixed text,
  // while "the keyring is locked" is appended in parentheses.
  if (!detail.empty() && !reads_as_missing) text += " (" + detail + ")";
  return text;
}

std::unique_ptr<CredentialStore> make_secret_service_store(std::string service) {
  return std::make_unique<SecretServiceStore>(std::move(service));
}

CredentialStore& app_credential_store() {
  // Created on the first call and kept until the program exits, so callers may hold on to the
  // reference.
  static const auto store = make_secret_service_store(build::kCredentialService);
  return *store;
}

}  // namespace kelvara
