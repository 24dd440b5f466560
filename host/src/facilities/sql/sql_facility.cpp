/*
 * Maps the page's database commands to calls on the application's bridge. handle returns false for
 * a command it does not know and true for one it took, in which case the outcome, including a bad
 * argument, goes through the responder. Statements are passed to the bridge directly, while load
 * and close are spawned as tasks.
 */
#include "facilities/sql/sql_facility.h"

#include "commands/args.h"
#include "facilities/sql/batch.h"
#include "facilities/sql/bridge.h"

namespace kelvara::sql {
namespace {

// The optional `db` of close: absent or null closes every database.
std::optional<std::string> optional_db(const Json& args) {
  if (!args.is_object()) return std::nullopt;
  auto it = args.find("db");
  if (it == args.end() || it->is_null()) return std::nullopt;
  return commands::ArgReader("close", args).text("db");
}

}  // namespace

bool SqlFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  if (command != "load" && command != "execute" && command != "select" && command != "batch" && command != "close")
    return false;
  // This copy, captured by the tasks below, keeps the bridge alive until they finish, even if the
  // application lets go of it.
  std::shared_ptr<Bridge> bridge = app_.sql;
  if (!bridge) {
    responder.fail("the database bridge is not running");
    return true;
  }
  try {
    commands::ArgReader reader(command, args);
    if (command == "execute" || command == "select") {
      auto db = reader.text("db");
      auto query = reader.text("query");
      auto values = reader.list("values");
      if (command == "execute")
        bridge->execute(db, std::move(query), std::move(values), responder);
      else
        bridge->select(db, std::move(query), std::move(values), responder);
    } else if (command == "batch") {
      auto db = reader.text("db");
      const Json& statements = reader.list("statements");
      // The statements are checked before the batch reaches the bridge. Rethrowing as ArgError
      // lets the outer handler answer it like any other bad argument.
      try {
        check_batch_statements(statements);
      } catch (const std::invalid_argument& e) {
        throw commands::ArgError("invalid args `statements` for command `batch`: " + std::string(e.what()));
      }
      bridge->batch(db, statements, responder);
    } else if (command == "load") {
      auto db = reader.text("db");
      // Captured by value, since the task can outlive this call and its locals.
      app_.tasks.spawn([bridge, db, responder] { responder.answer(bridge->load(db)); });
    } else {
      auto db = optional_db(args);
      app_.tasks.spawn([bridge, db, responder] { responder.answer(bridge->close(db)); });
    }
  } catch (const commands::ArgError& e) {
    responder.fail(e.what());
  }
  return true;
}

}  // namespace kelvara::sql
