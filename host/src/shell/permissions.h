#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace kelvara::permissions {

// The one grant: window "main", pages of the embedded origin only.
inline constexpr std::string_view kGrantedWindow = "main";

// Whether the facility command `name` ("plugin:<facility>|<command>") is granted.
bool is_allowed(std::string_view name);
// Every granted facility command, for tests and the permission table.
const std::vector<std::string>& allowed_commands();
// The opener's scope: "mailto:*", "tel:*", "http://*", "https://*", "otpauth://*".
bool url_in_opener_scope(std::string_view url);

// The refusal text for a facility command outside the grant.
std::string refusal(std::string_view name);

}  // namespace kelvara::permissions
