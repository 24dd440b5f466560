/*
 * Builds the content-security policy from fixed directives and up to two web-font origins. Each
 * configured address is first reduced to its origin, or to an empty text that adds nothing to the
 * source lists.
 */
#include "shell/content_policy.h"

#include <algorithm>

#include "build_settings.h"

namespace kelvara::content_policy {
namespace {

// "scheme://host[:port]" of an http(s) address, or "" when it is not a plain one.
std::string origin_of(std::string_view url) {
  std::string_view rest;
  std::string_view scheme;
  for (std::string_view s : {"https://", "http://"})
    if (url.starts_with(s)) {
      scheme = s;
      rest = url.substr(s.size());
    }
  if (scheme.empty()) return "";
  // The path, query and fragment are cut off: "host:8080/css?a" leaves "host:8080".
  const std::string_view authority = rest.substr(0, rest.find_first_of("/?#"));
  // Spaces, semicolons and commas separate the parts of a policy, so keeping them out stops a
  // setting from adding sources or directives. An "@" is refused too, so an address with a user
  // part yields "".
  const bool plain = !authority.empty() && std::all_of(authority.begin(), authority.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '.' || c == '-' ||
           c == ':' || c == '[' || c == ']';
  });
  return plain ? std::string(scheme) + std::string(authority) : "";
}

std::string with(std::string sources, const std::string& origin) {
  // When both font hosts share an origin, font-src names it once.
  if (!origin.empty() && sources.find(" " + origin) == std::string::npos) sources += " " + origin;
  return sources;
}

}  // namespace

std::string page_policy(std::string_view font_host, std::string_view font_files_host) {
  const std::string fonts = origin_of(font_host);
  const std::string font_files = origin_of(font_files_host);
  return "default-src 'self'; script-src 'self' 'wasm-unsafe-eval'; " + with("style-src 'self'", fonts) +
         "; style-src-attr 'unsafe-inline'; " + with(with("font-src 'self'", fonts), font_files) +
         "; img-src 'self' data: blob: https:; connect-src 'self'; worker-src 'self'; frame-src 'none'; "
         "object-src 'none'; base-uri 'none'";
}

const std::string& build_page_policy() {
  // Built on the first call; the returned reference stays valid until the process ends.
  static const std::string policy = page_policy(build::kFontHost, build::kFontFilesHost);
  return policy;
}

}  // namespace kelvara::content_policy
