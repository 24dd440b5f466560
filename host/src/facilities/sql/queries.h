#pragma once

#include <cstdint>
#include <string>

#include "facilities/sql/connection.h"
#include "platform/json.h"

namespace kelvara::sql {

// How JSON values become SQL values.
//  Page:  null NULL, text TEXT, every number REAL, anything else its JSON text.
//  Batch: like Page, but true/false as 1/0 and a list or an object refused.
enum class BindRules { Page, Batch };

// "$N" (also "?N", ":N", "@N") takes the N-th value; a plain "?" takes the value at its
// position. Throws SqlError.
void bind_values(sqlite3_stmt* stmt, const Json& values, BindRules rules);

struct Executed {
  std::int64_t rows_affected = 0;
  std::int64_t last_insert_id = 0;
};

// Runs one statement to its end, ignoring any rows, stopped early as `limit` says (none
// when null). Throws SqlError.
Executed execute(Connection& connection, const std::string& query, const Json& values, BindRules rules,
                 const StatementLimit* limit = nullptr);

// Runs one statement and answers its rows as objects keyed by column name. A result larger
// than the limit's answer size (kMaxAnswerBytes without a limit) fails instead of filling
// the memory.
Json select(Connection& connection, const std::string& query, const Json& values,
            const StatementLimit* limit = nullptr);

}  // namespace kelvara::sql
