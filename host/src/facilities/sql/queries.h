#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "facilities/sql/connection.h"
#include "platform/json.h"
#include "platform/json_writer.h"

namespace kelvara::sql {

// How JSON values become SQL values.
//  Page:  null NULL, text TEXT, every number REAL, anything else its JSON text.
//  Batch: like Page, but true/false as 1/0 and a list or an object refused.
enum class BindRules { Page, Batch };

// "$N" (also "?N", ":N", "@N") takes the N-th value; a plain "?" takes the value at its
// position. `value_numbers` is the statement's Connection::prepared_value_numbers(): each
// parameter is bound by its index. Throws SqlError.
void bind_values(sqlite3_stmt* stmt, const std::vector<std::size_t>& value_numbers, const Json& values,
                 BindRules rules);

struct Executed {
  std::int64_t rows_affected = 0;
  std::int64_t last_insert_id = 0;
};

// Steps a prepared, bound statement to its end, ignoring any rows. Throws SqlError.
Executed step_to_end(Connection& connection, sqlite3_stmt* stmt);
// Steps a prepared, bound statement to its end, writing its rows as an array of objects
// keyed by column name, in column order. Rows that take the answer, `answered_bytes` of it
// written before, beyond `max_bytes` fail the statement instead of filling the memory.
// Throws SqlError.
void write_rows(Connection& connection, sqlite3_stmt* stmt, JsonWriter& out, std::size_t max_bytes = kMaxAnswerBytes,
                std::size_t answered_bytes = 0);

// Runs one statement to its end, ignoring any rows, stopped early as `limit` says (none
// when null). Throws SqlError.
Executed execute(Connection& connection, const std::string& query, const Json& values, BindRules rules,
                 const StatementLimit* limit = nullptr);

// Runs one statement and answers its rows as objects keyed by column name, in column
// order. A result larger than the limit's answer size (kMaxAnswerBytes without a limit)
// fails instead of filling the memory.
Json select(Connection& connection, const std::string& query, const Json& values,
            const StatementLimit* limit = nullptr);
// The same rows as JSON text.
std::string select_json(Connection& connection, const std::string& query, const Json& values,
                        const StatementLimit* limit = nullptr);

}  // namespace kelvara::sql
