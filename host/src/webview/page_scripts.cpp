#include "webview/page_scripts.h"

namespace kelvara::webview {
namespace {

// window.__KELVARA__: invoke(cmd, args = {}, options) → Promise of the answer (rejects
// with the error text); transformCallback(fn, once) → id; unregisterCallback(id);
// runCallback(id, payload) (the host calls it); unregisterListener(event, eventId).
constexpr const char* kBridge = R"JS(
(() => {
  "use strict";
  if (window.__KELVARA__) return;
  const handler = window.webkit.messageHandlers.kelvara;
  const post = handler.postMessage.bind(handler);
  // A page left by a navigation or reload keeps running the work its answers resume; its
  // calls would then interleave with the new page's (two start-up routines on one database).
  const LEFT = "the page was left: its calls no longer reach the host";
  let left = false;
  window.addEventListener("pagehide", () => {
    left = true;
  });
  window.addEventListener("pageshow", () => {
    left = false;
  });
  const callbacks = new Map();
  const listeners = new Map();
  const random = new Uint32Array(1);

  function transformCallback(fn, once = false) {
    let id;
    do {
      crypto.getRandomValues(random);
      id = random[0];
    } while (id === 0 || callbacks.has(id));
    callbacks.set(id, { fn, once: Boolean(once) });
    return id;
  }
  function unregisterCallback(id) {
    callbacks.delete(id);
  }
  function runCallback(id, payload) {
    const entry = callbacks.get(id);
    if (!entry) return;
    if (entry.once) callbacks.delete(id);
    if (typeof entry.fn === "function") entry.fn(payload);
  }
  function unregisterListener(event, eventId) {
    const byId = listeners.get(event);
    if (!byId || !byId.has(eventId)) return;
    unregisterCallback(byId.get(eventId));
    byId.delete(eventId);
    if (byId.size === 0) listeners.delete(event);
  }
  function remember(cmd, args, answer) {
    if (cmd !== "plugin:event|listen" || !args || typeof answer !== "number") return;
    if (!listeners.has(args.event)) listeners.set(args.event, new Map());
    listeners.get(args.event).set(answer, args.handler);
  }
  function invoke(cmd, args = {}, options) {
    if (left) return Promise.reject(LEFT);
    let text;
    try {
      text = JSON.stringify(args === undefined ? {} : args);
    } catch (e) {
      return Promise.reject(String(e && e.message ? e.message : e));
    }
    return post({ token: TOKEN, cmd: String(cmd), args: text === undefined ? "{}" : text }).then(
      (reply) => {
        const answer = JSON.parse(reply);
        if (Object.prototype.hasOwnProperty.call(answer, "err")) throw answer.err;
        remember(cmd, args, answer.ok);
        return answer.ok;
      },
      (e) => {
        throw e && e.message !== undefined ? e.message : e;
      },
    );
  }

  Object.defineProperty(window, "__KELVARA__", {
    value: Object.freeze({ invoke, transformCallback, unregisterCallback, runCallback, unregisterListener }),
    writable: false,
    enumerable: false,
    configurable: false,
  });
})();
)JS";

// A primary-button click without Meta or Alt on a link with an address, made with
// target "_blank" or with Ctrl or Shift held, opens http(s), mailto and tel addresses
// in the system's handler instead of the page.
constexpr const char* kOpener = R"JS(
(() => {
  "use strict";
  const schemes = ["http:", "https:", "mailto:", "tel:"];
  window.addEventListener("click", (e) => {
    if (e.defaultPrevented || e.button !== 0 || e.metaKey || e.altKey) return;
    const link = e.composedPath().find((node) => node && node.nodeName === "A");
    if (!link || !link.href) return;
    if (link.target !== "_blank" && !e.ctrlKey && !e.shiftKey) return;
    let url;
    try {
      url = new URL(link.href);
    } catch {
      return;
    }
    if (!schemes.includes(url.protocol)) return;
    e.preventDefault();
    window.__KELVARA__.invoke("plugin:opener|open_url", { url: link.href }).catch((error) => {
      console.error("could not open", link.href, error);
    });
  });
})();
)JS";

// The dialog facility takes over alert and confirm: they become its message and confirm
// commands, which answer as the grant allows (confirm's answer is a promise).
constexpr const char* kDialog = R"JS(
(() => {
  "use strict";
  const bridge = window.__KELVARA__;
  window.alert = (message) => {
    bridge.invoke("plugin:dialog|message", { message: String(message ?? "") }).catch((error) => {
      console.error("alert:", error);
    });
  };
  window.confirm = (message) => bridge.invoke("plugin:dialog|confirm", { message: String(message ?? "") });
})();
)JS";

// The page may not close the window (the grant does not let it): a top-level page whose
// history holds more than one entry is not script-closable, so window.close() does nothing.
// The user, and WebDriver, still close it.
constexpr const char* kNotScriptClosable = R"JS(
history.pushState(history.state, "", location.href);
)JS";

}  // namespace

std::string page_start_script(const std::string& token) {
  // The token is this program's own hex text, never outside input; it stays inside the
  // closure, out of the page's reach.
  return "(() => {\nconst TOKEN = \"" + token + "\";\n" + kBridge + kOpener + kDialog + kNotScriptClosable + "})();\n";
}

}  // namespace kelvara::webview
