// The start-up benchmark's baseline: a bare GTK 3 + WebKitGTK window of the same size that
// serves the files of one folder from memory on a custom scheme and loads its index.html,
// painting the way the application's window does (without compositing when there is no GPU).
// Its message handler "bare" answers every message at once with the text "null": the
// engine's own round trip from the page to the UI process and back, the floor of ours.
//   bench-startup-bare-window [--automation] FOLDER
#include <gtk/gtk.h>
#include <webkit2/webkit2.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "webview/paint_policy.h"

namespace {

// Filled once by main() and left unchanged afterwards, because serve() hands out the stored bytes
// without copying them.
std::map<std::string, std::string> files;  // "/path" -> contents, read before the window opens
// Null until main() creates the view; kept here so that automation_view() can reach it.
WebKitWebView* view = nullptr;

// Goes by the extension alone, and case counts: `/app.js` gives text/javascript, `/APP.JS` the
// fallback.
const char* mime_of(const std::string& path) {
  const std::string ext = std::filesystem::path(path).extension().string();
  if (ext == ".html") return "text/html";
  if (ext == ".js") return "text/javascript";
  if (ext == ".css") return "text/css";
  if (ext == ".png") return "image/png";
  if (ext == ".webp") return "image/webp";
  return "application/octet-stream";
}

void serve(WebKitURISchemeRequest* request, gpointer) {
  std::string path = webkit_uri_scheme_request_get_path(request);
  if (path.empty() || path == "/") path = "/index.html";
  // The path has to equal a key exactly. Nothing is read from disk here, so a file added after the
  // start is not found.
  const auto found = files.find(path);
  if (found == files.end()) {
    GError* error = g_error_new_literal(G_IO_ERROR, G_IO_ERROR_NOT_FOUND, "not found");
    webkit_uri_scheme_request_finish_error(request, error);
    return g_error_free(error);
  }
  // The bytes point straight into `files`; changing or removing the entry would pull the memory
  // from under a stream that is still being read.
  GBytes* bytes = g_bytes_new_static(found->second.data(), found->second.size());
  GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
  WebKitURISchemeResponse* response = webkit_uri_scheme_response_new(stream, found->second.size());
  webkit_uri_scheme_response_set_content_type(response, mime_of(path));
  SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
  soup_message_headers_append(headers, "Content-Type", mime_of(path));
  // The response takes over `headers`, which is why it is missing from the unrefs below. The
  // stream keeps its own hold on the bytes and the response on the stream, so this function can
  // drop its references.
  webkit_uri_scheme_response_set_http_headers(response, headers);
  webkit_uri_scheme_request_finish_with_response(request, response);
  g_object_unref(response);
  g_object_unref(stream);
  g_bytes_unref(bytes);
}

// The answer is created in the message's own script context. Returning TRUE tells WebKit that the
// reply is dealt with here.
gboolean answer_at_once(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply, gpointer) {
  JSCValue* answer = jsc_value_new_string(jsc_value_get_context(message), "null");
  webkit_script_message_reply_return_value(reply, answer);
  g_object_unref(answer);
  return TRUE;
}

// Gives the automation session the view that is already open instead of a new one. That view has
// to be created as controlled by automation, which main() does when the option is given.
WebKitWebView* automation_view(WebKitAutomationSession*, gpointer) { return view; }

void on_automation_started(WebKitWebContext*, WebKitAutomationSession* session, gpointer) {
  WebKitApplicationInfo* info = webkit_application_info_new();
  webkit_application_info_set_name(info, "bare-window");
  webkit_automation_session_set_application_info(session, info);
  webkit_application_info_unref(info);
  g_signal_connect(session, "create-web-view", G_CALLBACK(automation_view), nullptr);
}

}  // namespace

int main(int argc, char** argv) {
  bool automation = false;
  std::filesystem::path root;
  for (int i = 1; i < argc; ++i) {
    if (std::string(argv[i]) == "--automation")
      automation = true;
    else
      root = argv[i];
  }
  if (root.empty()) return 2;
  for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
    if (!entry.is_regular_file()) continue;
    std::ifstream in(entry.path(), std::ios::binary);
    // A new stream for each file: an empty file sets the fail bit on insertion, and a shared
    // stream would then drop the contents of the files after it.
    std::ostringstream contents;
    contents << in.rdbuf();
    // Keys have the form of a request path: with the root `dist`, the file `dist/assets/app.js` is
    // kept as `/assets/app.js`.
    files["/" + entry.path().lexically_relative(root).generic_string()] = contents.str();
  }

  gtk_init(&argc, &argv);
  WebKitWebContext* context = webkit_web_context_new();
  webkit_web_context_register_uri_scheme(context, "bare", serve, nullptr, nullptr);
  WebKitSecurityManager* security = webkit_web_context_get_security_manager(context);
  webkit_security_manager_register_uri_scheme_as_secure(security, "bare");
  webkit_security_manager_register_uri_scheme_as_cors_enabled(security, "bare");
  webkit_web_context_set_automation_allowed(context, automation);
  if (automation) g_signal_connect(context, "automation-started", G_CALLBACK(on_automation_started), nullptr);

  WebKitUserContentManager* content = webkit_user_content_manager_new();
  // Connected before the handler is registered, so that no message can arrive unheard. The name
  // after `::` must equal the registered one.
  g_signal_connect(content, "script-message-with-reply-received::bare", G_CALLBACK(answer_at_once), nullptr);
  webkit_user_content_manager_register_script_message_handler_with_reply(content, "bare", nullptr);

  GtkWidget* window = gtk_window_new(GTK_WINDOW_TOPLEVEL);
  gtk_window_set_default_size(GTK_WINDOW(window), 1480, 920);
  // These three properties can be set only while the view is being constructed, so the context and
  // the content manager have to be ready by now.
  view = WEBKIT_WEB_VIEW(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context, "user-content-manager", content,
                                      "is-controlled-by-automation", automation, nullptr));
  kelvara::webview::paint_for_this_machine(view);
  gtk_container_add(GTK_CONTAINER(window), GTK_WIDGET(view));
  // When the page closes itself the window is destroyed, and its "destroy" signal ends gtk_main().
  // The swapped connection passes the window, not the view, to gtk_widget_destroy().
  g_signal_connect_swapped(view, "close", G_CALLBACK(gtk_widget_destroy), window);
  g_signal_connect(window, "destroy", G_CALLBACK(gtk_main_quit), nullptr);
  webkit_web_view_load_uri(view, "bare://localhost/index.html");
  gtk_widget_show_all(window);
  gtk_main();
  return 0;
}
