// The update's minisign public key and signature file: a key text, a signature file and the
// signed bytes, separated by NUL bytes. A key reads back as itself once written; a signature
// is accepted only when it binds exactly these bytes and this trusted comment.
#include <algorithm>
#include <array>

#include "facilities/updater/minisign.h"
#include "fuzz_check.h"
#include "platform/crypto/base64.h"

using namespace kelvara;
using namespace kelvara::updater;

namespace {

bool same_key(const MinisignKey& a, const MinisignKey& b) { return a.key_id == b.key_id && a.key == b.key; }

// The public-key block minisign writes for `key`.
std::string key_block(const MinisignKey& key) {
  std::string raw = "Ed";
  raw.append(reinterpret_cast<const char*>(key.key_id.data()), key.key_id.size());
  raw.append(reinterpret_cast<const char*>(key.key.data()), key.key.size());
  return "untrusted comment: minisign public key\n" + crypto::base64_encode(raw) + "\n";
}

bool is_refusal(const std::string& reason) {
  static const std::array<std::string_view, 5> kReasons{
      "the update signature is malformed", "the update signature uses an unknown algorithm",
      "the update was signed with another key", "the update signature does not match the downloaded file",
      "the trusted comment of the update signature is not signed by the update key"};
  return std::find(kReasons.begin(), kReasons.end(), reason) != kReasons.end();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  std::string_view input = fuzz::bytes(data, size);
  std::array<std::string_view, 3> pieces;  // key, signature file, signed bytes
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    const auto nul = i + 1 < pieces.size() ? input.find('\0') : std::string_view::npos;
    pieces[i] = input.substr(0, nul);
    input = nul == std::string_view::npos ? std::string_view() : input.substr(nul + 1);
  }

  std::string error;
  auto key = parse_minisign_key(pieces[0], error);
  if (!key) {
    FUZZ_CHECK(error == "the update public key is not set" ||
               error == "the update public key is not a minisign Ed25519 key");
    key = MinisignKey{};
  } else {
    std::string again_error;
    const std::string block = key_block(*key);
    auto again = parse_minisign_key(block, again_error);
    FUZZ_CHECK(again && same_key(*again, *key));
    again = parse_minisign_key(crypto::base64_encode(block), again_error);
    FUZZ_CHECK(again && same_key(*again, *key));
  }

  const std::string_view signature = pieces[1], signed_bytes = pieces[2];
  auto refused = verify_minisign(signed_bytes, signature, *key);
  if (refused) {
    FUZZ_CHECK(is_refusal(*refused));
    return 0;
  }
  // Accepted: any other bytes, or another trusted comment, must be refused.
  FUZZ_CHECK(verify_minisign(std::string(signed_bytes) + "x", signature, *key).has_value());
  std::string other_comment(signature);
  const auto trusted = other_comment.find("trusted comment: ", other_comment.find('\n'));
  FUZZ_CHECK(trusted != std::string::npos);
  other_comment.insert(trusted + 17, "x");
  FUZZ_CHECK(verify_minisign(signed_bytes, other_comment, *key).has_value());
  return 0;
}
