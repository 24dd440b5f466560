#pragma once

#include <optional>
#include <string>

namespace kelvara {

// Opens an address in the desktop's default handler. Returns an error text on failure.
class UrlOpener {
 public:
  virtual ~UrlOpener() = default;
  virtual std::optional<std::string> open_url(const std::string& url) = 0;
};

}  // namespace kelvara
