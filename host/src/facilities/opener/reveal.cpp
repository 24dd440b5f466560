/*
 * Shows files in the desktop's file manager, or opens their folders when that fails. reveal_items
 * first turns every path into an address, so one bad path stops the call before anything is shown.
 * It then asks the file manager over D-Bus and, if there is no reply, falls back to the folders.
 * The calls are synchronous and belong off the window's thread.
 */
#include "facilities/opener/reveal.h"

#include <gio/gio.h>

#include <algorithm>
#include <filesystem>
#include <memory>

#include "facilities/opener/gio_error.h"

namespace kelvara::opener {
namespace {

// Limits the wait for the ShowItems reply; when it runs out, the reply is null and the folder
// fallback begins.
constexpr int kFileManagerTimeoutMs = 5000;

// Percent-encodes where needed, so a space becomes %20. GLib allocates the result, which is copied
// and then released with g_free.
std::optional<std::string> to_uri(const std::string& path) {
  GError* error = nullptr;
  gchar* uri = g_filename_to_uri(path.c_str(), nullptr, &error);
  if (!uri) {
    if (error) g_error_free(error);
    return std::nullopt;
  }
  std::string out(uri);
  g_free(uri);
  return out;
}

bool show_in_file_manager(const std::vector<std::string>& uris, std::string& error) {
  GError* gerror = nullptr;
  std::unique_ptr<GDBusConnection, decltype(&g_object_unref)> bus(g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, &gerror),
                                                                  g_object_unref);
  if (!bus) {
    error = take_error_message(gerror);
    return false;
  }
  // The builder lives on the stack and g_variant_new consumes it. The call in turn takes over the
  // floating parameters, so only the reply needs releasing.
  GVariantBuilder items;
  g_variant_builder_init(&items, G_VARIANT_TYPE("as"));
  for (const auto& uri : uris) g_variant_builder_add(&items, "s", uri.c_str());
  GVariant* reply =
      g_dbus_connection_call_sync(bus.get(), "org.freedesktop.FileManager1", "/org/freedesktop/FileManager1",
                                  "org.freedesktop.FileManager1", "ShowItems", g_variant_new("(ass)", &items, ""),
                                  nullptr, G_DBUS_CALL_FLAGS_NONE, kFileManagerTimeoutMs, nullptr, &gerror);
  if (!reply) {
    error = take_error_message(gerror);
    return false;
  }
  g_variant_unref(reply);
  return true;
}

}  // namespace

std::optional<std::vector<std::string>> item_uris(const std::vector<std::string>& paths, std::string& error) {
  if (paths.empty()) {
    error = "no path to reveal";
    return std::nullopt;
  }
  std::vector<std::string> uris;
  for (const auto& path : paths) {
    std::error_code ec;
    if (!std::filesystem::path(path).is_absolute()) {
      error = "cannot reveal " + path + ": the path is not absolute";
      return std::nullopt;
    }
    // The error_code form does not throw: a path that cannot be examined counts as absent and gets
    // the same message.
    if (!std::filesystem::exists(path, ec)) {
      error = "cannot reveal " + path + ": no such file or folder";
      return std::nullopt;
    }
    auto uri = to_uri(path);
    if (!uri) {
      error = "cannot reveal " + path + ": the path cannot be written as an address";
      return std::nullopt;
    }
    uris.push_back(std::move(*uri));
  }
  return uris;
}

std::vector<std::string> containing_folder_uris(const std::vector<std::string>& paths) {
  std::vector<std::string> folders;
  for (const auto& path : paths) {
    std::filesystem::path p = std::filesystem::path(path).lexically_normal();
    // Without this step "/a/b/" would yield its own folder "/a/b" and not "/a". The root stays as
    // it is, because it has no folder above it.
    if (!p.has_filename() && p.has_parent_path() && p != p.root_path()) p = p.parent_path();  // "dir/" names dir
    auto uri = to_uri(p.parent_path().string());
    if (uri && std::find(folders.begin(), folders.end(), *uri) == folders.end()) folders.push_back(std::move(*uri));
  }
  return folders;
}

std::optional<std::string> reveal_items(const std::vector<std::string>& paths, UrlOpener& folders) {
  std::string error;
  auto uris = item_uris(paths, error);
  if (!uris) return error;
  // The file manager's error text is dropped here, since the fallback may still succeed. Only a
  // folder that fails to open is reported, and folders opened before it stay open.
  if (show_in_file_manager(*uris, error)) return std::nullopt;
  for (const auto& folder : containing_folder_uris(paths))
    if (auto failed = folders.open_url(folder)) return "cannot reveal the item: " + *failed;
  return std::nullopt;
}

}  // namespace kelvara::opener
