#pragma once

#include <glib.h>

#include <string>

namespace kelvara::opener {

// The message of a GLib error, freeing it.
inline std::string take_error_message(GError* error) {
  if (!error) return "unknown error";
  std::string message = error->message ? error->message : "unknown error";
  g_error_free(error);
  return message;
}

}  // namespace kelvara::opener
