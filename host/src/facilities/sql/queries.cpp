/*
 * Runs SQL statements with JSON values as parameters and turns their rows into JSON. execute and
 * select_json follow the same path: put the limit in force, prepare, bind the values, then step to
 * the end; they differ in whether rows are dropped or written out. Rows are written straight into
 * the answer text while the statement is stepped, with a running size that stops an oversized
 * answer. select parses that text again, so it costs more than select_json.
 */
#include "facilities/sql/queries.h"

#include <vector>

#include "platform/json_writer.h"

namespace kelvara::sql {
namespace {

int bind_one(sqlite3_stmt* stmt, int parameter, const Json& value, BindRules rules) {
  switch (value.type()) {
    case Json::value_t::null:
      return sqlite3_bind_null(stmt, parameter);
    case Json::value_t::string: {
      const auto& text = value.get_ref<const std::string&>();
      // SQLITE_STATIC makes SQLite read the JSON string in place, without a copy. `values` must
      // stay alive and unchanged until the statement has been stepped to its end.
      return sqlite3_bind_text64(stmt, parameter, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8);
    }
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
    case Json::value_t::number_float:
      // Integers go in as REAL as well: 3 is bound as 3.0, and a column with INTEGER affinity
      // stores it as 3 again. Whole numbers beyond 2^53 can lose their last digits.
      return sqlite3_bind_double(stmt, parameter, value.get<double>());
    case Json::value_t::boolean:
      // Under Page rules a boolean falls through to its JSON text, so true is bound as the text
      // "true".
      if (rules == BindRules::Batch) return sqlite3_bind_int(stmt, parameter, value.get<bool>() ? 1 : 0);
      [[fallthrough]];
    default: {
      std::string text = value.dump();
      // `text` ends with this block, so SQLite has to take its own copy, unlike the string case
      // above.
      return sqlite3_bind_text64(stmt, parameter, text.data(), text.size(), SQLITE_TRANSIENT, SQLITE_UTF8);
    }
  }
}

std::string too_large_text(std::size_t max_bytes) {
  // Whole MiB, rounded down: 512 << 20 reads "512 MiB", while 1500 reads "1500 bytes".
  const std::string size = max_bytes >= (std::size_t{1} << 20) ? std::to_string(max_bytes >> 20) + " MiB"
                                                               : std::to_string(max_bytes) + " bytes";
  return "the result is too large: more than " + size + "; select fewer rows or columns";
}

}  // namespace

void bind_values(sqlite3_stmt* stmt, const std::vector<std::size_t>& value_numbers, const Json& values,
                 BindRules rules) {
  // Looks at the whole list before anything is bound, so even a value that no parameter uses is
  // refused.
  if (rules == BindRules::Batch)
    for (const auto& v : values)
      if (v.is_array() || v.is_object()) throw SqlError("Unsupported SQL value");
  const int count = sqlite3_bind_parameter_count(stmt);
  if (value_numbers.size() != static_cast<std::size_t>(count))
    throw SqlError("the statement's parameters do not match its compiled form");
  for (int p = 1; p <= count; ++p) {
    // SQLite counts parameters from 1, the vector from 0. For "$2, $1" the numbers are {2, 1}, so
    // parameter 1 takes values[1] and parameter 2 takes values[0].
    const std::size_t n = value_numbers[static_cast<std::size_t>(p - 1)];
    if (n == 0 || n > values.size()) continue;  // left NULL
    if (bind_one(stmt, p, values[n - 1], rules) != SQLITE_OK)
      throw SqlError(
          database_error(sqlite3_extended_errcode(sqlite3_db_handle(stmt)), sqlite3_errmsg(sqlite3_db_handle(stmt))));
  }
}

Executed step_to_end(Connection& connection, sqlite3_stmt* stmt) {
  sqlite3* db = connection.handle();
  Executed result;
  const auto before = sqlite3_total_changes64(db);
  int rc;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
  }
  if (rc != SQLITE_DONE) connection.fail();
  // A statement that changed nothing (a select, DDL) reports 0, not an earlier count.
  if (sqlite3_total_changes64(db) != before) result.rows_affected = sqlite3_changes64(db);
  // SQLite keeps this per connection, so a statement that inserts nothing reports the row id of an
  // earlier insert.
  result.last_insert_id = sqlite3_last_insert_rowid(db);
  return result;
}

