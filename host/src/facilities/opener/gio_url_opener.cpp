/*
 * Launches the default handler for an address through GIO; no value means success, otherwise the
 * text combines the address with GLib's message.
 */
#include "facilities/opener/gio_url_opener.h"

#include <gio/gio.h>

#include "facilities/opener/gio_error.h"

namespace kelvara::opener {

std::optional<std::string> GioUrlOpener::open_url(const std::string& url) {
  GError* error = nullptr;
  if (g_app_info_launch_default_for_uri(url.c_str(), nullptr, &error)) return std::nullopt;
  return "cannot open " + url + ": " + take_error_message(error);
}

}  // namespace kelvara::opener
