// The update manifest: a release for this platform with a valid version, an https download
// and a Base64 signature, or a clear reason; versions order consistently.
#include <cctype>

#include "facilities/updater/manifest.h"
#include "fuzz_check.h"
#include "platform/crypto/base64.h"

using namespace kelvara;
using namespace kelvara::updater;

namespace {

int sign(int n) { return (n > 0) - (n < 0); }

bool starts_with_https(std::string_view url) {
  std::string scheme(url.substr(0, 8));
  for (char& c : scheme) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return scheme == "https://" && url.size() > 8;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text = fuzz::bytes(data, size);
  std::string error;
  auto release = parse_manifest(text, platform_key(), error);
  if (!release) {
    FUZZ_CHECK(error.starts_with("the update manifest") || error.starts_with("the update download address") ||
               error.starts_with("the update signature"));
    return 0;
  }
  FUZZ_CHECK(error.empty());
  FUZZ_CHECK(starts_with_https(release->url));
  FUZZ_CHECK(!release->version.starts_with('v'));
  auto version = Version::parse(release->version);
  FUZZ_CHECK(version && compare(*version, release->parsed_version) == 0);
  // The signature is the strict Base64 of the manifest's text, nothing dropped or added.
  const Json& entry = release->raw["platforms"][std::string(platform_key())];
  FUZZ_CHECK(crypto::base64_encode(release->signature) == entry["signature"].get<std::string>());
  FUZZ_CHECK(release->url == entry["url"].get<std::string>());

  // The update decision compares versions: an order, whatever the pre-release parts hold.
  for (const char* other : {"0.3.7", "0.3.7-rc.1", "0.3.7-rc.1.x-y", "0.3.8-1", "18446744073709551615.0.0"}) {
    auto b = Version::parse(other);
    FUZZ_CHECK(b.has_value());
    FUZZ_CHECK(sign(compare(release->parsed_version, *b)) == -sign(compare(*b, release->parsed_version)));
  }
  FUZZ_CHECK(compare(release->parsed_version, release->parsed_version) == 0);
  return 0;
}
