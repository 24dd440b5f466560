#include "shell/opener_address.h"

#include <algorithm>
#include <array>

#include "platform/ascii.h"
#include "platform/http/form_encoding.h"
#include "shell/permissions.h"

namespace kelvara::permissions {
namespace {

constexpr std::string_view kMailto = "mailto:";
// The header fields of a mail address that only fill in the message being written.
constexpr std::array<std::string_view, 5> kMailFields{"to", "cc", "bcc", "subject", "body"};

// A C0 control, DEL, or a C1 control written in UTF-8 (U+0080 to U+009F).
bool has_control_character(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    const auto c = static_cast<unsigned char>(text[i]);
    if (c < 0x20 || c == 0x7f) return true;
    if (c == 0xc2 && i + 1 < text.size() && static_cast<unsigned char>(text[i + 1]) <= 0x9f &&
        static_cast<unsigned char>(text[i + 1]) >= 0x80)
      return true;
  }
  return false;
}

// "mailto:" with its recipients and only the fields in kMailFields, compared by their
// decoded, lower-cased names; a fragment, which mail addresses do not have, is dropped.
std::string ordinary_mail_address(std::string_view url) {
  std::string_view rest = url.substr(kMailto.size());
  rest = rest.substr(0, rest.find('#'));
  const auto question = rest.find('?');
  std::string out = std::string(kMailto) + std::string(rest.substr(0, question));
  if (question == std::string_view::npos) return out;
  std::string_view query = rest.substr(question + 1);
  char separator = '?';
  while (!query.empty()) {
    const auto amp = query.find('&');
    const std::string_view pair = query.substr(0, amp);
    query = amp == std::string_view::npos ? std::string_view() : query.substr(amp + 1);
    const std::string name = ascii_lower(http::percent_decode(pair.substr(0, pair.find('=')), false));
    if (std::find(kMailFields.begin(), kMailFields.end(), name) == kMailFields.end()) continue;
    out += separator;
    out += pair;
    separator = '&';
  }
  return out;
}

}  // namespace

Result<std::string> opener_address(std::string_view url) {
  if (has_control_character(url))
    return Result<std::string>::fail("not allowed to open an address that holds a control character");
  if (!url_in_opener_scope(url))
    return Result<std::string>::fail("not allowed to open " + std::string(url) +
                                     ": only mailto:, tel:, http://, https:// and otpauth:// addresses are allowed");
  if (ascii_lower(url.substr(0, kMailto.size())) == kMailto) return Result<std::string>::ok(ordinary_mail_address(url));
  return Result<std::string>::ok(std::string(url));
}

}  // namespace kelvara::permissions
