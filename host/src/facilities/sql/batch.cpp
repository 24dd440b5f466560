/*
 * Runs a list of SQL statements so that all of them take effect or none does. run_as_one opens a
 * transaction, or a savepoint inside one already open, and run_each then prepares, binds and steps
 * the statements in order. The two public runners differ only in whether a JSON answer is written.
 * An exception undoes the batch and travels on to the caller.
 */
#include "facilities/sql/batch.h"

#include <stdexcept>

#include "platform/json_writer.h"

namespace kelvara::sql {
namespace {

constexpr const char* kSavepoint = "kelvara_batch";

// One of a batch's statements, prepared; nullptr when its text holds none.
sqlite3_stmt* prepared(Connection& connection, const Json& statement) {
  sqlite3_stmt* stmt = connection.prepare(statement.at("query").get_ref<const std::string&>());
  // A COMMIT or ROLLBACK inside the batch would end the unit that run_as_one opened, and its own
  // closing statement would then fail or cover too little.
  if (connection.prepared_controls_transaction())
    throw SqlError("a batch's statements may not begin, end or mark a transaction");
  return stmt;
}

void write_executed(JsonWriter& out, const Executed& done) {
  out.put('[');
  out.number(done.rows_affected);
  out.put(',');
  out.number(done.last_insert_id);
  out.put(']');
}

// Runs each statement, answering into `out` when given (else rows are ignored).
void run_each(Connection& connection, const Json& statements, BindRules rules, const StatementLimit* limit,
              JsonWriter* out) {
  const std::size_t max_bytes = limit ? limit->answer_bytes : kMaxAnswerBytes;
  if (out) out->put('[');
  bool first = true;
  for (const auto& statement : statements) {
    if (out && !first) out->put(',');
    first = false;
    // Declared before preparing and inside the loop, so the limit spans one statement's preparing,
    // binding and stepping and ends with it.
    Connection::Limited limited(connection, limit);
    sqlite3_stmt* stmt = prepared(connection, statement);
    if (!stmt) {
      // A text with no statement, such as a lone comment, still gets an entry with 0 rows, so
      // answer n belongs to statement n.
      if (out) write_executed(*out, Executed{0, sqlite3_last_insert_rowid(connection.handle())});
      continue;
    }
    StatementUse use(stmt);
    bind_values(stmt, connection.prepared_value_numbers(), statement.at("values"), rules);
    // The column count decides the form of the answer: an INSERT with RETURNING answers with its
    // rows, a plain INSERT with a pair such as [1,17].
    if (out && sqlite3_column_count(stmt) > 0) {
      write_rows(connection, stmt, *out, max_bytes, out->size());
      continue;
    }
    const Executed done = step_to_end(connection, stmt);
    if (out) write_executed(*out, done);
  }
  if (out) out->put(']');
}

// Runs `statements` as one unit (see batch.h), answering into `out` when given.
void run_as_one(Connection& connection, const Json& statements, BindRules rules, const StatementLimit* limit,
                JsonWriter* out) {
  // SQLite refuses BEGIN inside a transaction, hence the savepoint. Releasing it commits nothing
  // yet: the outer transaction still decides.
  const bool nested = connection.in_transaction();
  // Immediate: the write lock is taken before the first read, as for the page's transactions.
  connection.exec(nested ? std::string("SAVEPOINT ") + kSavepoint : std::string("BEGIN IMMEDIATE"));
  try {
    run_each(connection, statements, rules, limit, out);
    // Kept inside the try block because a COMMIT that fails, for instance on a busy database, can
    // leave the transaction open, and the handler must then roll it back.
    connection.exec(nested ? std::string("RELEASE ") + kSavepoint : std::string("COMMIT"));
  } catch (...) {
    try {
      // ROLLBACK TO undoes the changes but keeps the savepoint, so RELEASE has to follow. The
      // outer transaction's earlier work survives.
      if (nested)
        connection.exec(std::string("ROLLBACK TO ") + kSavepoint + "; RELEASE " + kSavepoint);
      else if (connection.in_transaction())
        connection.exec("ROLLBACK");
    } catch (const SqlError&) {
      // the engine has rolled back on its own
    }
    // Rethrows the error that stopped the batch, not one from the rollback.
    throw;
  }
}

}  // namespace

std::string run_batch(Connection& connection, const Json& statements, BindRules rules, const StatementLimit* limit) {
  std::string text;
  JsonWriter out(text);
  run_as_one(connection, statements, rules, limit, &out);
  return text;
}

void run_batch_quietly(Connection& connection, const Json& statements, BindRules rules, const StatementLimit* limit) {
  run_as_one(connection, statements, rules, limit, nullptr);
}

// The runners do not call this themselves. Positions count from zero, so a fault in the second
// entry reads "statement 1: ". The elements of `values` are not examined.
void check_batch_statements(const Json& statements) {
  if (!statements.is_array()) throw std::invalid_argument("invalid type: expected a sequence of statements");
  std::size_t index = 0;
  for (const auto& statement : statements) {
    const std::string at = "statement " + std::to_string(index++) + ": ";
    if (!statement.is_object()) throw std::invalid_argument(at + "expected {query, values}");
    const auto query = statement.find("query");
    if (query == statement.end() || !query->is_string()) throw std::invalid_argument(at + "`query` must be a string");
    const auto values = statement.find("values");
    if (values == statement.end() || !values->is_array())
      throw std::invalid_argument(at + "`values` must be a sequence");
  }
}

}  // namespace kelvara::sql
