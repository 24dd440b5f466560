/*
 * Answers the page's path calls: text operations go to path_functions, and numbered base
 * directories are looked up through GLib or the application's own paths. FacilityArgs reads the
 * arguments and answers the call itself when one is bad, so the handler then only returns true. A
 * path given with a base directory is normalized and checked before it is joined to it.
 */
#include "shell/path_facility.h"

#include <glib.h>

#include "build_settings.h"
#include "shell/facility_args.h"
#include "shell/path_functions.h"

namespace kelvara {
namespace {

// GLib returns null when the user has no such folder configured; its string stays GLib's and is
// copied into the path.
std::optional<std::filesystem::path> special(GUserDirectory which) {
  const char* dir = g_get_user_special_dir(which);
  if (!dir) return std::nullopt;
  return std::filesystem::path(dir);
}

std::string current_directory() {
  std::error_code ec;
  // The error_code overload does not throw when the directory cannot be read, for example because
  // it was deleted. The "/" fallback still gives resolve() an absolute starting point.
  auto cwd = std::filesystem::current_path(ec);
  return ec ? std::string("/") : cwd.string();
}

// Answers `value`, or `error` when there is none.
void answer(const Responder& responder, const std::optional<std::string>& value, const char* error) {
  if (value)
    responder.ok(*value);
  else
    responder.fail(error);
}

}  // namespace

std::optional<std::filesystem::path> PathFacility::base_directory(std::uint64_t directory) const {
  namespace fs = std::filesystem;
  fs::path data = g_get_user_data_dir();
  fs::path cache = g_get_user_cache_dir();
  switch (directory) {
    case 1:
      return special(G_USER_DIRECTORY_MUSIC);
    case 2:
      return cache;
    case 3:
      return fs::path(g_get_user_config_dir());
    // Two numbers share a folder here, as 14 and 15 do below, and 11 and 19.
    case 4:
    case 5:
      return data;
    case 6:
      return special(G_USER_DIRECTORY_DOCUMENTS);
    case 7:
      return special(G_USER_DIRECTORY_DOWNLOAD);
    case 8:
      return special(G_USER_DIRECTORY_PICTURES);
    case 9:
      return special(G_USER_DIRECTORY_PUBLIC_SHARE);
    case 10:
      return special(G_USER_DIRECTORY_VIDEOS);
    case 11:
      return paths_.executable.parent_path();
    case 12:
      return fs::path(g_get_tmp_dir());
    case 13:
      return paths_.config_dir;
    case 14:
    case 15:
      return paths_.data_dir;
    case 16:
      return cache / build::kIdentifier;
    case 17:
      return paths_.data_dir / "logs";
    case 18:
      return special(G_USER_DIRECTORY_DESKTOP);
    case 19:
      return paths_.executable.parent_path();
    case 20:
      return data / "fonts";
    case 21:
      return fs::path(g_get_home_dir());
    case 22:
      return fs::path(g_get_user_runtime_dir());
    case 23:
      return special(G_USER_DIRECTORY_TEMPLATES);
    default:
      return std::nullopt;
  }
}

Outcome PathFacility::resolve_directory(std::uint64_t directory, const Json* path) const {
  namespace pf = path_functions;
  auto base = base_directory(directory);
  // An unknown number and a user folder that is not configured both end here.
  if (!base) return Outcome::error("unknown or unavailable base directory");
  if (!path) return Outcome::ok(base->string());
  if (!path->is_string()) return Outcome::error("missing or invalid `path`");
  // The path stays inside the base directory.
  const std::string relative = pf::normalize(path->get<std::string>());
  if (pf::is_absolute(relative) || relative == ".." || relative.starts_with("../"))
    return Outcome::error("path must be relative and stay inside the base directory");
  return Outcome::ok(pf::join({base->string(), relative}));
}

bool PathFacility::handle(const std::string& command, const Json& args, const Responder& responder) {
  namespace pf = path_functions;
  FacilityArgs a(args, responder);
  if (command == "join" || command == "resolve") {
    auto segments = a.texts("paths");
    if (!segments) return true;
    responder.ok(command == "join" ? pf::join(*segments) : pf::resolve(*segments, current_directory()));
    return true;
  }
  if (command == "resolve_directory") {
    // A missing or invalid number has been answered by id(). An absent or null `path` arrives as
    // nullptr and asks for the base directory alone.
    if (auto directory = a.id("directory")) responder.answer(resolve_directory(*directory, a.find("path")));
    return true;
  }
  // Unknown commands must leave before text() runs: it would answer for a missing `path`, and the
  // caller would then answer the same call a second time.
  if (command != "basename" && command != "dirname" && command != "extname" && command != "is_absolute" &&
      command != "normalize")
    return false;
  auto path = a.text("path");
  if (!path) return true;
  if (command == "basename") {
    const Json* ext = a.find("ext");
    // `ext` is optional, so a value that is not a string is ignored instead of failing the call.
    std::string suffix = ext && ext->is_string() ? ext->get<std::string>() : "";
    answer(responder, pf::basename(*path, suffix), "path has no file name");
  } else if (command == "dirname") {
    answer(responder, pf::dirname(*path), "path has no parent folder");
  } else if (command == "extname") {
    answer(responder, pf::extname(*path), "path has no extension");
  } else if (command == "is_absolute") {
    responder.ok(pf::is_absolute(*path));
  } else {
    responder.ok(pf::normalize(*path));
  }
  return true;
}

}  // namespace kelvara
