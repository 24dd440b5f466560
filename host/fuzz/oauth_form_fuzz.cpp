// The sign-in service's form-encoded token answers: every piece between "&" is kept as a pair
// of valid UTF-8 texts, and pairs written in the signing's encoding read back as themselves.
#include <algorithm>

#include "commands/fatsecret/oauth1.h"
#include "fuzz_check.h"
#include "platform/utf8_lossy.h"

using namespace kelvara;
using namespace kelvara::commands;

namespace {

void check_pairs(std::string_view body) {
  const oauth1::Params pairs = oauth1::parse_form_pairs(body);
  FUZZ_CHECK(pairs.size() == static_cast<std::size_t>(std::count(body.begin(), body.end(), '&')) + 1);
  std::string written;
  for (const auto& [name, value] : pairs) {
    FUZZ_CHECK(utf8_lossy(name) == name && utf8_lossy(value) == value);
    if (!written.empty()) written += '&';
    written += oauth1::percent_encode_unreserved(name) + "=" + oauth1::percent_encode_unreserved(value);
  }
  FUZZ_CHECK(oauth1::parse_form_pairs(written) == pairs);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view body = fuzz::bytes(data, size);
  check_pairs(utf8_lossy(body));  // as the token exchange reads an answer
  check_pairs(body);
  return 0;
}
