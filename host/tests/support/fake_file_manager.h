/*
 * Stands in for the desktop's file manager on the session bus, so a test can see which addresses
 * it was asked to show. A thread with its own GLib main context registers the object, takes the
 * bus name and runs the loop that receives calls. The constructor waits until the name is owned or
 * the attempt has failed; after that, on_call adds to a list guarded by the mutex, and calls()
 * waits on it.
 */
#pragma once

#include <gio/gio.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace kelvara::testing {

// Serves org.freedesktop.FileManager1.ShowItems on the session bus from a thread of its
// own and records the addresses of every call. `running()` is false without a bus.
class FakeFileManager {
 public:
  FakeFileManager() {
    thread_ = std::thread([this] { serve(); });
    std::unique_lock lock(mutex_);
    changed_.wait(lock, [&] { return state_ != State::Starting; });
  }
  ~FakeFileManager() {
    // There is a loop only if the object was registered. The name callbacks run inside that loop,
    // so once the constructor has returned it is already running and can be told to quit.
    if (loop_) g_main_loop_quit(loop_);
    thread_.join();
  }
  bool running() const { return state_ == State::Owned; }

  std::vector<std::vector<std::string>> calls(std::size_t count) {
    std::unique_lock lock(mutex_);
    // Waits up to 10 s for at least count calls, then returns what has arrived, which may be fewer
    // or more.
    changed_.wait_for(lock, std::chrono::seconds(10), [&] { return calls_.size() >= count; });
    return calls_;
  }

 private:
  enum class State { Starting, Owned, Failed };

  static void on_call(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                      GVariant* parameters, GDBusMethodInvocation* invocation, gpointer self_ptr) {
    auto* self = static_cast<FakeFileManager*>(self_ptr);
    if (std::string(method) == "ShowItems") {
      GVariantIter* iter = nullptr;
      const gchar* startup = nullptr;
      // The iterator is newly allocated and freed below, while &s borrows its string from the
      // parameters. The addresses are copied into std::string because they must outlive the
      // message.
      g_variant_get(parameters, "(as&s)", &iter, &startup);
      std::vector<std::string> uris;
      const gchar* uri = nullptr;
      while (g_variant_iter_loop(iter, "&s", &uri)) uris.emplace_back(uri);
      g_variant_iter_free(iter);
      std::lock_guard lock(self->mutex_);
      self->calls_.push_back(std::move(uris));
      self->changed_.notify_all();
    }
    // Sent for ShowFolders as well, which is answered but not recorded. A null value stands for an
    // empty reply, and it goes out after the addresses are stored, so a caller that has its reply
    // will find them in calls().
    g_dbus_method_invocation_return_value(invocation, nullptr);
  }

  void set_state(State s) {
    std::lock_guard lock(mutex_);
    state_ = s;
    changed_.notify_all();
  }

  void serve() {
    GMainContext* context = g_main_context_new();
    // GDBus delivers method calls and name callbacks to the context that is the thread's default
    // at registration, so this has to come before both.
    g_main_context_push_thread_default(context);
    GDBusConnection* bus = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr);
    GDBusNodeInfo* info = g_dbus_node_info_new_for_xml(
        "<node><interface name='org.freedesktop.FileManager1'>"
        "<method name='ShowItems'><arg type='as' direction='in'/><arg type='s' direction='in'/></method>"
        "<method name='ShowFolders'><arg type='as' direction='in'/><arg type='s' direction='in'/></method>"
        "</interface></node>",
        nullptr);
    static const GDBusInterfaceVTable vtable{on_call, nullptr, nullptr, {}};
    guint object = 0, owner = 0;
    if (bus)
      object = g_dbus_connection_register_object(bus, "/org/freedesktop/FileManager1", info->interfaces[0], &vtable,
                                                 this, nullptr, nullptr);
    // Without a bus or an object there is no loop to run, but the state must still leave Starting,
    // or the constructor would wait forever.
    if (!bus || !object) {
      set_state(State::Failed);
    } else {
      loop_ = g_main_loop_new(context, FALSE);
      owner = g_bus_own_name_on_connection(
          bus, "org.freedesktop.FileManager1", G_BUS_NAME_OWNER_FLAGS_NONE,
          [](GDBusConnection*, const gchar*, gpointer self) {
            static_cast<FakeFileManager*>(self)->set_state(State::Owned);
          },
          [](GDBusConnection*, const gchar*, gpointer self) {
            static_cast<FakeFileManager*>(self)->set_state(State::Failed);
          },
          this, nullptr);
      g_main_loop_run(loop_);
      // Released in the reverse order of setup: the name, then the object, then the loop.
      g_bus_unown_name(owner);
      g_dbus_connection_unregister_object(bus, object);
      g_main_loop_unref(loop_);
    }
    g_dbus_node_info_unref(info);
    if (bus) g_object_unref(bus);
    g_main_context_pop_thread_default(context);
    g_main_context_unref(context);
  }

  std::thread thread_;
  GMainLoop* loop_ = nullptr;
  std::mutex mutex_;
  std::condition_variable changed_;
  State state_ = State::Starting;
  std::vector<std::vector<std::string>> calls_;
};

}  // namespace kelvara::testing
