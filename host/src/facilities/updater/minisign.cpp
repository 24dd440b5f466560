/*
 * Checks a downloaded file against a minisign signature with an Ed25519 public key.
 * parse_minisign_key turns the configured text into a key id and key bytes, and verify_minisign
 * uses them for two checks: one over the file, one over the signature plus its trusted comment.
 * Both must pass, and an empty result means success, while a text gives the reason for refusal.
 */
#include "facilities/updater/minisign.h"

#include <openssl/evp.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/crypto/base64.h"

namespace kelvara::updater {
namespace {

constexpr std::string_view kTrustedPrefix = "trusted comment: ";
constexpr std::string_view kUntrustedPrefix = "untrusted comment: ";

std::string_view trim_line(std::string_view line) {
  if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
  return line;
}

// Blank lines at the end are dropped and those in between kept, so "a\r\nb\n\n" gives "a" and "b".
// A final newline thus does not upset the line count in verify_minisign.
std::vector<std::string_view> split_lines(std::string_view text) {
  std::vector<std::string_view> lines;
  while (!text.empty()) {
    const auto nl = text.find('\n');
    lines.push_back(trim_line(text.substr(0, nl)));
    if (nl == std::string_view::npos) break;
    text.remove_prefix(nl + 1);
  }
  while (!lines.empty() && lines.back().empty()) lines.pop_back();
  return lines;
}

// `sig` must point at 64 readable bytes; callers check the length first.
bool ed25519_verify(const std::array<std::uint8_t, 32>& key, std::string_view message, const std::uint8_t* sig) {
  std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> pkey(
      EVP_PKEY_new_raw_public_key(EVP_PKEY_ED25519, nullptr, key.data(), key.size()), EVP_PKEY_free);
  std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)> ctx(EVP_MD_CTX_new(), EVP_MD_CTX_free);
  // The digest argument stays null because Ed25519 does its own hashing, and OpenSSL refuses a
  // digest here.
  if (!pkey || !ctx || EVP_DigestVerifyInit(ctx.get(), nullptr, nullptr, nullptr, pkey.get()) != 1) return false;
  // The result can be 0 or negative for failure, so only 1 counts as a match.
  return EVP_DigestVerify(ctx.get(), sig, 64, reinterpret_cast<const unsigned char*>(message.data()), message.size()) ==
         1;
}

std::optional<std::string> blake2b512(std::string_view data) {
  std::string digest(64, '\0');
  unsigned int size = 0;
  if (EVP_Digest(data.data(), data.size(), reinterpret_cast<unsigned char*>(digest.data()), &size, EVP_blake2b512(),
                 nullptr) != 1 ||
      size != 64)
    return std::nullopt;
  return digest;
}

}  // namespace

std::optional<MinisignKey> parse_minisign_key(std::string_view text, std::string& error) {
  std::string block;
  // The text may be a whole key file in Base64, the key file as it is, or the key line alone. A
  // lone key line is Base64 too, but decodes to "Ed" and not to the comment prefix, so it is kept
  // as text.
  if (auto decoded = crypto::base64_decode(text); decoded && decoded->starts_with(kUntrustedPrefix))
    block = *decoded;
  else
    block = std::string(text);
  const auto lines = split_lines(block);
  if (lines.empty()) {
    error = "the update public key is not set";
    return std::nullopt;
  }
  // The key is the last line, which lets the comment line above it be absent.
  const auto raw = crypto::base64_decode(lines.back());
  // 42 bytes: 2 for the algorithm, 8 for the key id and 32 for the key.
  if (!raw || raw->size() != 42 || !raw->starts_with("Ed")) {
    error = "the update public key is not a minisign Ed25519 key";
    return std::nullopt;
  }
  MinisignKey key;
  std::copy_n(raw->data() + 2, 8, key.key_id.begin());
  std::copy_n(raw->data() + 10, 32, key.key.begin());
  return key;
}

std::optional<std::string> verify_minisign(std::string_view data, std::string_view signature_file,
                                           const MinisignKey& key) {
  const auto lines = split_lines(signature_file);
  if (lines.size() != 4 || !lines[0].starts_with(kUntrustedPrefix) || !lines[2].starts_with(kTrustedPrefix))
    return "the update signature is malformed";
  const auto sig = crypto::base64_decode(lines[1]);
  const auto global = crypto::base64_decode(lines[3]);
  // The first block holds 2 bytes of algorithm, 8 of key id and 64 of signature, 74 in all; the
  // second is a bare signature. The fixed offsets below depend on these sizes.
  if (!sig || sig->size() != 74 || !global || global->size() != 64) return "the update signature is malformed";

  const std::string_view algorithm = std::string_view(*sig).substr(0, 2);
  if (algorithm != "ED" && algorithm != "Ed") return "the update signature uses an unknown algorithm";
  // The id only tells which key was meant and gives a clearer message; the signature checks below
  // decide.
  if (!std::equal(key.key_id.begin(), key.key_id.end(), reinterpret_cast<const std::uint8_t*>(sig->data() + 2)))
    return "the update was signed with another key";

  const auto* signature = reinterpret_cast<const std::uint8_t*>(sig->data() + 10);
  std::optional<std::string> hashed;
  // "ED" signs the 64-byte BLAKE2b hash of the file, "Ed" the file's own bytes.
  if (algorithm == "ED") {
    hashed = blake2b512(data);
    if (!hashed) return "the update could not be hashed";
  }
  if (!ed25519_verify(key.key, hashed ? std::string_view(*hashed) : data, signature))
    return "the update signature does not match the downloaded file";

  // The trusted comment is signed together with the signature itself.
  std::string signed_comment(sig->data() + 10, 64);
  // The prefix is not part of what was signed: a 20-character comment gives 64 + 20 = 84 bytes to
  // verify.
  signed_comment.append(lines[2].substr(kTrustedPrefix.size()));
  if (!ed25519_verify(key.key, signed_comment, reinterpret_cast<const std::uint8_t*>(global->data())))
    return "the trusted comment of the update signature is not signed by the update key";
  return std::nullopt;
}

}  // namespace kelvara::updater
