#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Lexical path operations on "/"-separated paths (nothing touches the disk).
namespace kelvara::path_functions {

// Collapses "//", "." and ".." (".." at the root stays at the root; leading ".." of a
// relative path stay); keeps a trailing "/"; "" becomes ".".
std::string normalize(std::string_view path);
// Joins the non-empty segments with "/" and normalizes; no segment: ".".
std::string join(const std::vector<std::string>& segments);
// Resolves the segments right to left until one is absolute, starting from `cwd`;
// the result is normalized and has no trailing "/" (except the root).
std::string resolve(const std::vector<std::string>& segments, std::string_view cwd);
bool is_absolute(std::string_view path);
// The last component (trailing "/" ignored), without `ext` when it ends with it.
// Nothing for "", "/", "." and "..".
std::optional<std::string> basename(std::string_view path, std::string_view ext = {});
// Everything before the last component: "." for a bare name; nothing for "" and "/".
std::optional<std::string> dirname(std::string_view path);
// The last component's extension without the dot; nothing when it has none (a leading
// dot does not start an extension).
std::optional<std::string> extname(std::string_view path);

}  // namespace kelvara::path_functions
