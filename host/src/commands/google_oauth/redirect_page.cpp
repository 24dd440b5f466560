#include "commands/google_oauth/redirect_page.h"

namespace kelvara::commands {

std::string redirect_answer(const std::string& status_text, const std::string& message) {
  const std::string page =
      "<!doctype html><html lang=\"it\"><head><meta charset=\"utf-8\">"
      "<meta name=\"viewport\" content=\"width=device-width, initial-scale=1\"><title>Kelvara</title><style>"
      "body{margin:0;min-height:100vh;display:flex;align-items:center;justify-content:center;background:#0b0a10;"
      "color:#f5f3ff;font:16px system-ui,-apple-system,'Segoe UI',sans-serif}"
      "main{max-width:460px;padding:32px;text-align:center;border:1px solid #ffffff18;border-radius:24px;"
      "background:#121019}h1{font-size:24px;margin:0 0 12px}p{color:#c9c4dc;line-height:1.55;margin:0}"
      "</style></head><body><main><h1>Kelvara</h1><p>" +
      message + "</p></main></body></html>";
  return "HTTP/1.1 " + status_text +
         "\r\nContent-Type: text/html; charset=utf-8\r\nContent-Length: " + std::to_string(page.size()) +
         "\r\nConnection: close\r\nCache-Control: no-store\r\n\r\n" + page;
}

}  // namespace kelvara::commands
