#pragma once

#include <optional>
#include <string>
#include <vector>

#include "shell/url_opener.h"

namespace kelvara::opener {

// The file:// address of each path. Paths must be absolute and exist; sets `error`
// naming the first that does not.
std::optional<std::vector<std::string>> item_uris(const std::vector<std::string>& paths, std::string& error);

// The distinct folders that hold the paths, as file:// addresses, in the paths' order.
std::vector<std::string> containing_folder_uris(const std::vector<std::string>& paths);

// Shows the items selected in the desktop's file manager (D-Bus
// org.freedesktop.FileManager1.ShowItems). Without such a file manager it opens the
// folders that hold them with `folders`; the items themselves are never launched.
std::optional<std::string> reveal_items(const std::vector<std::string>& paths, UrlOpener& folders);

}  // namespace kelvara::opener
