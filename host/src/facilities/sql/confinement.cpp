/*
 * Decides what SQL may do on a connection. confine sets the engine's own switches once, when the
 * connection opens; after that the connection's authorizer passes each action the engine asks
 * about to refusal, whose text becomes part of the error. Actions that refusal does not name are
 * allowed.
 */
#include "facilities/sql/confinement.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kelvara::sql {
namespace {

// PRAGMAs that only read, whatever their argument (a table, an index, a limit).
constexpr std::array<std::string_view, 17> kReaders{
    "collation_list", "compile_options", "database_list", "foreign_key_check", "foreign_key_list", "function_list",
    "index_info",     "index_list",      "index_xinfo",   "integrity_check",   "module_list",      "optimize",
    "pragma_list",    "quick_check",     "table_info",    "table_list",        "table_xinfo"};

// Settings that may be read but not changed.
constexpr std::array<std::string_view, 23> kSettings{
    "application_id",     "auto_vacuum", "busy_timeout",   "cache_size",         "cell_size_check", "data_version",
    "defer_foreign_keys", "encoding",    "foreign_keys",   "freelist_count",     "journal_mode",    "locking_mode",
    "max_page_count",     "page_count",  "page_size",      "recursive_triggers", "schema_version",  "secure_delete",
    "synchronous",        "temp_store",  "trusted_schema", "user_version",       "writable_schema"};

// Folds ASCII letters only, whatever the locale, because the engine ignores case in these names:
// "Journal_Mode" must match "journal_mode".
std::string lower(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

template <std::size_t N>
bool listed(const std::array<std::string_view, N>& list, std::string_view name) {
  return std::find(list.begin(), list.end(), name) != list.end();
}

}  // namespace

void confine(sqlite3* db) {
  sqlite3_db_config(db, SQLITE_DBCONFIG_DEFENSIVE, 1, nullptr);
  sqlite3_db_config(db, SQLITE_DBCONFIG_TRUSTED_SCHEMA, 0, nullptr);
  // This switch governs the C interface; the SQL function load_extension is refused by name in
  // refusal.
  sqlite3_db_config(db, SQLITE_DBCONFIG_ENABLE_LOAD_EXTENSION, 0, nullptr);
}

std::optional<std::string> refusal(int action, const char* arg1, const char* arg2, bool compiling) {
  switch (action) {
    // arg1 is the file name, null when it is not a literal, which is refused too. While running,
    // an empty name passes; while compiling, ATTACH '' is refused.
    case SQLITE_ATTACH:
      // VACUUM rebuilds the database through an attached temporary copy with no file name.
      if (!compiling && arg1 && *arg1 == '\0') return std::nullopt;
      return std::string(compiling ? "ATTACH" : "VACUUM INTO") + " is not allowed";
    case SQLITE_DETACH:
      return std::string("DETACH is not allowed");
    case SQLITE_FUNCTION:
      // fts3_tokenizer hands out and takes raw code addresses; the engine words this refusal.
      if (arg2 && (lower(arg2) == "fts3_tokenizer" || lower(arg2) == "load_extension"))
        return "the function " + lower(arg2) + " is not allowed";
      return std::nullopt;
    case SQLITE_PRAGMA: {
      const std::string name = lower(arg1 ? arg1 : "");
      if (listed(kReaders, name) || (!arg2 && listed(kSettings, name))) return std::nullopt;
      if (listed(kSettings, name)) return "PRAGMA " + name + " may only be read";
      return "PRAGMA " + name + " is not allowed";
    }
    default:
      return std::nullopt;
  }
}

}  // namespace kelvara::sql
