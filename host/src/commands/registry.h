#pragma once

#include <string>
#include <string_view>

#include "shell/app_handle.h"
#include "shell/responder.h"

namespace kelvara::commands {

enum class CommandKind { Sync, Async };

// The registry of the application's own commands. Takes a call only when `name` equals
// one of the twenty names byte for byte and then answers it (a sync command before
// returning, an async one from a task); returns false for any other name.
bool invoke_handler(const std::string& name, const Json& payload, AppHandle& app, const Responder& responder);

// The command's kind, or nothing when the name is not registered.
const CommandKind* command_kind(std::string_view name);

}  // namespace kelvara::commands
