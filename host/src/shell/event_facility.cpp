/*
 * Answers the page's calls that register, remove and fire event listeners, and the call that
 * closes a resource by id. Arguments are checked before the event hub or the resource table is
 * touched, and a bad one is answered at once with an error text. A handler returns true once it
 * has answered, even with a failure, and false only for a command it does not know, which leaves
 * the answer to the caller.
 */
#include "shell/event_facility.h"

#include <cstdint>
#include <optional>

namespace kelvara {
namespace {

// The result points into `args` and lives no longer than it. Arguments that are not an object
// count as having no keys.
const Json* field(const Json& args, const char* key) {
  if (!args.is_object()) return nullptr;
  auto it = args.find(key);
  return it == args.end() ? nullptr : &*it;
}

// A listener or resource id: a whole number that fits the 32 bits ids have.
std::optional<std::uint32_t> id_field(const Json& args, const char* key) {
  const Json* value = field(args, key);
  // The range is checked on the 64-bit value, before narrowing: 4294967296 would otherwise turn
  // into id 0.
  if (!value || !value->is_number_unsigned() || value->get<std::uint64_t>() > UINT32_MAX) return std::nullopt;
  return value->get<std::uint32_t>();
}

// On false the call has already been answered, so the caller must return without answering again.
bool read_event_name(const Json& args, const Responder& responder, std::string& out) {
  const Json* event = field(args, "event");
  if (!event || !event->is_string()) {
    responder.fail("missing or invalid `event`");
    return false;
  }
  out = event->get<std::string>();
  if (!EventHub::valid_name(out)) {
    responder.fail("Event name must include only alphanumeric characters, `-`, `/`, `:` and `_`.");
    return false;
  }
  return true;
}

}  // namespace

bool EventFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  std::string event;
  if (command == "listen") {
    if (!read_event_name(args, responder, event)) return true;
    const Json* handler = field(args, "handler");
    if (!handler || !handler->is_number_unsigned()) {
      responder.fail("missing or invalid `handler`");
      return true;
    }
    responder.ok(app_.events.listen(event, handler->get<std::uint64_t>()));
    return true;
  }
  if (command == "unlisten") {
    if (!read_event_name(args, responder, event)) return true;
    const auto id = id_field(args, "eventId");
    if (!id) {
      responder.fail("missing or invalid `eventId`");
      return true;
    }
    app_.events.unlisten(event, *id);
    responder.ok();
    return true;
  }
  if (command == "emit" || command == "emit_to") {
    if (!read_event_name(args, responder, event)) return true;
    const Json* payload = field(args, "payload");
    // A missing payload reaches the listeners as JSON null.
    app_.events.emit(event, payload ? *payload : Json());
    responder.ok();
    return true;
  }
  return false;
}

bool ResourcesFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  if (command != "close") return false;
  const Json* rid = field(args, "rid");
  if (!rid || !rid->is_number_unsigned()) {
    responder.fail("missing or invalid `rid`");
    return true;
  }
  // A number such as 4294967296 passes the check above but yields no id, so it gets the same
  // answer as an id that close() turns down.
  const auto id = id_field(args, "rid");
  if (!id || !app_.resources.close(*id))
    responder.fail("resource id " + rid->dump() + " is invalid");
  else
    responder.ok();
  return true;
}

}  // namespace kelvara
