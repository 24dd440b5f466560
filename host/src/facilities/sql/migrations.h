#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "facilities/sql/connection.h"

namespace kelvara::sql {

// One schema step; there are no down steps.
struct Migration {
  std::int64_t version;
  std::string description;
  std::string sql;
};

// The checksum recorded for a migration's SQL text (SHA-256, hex).
std::string migration_checksum(const std::string& sql);

// Applies every migration of `list` (ascending versions) that the database has not
// recorded, each in its own transaction, after checking what is recorded: a version
// recorded as failed, unknown to the list or with another checksum is an error.
// Throws SqlError with the text that stops the load.
void apply_migrations(Connection& connection, const std::vector<Migration>& list);

// The table that records applied versions.
inline constexpr const char* kMigrationTable = "_host_migrations";

}  // namespace kelvara::sql
