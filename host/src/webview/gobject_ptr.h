#pragma once

#include <glib-object.h>

#include <functional>
#include <memory>

namespace kelvara::webview {

struct GObjectUnref {
  void operator()(gpointer object) const {
    if (object) g_object_unref(object);
  }
};
// Owns one reference of a GObject.
template <class T>
using GObjectPtr = std::unique_ptr<T, GObjectUnref>;

// Runs `task` on the main thread: at once when called there, else from the main loop.
void on_main_thread(std::function<void()> task);

}  // namespace kelvara::webview
