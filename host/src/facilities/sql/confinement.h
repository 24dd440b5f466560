#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

namespace kelvara::sql {

// Keeps a connection's statements inside its own database file and its settings as the
// bridge set them: no ATTACH or DETACH (VACUUM INTO among them), only the PRAGMAs that
// read, no function that loads code or handles raw pointers. The defensive configuration
// guards the file's structure as well.
void confine(sqlite3* db);

// Why the bridge refuses an action the engine asks about (the authorizer's arguments), or
// nothing when it is allowed. `compiling` tells whether a statement is being compiled
// rather than run: only a running VACUUM attaches its own temporary copy.
std::optional<std::string> refusal(int action, const char* arg1, const char* arg2, bool compiling);

}  // namespace kelvara::sql
