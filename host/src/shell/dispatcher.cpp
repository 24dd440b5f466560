/*
 * Routes a call by its name: those beginning with "plugin:" go to a facility after a permission
 * check, the others to the command handlers. A name that nobody takes is answered with a failure.
 */
#include "shell/dispatcher.h"

#include "commands/registry.h"
#include "shell/permissions.h"

namespace kelvara {

void Dispatcher::dispatch(const Call& call) {
  if (call.name.starts_with("plugin:")) {
    dispatch_facility(call);
    return;
  }
  if (!commands::invoke_handler(call.name, call.args, app_, call.responder))
    call.responder.fail("Command " + call.name + " not found");
}

void Dispatcher::dispatch_facility(const Call& call) {
  if (call.window != permissions::kGrantedWindow || !permissions::is_allowed(call.name)) {
    call.responder.fail(permissions::refusal(call.name));
    return;
  }
  const auto bar = call.name.find('|');
  // 7 is the length of "plugin:". In "plugin:app|version" the bar is at 10, so 3 characters give
  // "app" and the rest "version".
  const std::string plugin = call.name.substr(7, bar - 7);
  const std::string command = call.name.substr(bar + 1);
  Facility* facility = facilities_.find(plugin);
  if (!facility || !facility->handle(command, call.args, call.responder))
    call.responder.fail(call.name + " is not supported on this platform");
}

}  // namespace kelvara
