/*
 * Answers the "open" command by checking the options, building a folder request and passing it to
 * the window's chooser. A refused request is still a handled one: false is returned only for other
 * command names, and each refusal answers before returning true.
 */
#include "facilities/dialog/dialog_facility.h"

namespace kelvara::dialog {
namespace {

// Reads an optional text option; false when it is present with another type.
bool optional_text(const Json& options, const char* key, std::optional<std::string>& out) {
  auto it = options.find(key);
  if (it == options.end() || it->is_null()) return true;
  if (!it->is_string()) return false;
  out = it->get<std::string>();
  return true;
}

}  // namespace

bool DialogFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  if (command != "open") return false;
  const Json options = args.is_object() ? args.value("options", Json::object()) : Json::object();
  if (!options.is_object()) {
    responder.fail("invalid `options`: expected an object");
    return true;
  }
  // A missing `directory` counts as false and is refused, while a missing `multiple` is accepted:
  // {} fails and {"directory": true} passes.
  if (options.value("directory", Json(false)) != Json(true) || options.value("multiple", Json(false)) == Json(true)) {
    responder.fail("only a single-folder chooser is available: set `directory` to true and `multiple` to false");
    return true;
  }
  FolderRequest request;
  if (!optional_text(options, "title", request.title) || !optional_text(options, "defaultPath", request.default_path)) {
    responder.fail("invalid `options`: `title` and `defaultPath` must be texts");
    return true;
  }
  auto chooser = app_.folder_chooser;
  if (!chooser) {
    responder.fail("no window is available to show a folder chooser");
    return true;
  }
  // The callback holds its own copy of the responder, because it may run after handle has
  // returned.
  chooser->choose_folder(request, [responder](std::optional<std::string> folder) {
    if (folder)
      responder.ok(*folder);
    else
      responder.ok(nullptr);
  });
  return true;
}

}  // namespace kelvara::dialog
