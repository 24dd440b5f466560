/*
 * Brings a database's schema up to a given list of steps and keeps the record of them in a table
 * inside that same database. apply_migrations reads the record once, compares it with the list,
 * and hands each unrecorded step to apply_one. Every comparison comes before the first step, so a
 * conflict stops the load with the schema as it was found.
 */
#include "facilities/sql/migrations.h"

#include <openssl/evp.h>

#include <chrono>
#include <map>

#include "facilities/sql/queries.h"

namespace kelvara::sql {
namespace {

struct Recorded {
  bool success;
  std::string checksum;
};

std::map<std::int64_t, Recorded> recorded_versions(Connection& connection) {
  std::map<std::int64_t, Recorded> out;
  Json rows =
      select(connection, std::string("SELECT version, success, checksum FROM ") + kMigrationTable + " ORDER BY version",
             Json::array());
  for (const auto& row : rows)
    out[row["version"].get<std::int64_t>()] =
        Recorded{row["success"].get<std::int64_t>() != 0, row["checksum"].get<std::string>()};
  return out;
}

std::string label(const Migration& m) { return std::to_string(m.version) + " (" + m.description + ")"; }

bool is_recorded(Connection& connection, std::int64_t version) {
  return !select(connection, std::string("SELECT 1 FROM ") + kMigrationTable + " WHERE version = $1",
                 Json::array({version}))
              .empty();
}

// Applies `m` unless another process recorded it meanwhile: the write lock is taken
// before the check, so two starts on one file never apply a version twice.
void apply_one(Connection& connection, const Migration& m) {
  const auto started = std::chrono::steady_clock::now();
  connection.exec("BEGIN IMMEDIATE");
  try {
    if (is_recorded(connection, m.version)) {
      // Nothing was written on this path; the commit just ends the transaction and releases the
      // write lock.
      connection.exec("COMMIT");
      return;
    }
    // The step and its row share one transaction, so a failure in either leaves neither. The
    // step's SQL must therefore not begin or end a transaction itself.
    connection.exec(m.sql);
    // The -1 stands in for the run time, which is known only after the commit.
    execute(connection,
            std::string("INSERT INTO ") + kMigrationTable +
                " (version, description, success, checksum, execution_time) VALUES ($1, $2, 1, $3, -1)",
            Json::array({m.version, m.description, migration_checksum(m.sql)}), BindRules::Batch);
    connection.exec("COMMIT");
  } catch (const SqlError& e) {
    // SQLite ends the transaction by itself on some errors. A ROLLBACK would then fail too and
    // hide the first error.
    if (connection.in_transaction()) connection.exec("ROLLBACK");
    throw SqlError("migration " + label(m) + " failed: " + e.what());
  }
  const auto nanos =
      std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - started).count();
  // Runs after the commit, so the time includes it. If this update fails, the step stays applied
  // with -1 and the next load skips it.
  execute(connection, std::string("UPDATE ") + kMigrationTable + " SET execution_time = $1 WHERE version = $2",
          Json::array({nanos, m.version}), BindRules::Batch);
}

}  // namespace

std::string migration_checksum(const std::string& sql) {
  unsigned char digest[EVP_MAX_MD_SIZE];
  unsigned int length = 0;
  EVP_Digest(sql.data(), sql.size(), digest, &length, EVP_sha256(), nullptr);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string hex;
  // High half first: the byte 0xaf becomes "af", so 32 bytes give 64 characters.
  for (unsigned int i = 0; i < length; ++i) {
    hex += kHex[digest[i] >> 4];
    hex += kHex[digest[i] & 15];
  }
  return hex;
}

void apply_migrations(Connection& connection, const std::vector<Migration>& list) {
  connection.exec(std::string("CREATE TABLE IF NOT EXISTS ") + kMigrationTable +
                  " (version INTEGER PRIMARY KEY, description TEXT NOT NULL,"
                  " installed_on TEXT NOT NULL DEFAULT (strftime('%Y-%m-%dT%H:%M:%fZ', 'now')),"
                  " success INTEGER NOT NULL, checksum TEXT NOT NULL, execution_time INTEGER NOT NULL)");
  const auto recorded = recorded_versions(connection);
  for (const auto& [version, entry] : recorded)
    if (!entry.success)
      throw SqlError("migration " + std::to_string(version) + " is recorded as failed; the database needs repair");
  // The map sorts by version, so steps run in ascending order even if the list is not sorted; of
  // two entries with one version, the later wins.
  std::map<std::int64_t, const Migration*> known;
  for (const auto& m : list) known[m.version] = &m;
  for (const auto& [version, entry] : recorded) {
    auto it = known.find(version);
    if (it == known.end())
      throw SqlError("migration " + std::to_string(version) +
                     " was applied to this database but is unknown to this version of the application");
    if (entry.checksum != migration_checksum(it->second->sql))
      throw SqlError("migration " + label(*it->second) + " was applied with a different SQL text (checksum mismatch)");
  }
  // `recorded` may be out of date by now if another process is migrating too, which is why
  // apply_one looks again under the lock.
  for (const auto& [version, m] : known)
    if (!recorded.contains(version)) apply_one(connection, *m);
}

}  // namespace kelvara::sql