void write_rows(Connection& connection, sqlite3_stmt* stmt, JsonWriter& out, std::size_t max_bytes,
                std::size_t answered_bytes) {
  const int columns = sqlite3_column_count(stmt);
  std::vector<std::string> keys;  // each column's name as a JSON key, with its colon
  keys.reserve(columns);
  for (int c = 0; c < columns; ++c) {
    const char* name = sqlite3_column_name(stmt, c);
    std::string key;
    JsonWriter(key).key(name ? name : "");
    keys.push_back(std::move(key));
  }
  constexpr std::size_t kValueBytes = 16;
  // An estimate, not the exact length: an integer under the key "id": counts 5 + 16 = 21 bytes,
  // and a text adds its own length. Characters added by escaping are not counted.
  std::size_t answer_bytes = answered_bytes;
  out.put('[');
  int rc;
  bool first = true;
  while ((rc = sqlite3_step(stmt)) == SQLITE_ROW) {
    if (!first) out.put(',');
    out.put('{');
    first = false;
    for (int c = 0; c < columns; ++c) {
      if (c > 0) out.put(',');
      out.raw(keys[c]);
      answer_bytes += keys[c].size() + kValueBytes;
      switch (sqlite3_column_type(stmt, c)) {
        case SQLITE_INTEGER:
          out.number(static_cast<std::int64_t>(sqlite3_column_int64(stmt, c)));
          break;
        case SQLITE_FLOAT:
          out.number(sqlite3_column_double(stmt, c));
          break;
        case SQLITE_TEXT: {
          const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, c));
          // Has to follow sqlite3_column_text, which may convert the text and so change its length
          // in bytes.
          const auto size = static_cast<std::size_t>(sqlite3_column_bytes(stmt, c));
          answer_bytes += size;
          out.string(std::string_view(text, size));
          break;
        }
        case SQLITE_NULL:
          out.null();
          break;
        default:
          throw SqlError("unsupported datatype: BLOB");
      }
    }
    // Checked once per row, so the text can pass the limit by one row. After a throw `out` holds
    // an unfinished array that the caller must discard.
    if (answer_bytes > max_bytes) throw SqlError(too_large_text(max_bytes));
    out.put('}');
  }
  if (rc != SQLITE_DONE) connection.fail();
  out.put(']');
}

Executed execute(Connection& connection, const std::string& query, const Json& values, BindRules rules,
                 const StatementLimit* limit) {
  // Declared before the statement's use and so destroyed after it: the limit covers preparing as
  // well as stepping.
  Connection::Limited limited(connection, limit);
  sqlite3_stmt* stmt = connection.prepare(query);
  if (!stmt) return Executed{0, sqlite3_last_insert_rowid(connection.handle())};
  StatementUse use(stmt);
  bind_values(stmt, connection.prepared_value_numbers(), values, rules);
  return step_to_end(connection, stmt);
}

std::string select_json(Connection& connection, const std::string& query, const Json& values,
                        const StatementLimit* limit) {
  Connection::Limited limited(connection, limit);
  std::string text;
  // The writer appends to `text`, which must outlive it.
  JsonWriter out(text);
  sqlite3_stmt* stmt = connection.prepare(query);
  if (!stmt) {
    out.raw("[]");
    return text;
  }
  StatementUse use(stmt);
  bind_values(stmt, connection.prepared_value_numbers(), values, BindRules::Page);
  write_rows(connection, stmt, out, limit ? limit->answer_bytes : kMaxAnswerBytes);
  return text;
}

Json select(Connection& connection, const std::string& query, const Json& values, const StatementLimit* limit) {
  return Json::parse(select_json(connection, query, values, limit));
}

}  // namespace kelvara::sql
