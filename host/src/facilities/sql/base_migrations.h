#pragma once

#include <vector>

#include "facilities/sql/migrations.h"

namespace kelvara::sql {

// The base database that the host migrates.
inline constexpr const char* kBaseDatabaseUrl = "sqlite:quorvel.db";

// The nine start-up migrations of the base database, in ascending version. Their SQL
// texts are fixed once released (their checksums are recorded): a change is a new version.
const std::vector<Migration>& base_migrations();

}  // namespace kelvara::sql
