/*
 * Hands a heap copy of the task to GLib's default main context, whose destroy notifier deletes it
 * after the run.
 */
#include "webview/gobject_ptr.h"

namespace kelvara::webview {

void on_main_thread(std::function<void()> task) {
  using Task = std::function<void()>;
  g_main_context_invoke_full(
      nullptr, G_PRIORITY_DEFAULT,
      [](gpointer data) -> gboolean {
        (*static_cast<Task*>(data))();
        // Ends the source after one run; otherwise the task would repeat.
        return G_SOURCE_REMOVE;
      },
      new Task(std::move(task)), [](gpointer data) { delete static_cast<Task*>(data); });
}

}  // namespace kelvara::webview
