#pragma once

#include <optional>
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

// Reads command `name`'s arguments from `payload` as the command does before its body runs,
// and runs nothing: an object of every argument by name, or the argument error's text.
// Nothing when the name is not registered.
std::optional<Outcome> read_arguments(std::string_view name, const Json& payload);

// The command's kind, or nothing when the name is not registered.
const CommandKind* command_kind(std::string_view name);

}  // namespace kelvara::commands
