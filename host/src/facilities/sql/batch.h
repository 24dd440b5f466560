#pragma once

#include <string>

#include "facilities/sql/connection.h"
#include "facilities/sql/queries.h"
#include "platform/json.h"

namespace kelvara::sql {

// Runs `statements` ({query, values} objects, values bound by `rules`) in order as one
// unit: in a transaction of its own, or in a savepoint when the connection is inside the
// page's transaction, so either every statement takes effect or none does. A statement may
// not begin, end or mark a transaction itself. Each statement runs under `limit` (none when
// null) on its own; the rows of the whole answer are bounded by its answer size. Answers, as
// JSON text, one entry per statement: its rows when it returns columns, else
// [rowsAffected, lastInsertId]. Throws SqlError with the failing statement's text.
std::string run_batch(Connection& connection, const Json& statements, BindRules rules = BindRules::Page,
                      const StatementLimit* limit = nullptr);

// The same for a batch whose answers nobody reads: rows that statements return are ignored.
void run_batch_quietly(Connection& connection, const Json& statements, BindRules rules,
                       const StatementLimit* limit = nullptr);

// Checks the shape of a batch's `statements` in place; throws std::invalid_argument with the
// reason.
void check_batch_statements(const Json& statements);

}  // namespace kelvara::sql
