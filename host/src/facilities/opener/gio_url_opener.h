#pragma once

#include "shell/url_opener.h"

namespace kelvara::opener {

// Opens addresses with the desktop's default handler for their scheme (GIO), never
// through a shell.
class GioUrlOpener : public UrlOpener {
 public:
  std::optional<std::string> open_url(const std::string& url) override;
};

}  // namespace kelvara::opener
