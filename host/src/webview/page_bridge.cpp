/*
 * Carries commands from the page to the dispatcher, and answers, callbacks and events back. The
 * constructor makes the token, puts it into the start script and registers the message handler;
 * attach then adds the view and its page sink. A message is checked for origin, token, nesting
 * depth and JSON syntax before it is dispatched with a Responder that keeps the reply until the
 * answer comes. Answers and callbacks are turned into text first, and the WebKit and
 * JavaScriptCore work then goes through on_main_thread.
 */
#include "webview/page_bridge.h"

#include <sys/random.h>

#include <cstdio>
#include <memory>

#include "facilities/sql/bridge.h"
#include "platform/json_parse.h"
#include "shell/app_origin.h"
#include "webview/page_scripts.h"

namespace kelvara::webview {
namespace {

const std::string kTooDeep = "the command's arguments nest deeper than " + std::to_string(kMaxJsonDepth) + " levels";

// Invalid UTF-8 in a string becomes the replacement character; with the default handler, dump
// would throw instead.
std::string json_text(const Json& value) { return value.dump(-1, ' ', false, Json::error_handler_t::replace); }

// Gives 16 random bytes as 32 lowercase hex digits, so the token needs no escaping inside the
// start script's string literal.
std::string random_token() {
  unsigned char bytes[16];
  std::size_t got = 0;
  // getrandom may give fewer bytes than asked or be interrupted by a signal, so the rest is
  // requested until the buffer is full.
  while (got < sizeof bytes) {
    ssize_t n = getrandom(bytes + got, sizeof bytes - got, 0);
    if (n > 0) got += static_cast<std::size_t>(n);
  }
  std::string hex;
  for (unsigned char b : bytes) {
    char pair[3];
    // Two digits for each byte keep the length fixed: 10 becomes 0a.
    std::snprintf(pair, sizeof pair, "%02x", b);
    hex += pair;
  }
  return hex;
}

// Reads one text field of the page's message. A value that is no object, a missing field and a
// field of another type all give an empty string, so callers cannot tell these from empty text.
std::string string_property(JSCValue* object, const char* name) {
  if (!jsc_value_is_object(object)) return {};
  GObjectPtr<JSCValue> value(jsc_value_object_get_property(object, name));
  if (!value || !jsc_value_is_string(value.get())) return {};
  gchar* text = jsc_value_to_string(value.get());
  std::string result = text ? text : "";
  g_free(text);
  return result;
}

// A message's reply, released on the main thread whichever thread drops it last.
struct PendingReply {
  WebKitScriptMessageReply* reply;
  JSCContext* context;
  ~PendingReply() {
    webkit_script_message_reply_unref(reply);
    g_object_unref(context);
  }
};

// Takes references of its own to the reply and the context, because both must outlast the message
// handler when the answer comes later.
std::shared_ptr<PendingReply> keep_reply(WebKitScriptMessageReply* reply, JSCValue* message) {
  auto* pending = new PendingReply{webkit_script_message_reply_ref(reply),
                                   JSC_CONTEXT(g_object_ref(jsc_value_get_context(message)))};
  return std::shared_ptr<PendingReply>(pending, [](PendingReply* p) { on_main_thread([p] { delete p; }); });
}

// {"ok": value} or {"err": message}; an answer given as text is wrapped in its own buffer.
std::string reply_text(Outcome& outcome) {
  if (outcome.json_text()) {
    std::string text = outcome.take_json_text();
    // Adding the wrapper around the text avoids parsing and printing it again: [1,2] becomes
    // {"ok":[1,2]}. The text must already be valid JSON, as nothing here checks it.
    text.insert(0, R"({"ok":)");
    text += '}';
    return text;
  }
  return json_text(outcome.is_ok() ? Json{{"ok", outcome.value()}} : Json{{"err", outcome.error()}});
}

// The text is built on the answering thread; only the JavaScript value and the reply call wait for
// the main thread.
void send_reply(const std::shared_ptr<PendingReply>& pending, Outcome outcome) {
  std::string text = reply_text(outcome);
  on_main_thread([pending, text = std::move(text)] {
    GObjectPtr<JSCValue> value(jsc_value_new_string(pending->context, text.c_str()));
    webkit_script_message_reply_return_value(pending->reply, value.get());
  });
}

// Delivers callbacks and events to the page shown in the view, if it still exists.
class ViewPageSink : public PageSink, public std::enable_shared_from_this<ViewPageSink> {
 public:
  // A weak reference, so the sink does not keep the view alive after its window is closed.
  explicit ViewPageSink(WebKitWebView* view) { g_weak_ref_init(&view_, view); }
  ~ViewPageSink() override { g_weak_ref_clear(&view_); }

