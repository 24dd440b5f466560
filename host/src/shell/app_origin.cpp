#include "shell/app_origin.h"

#include <string>

#include "shell/opener_address.h"

namespace kelvara::app_origin {

bool is_app_uri(std::string_view uri) {
  // The "/" after the host keeps "kelvara://localhost.other/" and ports or user parts out.
  return uri.starts_with(std::string(kOrigin) + "/");
}

NavigationVerdict judge_navigation(std::string_view uri, bool user_initiated) {
  if (is_app_uri(uri) || uri.starts_with("blob:" + std::string(kOrigin) + "/") || uri == "about:blank" ||
      uri == "about:srcdoc")
    return {true, std::nullopt};
  if (!user_initiated) return {false, std::nullopt};
  auto address = permissions::opener_address(uri);
  return {false, address ? std::optional<std::string>(std::move(address.value())) : std::nullopt};
}

}  // namespace kelvara::app_origin
