/*
 * Works on paths purely as text, cutting them into components and putting them back together.
 * normalize() is the core: join() and resolve() build a raw string and let it clean up doubled
 * slashes and dots, while basename(), dirname() and extname() look at the end of the path as
 * given.
 */
#include "shell/path_functions.h"

namespace kelvara::path_functions {
namespace {

// Empty components are dropped, so "/a//b/" gives "a" and "b". The views point into the caller's
// text, which must outlive them.
std::vector<std::string_view> split(std::string_view path) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  while (start <= path.size()) {
    std::size_t end = path.find('/', start);
    if (end == std::string_view::npos) end = path.size();
    if (end > start) parts.push_back(path.substr(start, end - start));
    start = end + 1;
  }
  return parts;
}

// The size check keeps the root "/" from becoming an empty path.
std::string_view trim_trailing_slashes(std::string_view path) {
  while (path.size() > 1 && path.back() == '/') path.remove_suffix(1);
  return path;
}

}  // namespace

bool is_absolute(std::string_view path) { return !path.empty() && path.front() == '/'; }

std::string normalize(std::string_view path) {
  if (path.empty()) return ".";
  const bool absolute = is_absolute(path);
  const bool trailing = path.back() == '/';
  std::vector<std::string_view> out;
  for (std::string_view part : split(path)) {
    if (part == ".") continue;
    if (part == "..") {
      // A ".." cancels the name before it but not an earlier "..": "a/../../b" becomes "../b". At
      // the root it is dropped, so "/../a" becomes "/a".
      if (!out.empty() && out.back() != "..")
        out.pop_back();
      else if (!absolute)
        out.push_back(part);
      continue;
    }
    out.push_back(part);
  }
  std::string result = absolute ? "/" : "";
  for (std::size_t i = 0; i < out.size(); ++i) {
    if (i) result += '/';
    result += out[i];
  }
  // Everything cancelled out: "a/.." gives "." and "a/../" gives "./".
  if (result.empty()) return absolute ? "/" : (trailing ? "./" : ".");
  if (trailing && result != "/") result += '/';
  return result;
}

std::string join(const std::vector<std::string>& segments) {
  std::string joined;
  for (const auto& s : segments) {
    if (s.empty()) continue;
    // An absolute segment does not restart the path: "/a" and "/b" join to "/a/b", while resolve()
    // gives "/b".
    if (!joined.empty()) joined += '/';
    joined += s;
  }
  return normalize(joined);
}

std::string resolve(const std::vector<std::string>& segments, std::string_view cwd) {
  std::string path;
  // With "a", "/b", "c" the path grows from "c" to "/b/c" and the loop stops, so "a" is not used.
  for (auto it = segments.rbegin(); it != segments.rend() && !is_absolute(path); ++it) {
    if (it->empty()) continue;
    path = path.empty() ? *it : std::string(*it).append("/").append(path);
  }
  // The result is absolute only if `cwd` is.
  if (!is_absolute(path)) path = std::string(cwd) + (path.empty() ? "" : "/" + path);
  return std::string(trim_trailing_slashes(normalize(path)));
}

std::optional<std::string> basename(std::string_view path, std::string_view ext) {
  auto parts = split(path);
  if (parts.empty() || parts.back() == "." || parts.back() == "..") return std::nullopt;
  std::string name(parts.back());
  // A name equal to `ext` is kept whole: ".txt" without ".txt" stays ".txt".
  if (!ext.empty() && name.size() > ext.size() && name.ends_with(ext)) name.resize(name.size() - ext.size());
  return name;
}

std::optional<std::string> dirname(std::string_view path) {
  path = trim_trailing_slashes(path);
  if (path.empty() || path == "/") return std::nullopt;
  std::size_t slash = path.rfind('/');
  if (slash == std::string_view::npos) return ".";
  // For "/a" the slash itself is kept, giving "/"; for "a//b" the cut leaves "a/", which is
  // trimmed to "a".
  return std::string(trim_trailing_slashes(path.substr(0, slash == 0 ? 1 : slash)));
}

std::optional<std::string> extname(std::string_view path) {
  auto name = basename(path);
  if (!name) return std::nullopt;
  std::size_t dot = name->rfind('.');
  // ".profile" and "a." have no extension; "x.tar.gz" has "gz".
  if (dot == std::string::npos || dot == 0 || dot + 1 == name->size()) return std::nullopt;
  return name->substr(dot + 1);
}

}  // namespace kelvara::path_functions