  void run_callback(std::uint64_t id, const Json& payload) override {
    // Holding self keeps the weak reference usable until the task runs. The payload becomes text
    // now, since the caller's object may be gone by then.
    on_main_thread([self = shared_from_this(), id, text = json_text(payload)] {
      // Gives a strong reference that keeps the view alive during the call, or null when it is
      // already gone.
      GObjectPtr<WebKitWebView> view(static_cast<WebKitWebView*>(g_weak_ref_get(&self->view_)));
      if (!view) return;
      GVariantDict arguments;
      g_variant_dict_init(&arguments, nullptr);
      // JavaScript numbers are doubles, which hold integers exactly up to 2^53; the ids made by
      // the page's script have 32 bits.
      g_variant_dict_insert(&arguments, "id", "d", static_cast<double>(id));
      g_variant_dict_insert(&arguments, "payload", "s", text.c_str());
      webkit_web_view_call_async_javascript_function(
          view.get(), "if (window.__KELVARA__) window.__KELVARA__.runCallback(id, JSON.parse(payload));", -1,
          g_variant_dict_end(&arguments), nullptr, nullptr, nullptr, nullptr, nullptr);
    });
  }

 private:
  GWeakRef view_;
};

}  // namespace

PageBridge::PageBridge(HostCore& core, std::string window_label)
    : core_(core),
      window_label_(std::move(window_label)),
      token_(random_token()),
      content_manager_(webkit_user_content_manager_new()) {
  const std::string origin_pattern = std::string(app_origin::kOrigin) + "/*";
  // The address pattern and the top-frame setting keep the script, and the token inside it, out of
  // other origins' pages and out of subframes.
  const char* allow[] = {origin_pattern.c_str(), nullptr};
  const std::string source = page_start_script(token_);
  WebKitUserScript* script = webkit_user_script_new(source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
                                                    WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START, allow, nullptr);
  webkit_user_content_manager_add_script(content_manager_.get(), script);
  webkit_user_script_unref(script);
  // Connected before the handler is registered, so no message can arrive without a receiver.
  g_signal_connect(content_manager_.get(), "script-message-with-reply-received::kelvara", G_CALLBACK(on_message), this);
  webkit_user_content_manager_register_script_message_handler_with_reply(content_manager_.get(), "kelvara", nullptr);
}

void PageBridge::attach(WebKitWebView* view) {
  view_ = view;
  core_.app.events.attach(std::make_shared<ViewPageSink>(view));
  g_signal_connect(view, "load-changed", G_CALLBACK(on_load_changed), this);
}

void PageBridge::on_load_changed(WebKitWebView*, WebKitLoadEvent event, gpointer self) {
  // At commit the new page replaces the old one; a load cancelled before that leaves the current
  // page's listeners and statements alone.
  if (event != WEBKIT_LOAD_COMMITTED) return;
  // A new page starts without listeners, and the old page's statements neither keep running
  // nor leave transactions open.
  auto& app = static_cast<PageBridge*>(self)->core_.app;
  app.events.clear();
  if (app.sql) app.sql->start_page();
}

gboolean PageBridge::on_message(WebKitUserContentManager*, JSCValue* message, WebKitScriptMessageReply* reply,
                                gpointer data) {
  auto* self = static_cast<PageBridge*>(data);
  // Until attach has set the view there is no address to check, and messages are refused.
  const char* uri = self->view_ ? webkit_web_view_get_uri(self->view_) : nullptr;
  // A missing token reads as an empty string, which never equals the 32-digit one.
  if (!uri || !app_origin::is_app_uri(uri) || string_property(message, "token") != self->token_) {
    webkit_script_message_reply_return_error_message(reply, "the host answers only the application's own page");
    return TRUE;
  }
  const std::string text = string_property(message, "args");
  // Depth is checked on the raw text, before the parser descends into it.
  if (json_too_deep(text)) {
    webkit_script_message_reply_return_error_message(reply, kTooDeep.c_str());
    return TRUE;
  }
  auto args = try_parse_json(text);
  if (!args) {
    webkit_script_message_reply_return_error_message(reply, "the command's arguments are not valid JSON");
    return TRUE;
  }
  // From here the answer may come after this handler has returned, so the reply is kept; the
  // refusals above answer at once and need no reference.
  auto pending = keep_reply(reply, message);
  self->core_.dispatcher.dispatch(
      Call{string_property(message, "cmd"), std::move(*args), self->window_label_,
           Responder([pending](Outcome outcome) { send_reply(pending, std::move(outcome)); })});
  // TRUE tells WebKit that the message is handled and that its reply is given now or later.
  return TRUE;
}

}  // namespace kelvara::webview
