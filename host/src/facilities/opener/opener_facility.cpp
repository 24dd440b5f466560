/*
 * Checks the arguments of the two opener commands on the calling thread and leaves the desktop
 * calls to a blocking task. Bad arguments and a missing opener are answered at once, and otherwise
 * the task answers when its call ends. The tasks capture copies and not `this`.
 */
#include "facilities/opener/opener_facility.h"

#include "facilities/opener/reveal.h"
#include "shell/opener_address.h"

namespace kelvara::opener {

bool OpenerFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  if (command == "open_url")
    open_url(args, responder);
  else if (command == "reveal_item_in_dir")
    reveal_item_in_dir(args, responder);
  else
    return false;
  return true;
}

void OpenerFacility::open_url(const Json& args, const Responder& responder) {
  const Json url = args.is_object() ? args.value("url", Json()) : Json();
  if (!url.is_string()) {
    responder.fail("missing or invalid `url`");
    return;
  }
  // `args` is an object here, since anything else left `url` null and has already been answered;
  // value() would throw on another type.
  const Json with = args.value("with", Json());
  if (!with.is_null()) {
    responder.fail("opening an address with a chosen program is not supported");
    return;
  }
  auto openable = permissions::opener_address(url.get_ref<const std::string&>());
  if (!openable) {
    responder.fail(openable.error());
    return;
  }
  // What gets opened is the address returned by opener_address, not the page's own text.
  std::string address = std::move(openable.value());
  auto opener = app_.opener;
  if (!opener) {
    responder.fail("no default handler is available to open " + address);
    return;
  }
  app_.tasks.spawn_blocking([opener, address = std::move(address), responder] {
    if (auto error = opener->open_url(address))
      responder.fail(*error);
    else
      responder.ok();
  });
}

void OpenerFacility::reveal_item_in_dir(const Json& args, const Responder& responder) {
  const Json paths = args.is_object() ? args.value("paths", Json()) : Json();
  std::vector<std::string> list;
  if (paths.is_array())
    for (const auto& p : paths) {
      // Stopping at the first non-string leaves `list` shorter than `paths`, so the size test
      // below refuses the whole call: ["/a", 1, "/b"] compares 1 with 3. An empty list passes here
      // and is refused by reveal_items.
      if (!p.is_string()) break;
      list.push_back(p.get<std::string>());
    }
  if (!paths.is_array() || list.size() != paths.size()) {
    responder.fail("missing or invalid `paths`: expected a list of paths");
    return;
  }
  auto opener = app_.opener;
  if (!opener) {
    responder.fail("no file manager is available");
    return;
  }
  app_.tasks.spawn_blocking([opener, list = std::move(list), responder] {
    if (auto error = reveal_items(list, *opener))
      responder.fail(*error);
    else
      responder.ok();
  });
}

}  // namespace kelvara::opener
